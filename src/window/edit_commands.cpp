// Commands beside the buttons: the keys, Redo and the clipboard.
#include "colour/picture_fit.h"
#include "history/undo.h"
#include "icon/clipboard_image.h"
#include "icon/edited_family.h"
#include "icon/full_colour_sheet.h"
#include "icon/preview.h"
#include "icon/transfer.h"
#include "widgets/image_view.h"
#include "widgets/shape.h"
#include "window/main_window.h"
#include "window/undo_slots.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>

namespace window {

void TZumbel::connectEditingCommands() {
    for (TImage* grid : {Image1, ImOvr}) {
        connect(grid, &TImage::mouseDown, this,
                [this](tools::MouseButton b, int, int, int) { gridHeld_.press(b); });
        connect(grid, &TImage::mouseUp, this,
                [this](tools::MouseButton b, int, int, int) { gridHeld_.release(b); });
    }

    const auto key = [this](const QList<QKeySequence>& keys, void (TZumbel::*handler)()) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, [this, handler] {
            // A stroke or shape is under way: a command now would fall between its press and
            // its release.
            // Undo ends a selection's drag first, then takes its step back.
            if (!gridHeld_.any() || (handler == &TZumbel::BuUndoClick && selectionDrag_))
                dispatch([&] { (this->*handler)(); });
        });
    };
    // The usual keys for the four commands run exactly their buttons' handlers.
    key({QKeySequence(QKeySequence::Open)}, &TZumbel::BuOpenClick);
    key({QKeySequence(QKeySequence::Save)}, &TZumbel::BuSaveClick);
    key({QKeySequence(QKeySequence::Undo)}, &TZumbel::BuUndoClick);
    key({QKeySequence(QKeySequence::New)}, &TZumbel::BuNewClick);
    // Both usual Redo keys everywhere: some platforms list only one of them.
    key({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        &TZumbel::redo);
    key(QKeySequence::keyBindings(QKeySequence::Copy), &TZumbel::copyIcon);
    key(QKeySequence::keyBindings(QKeySequence::Paste), &TZumbel::pasteIcon);
    // The next larger and the next smaller size of the icon.
    key({QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, &TZumbel::chooseLargerSize);
    key({QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, &TZumbel::chooseSmallerSize);

    setAcceptDrops(true);
}

void TZumbel::redo() {
    std::optional<history::RedoHistory::Entry> entry = redo_.takeRedoEntry();
    if (!entry || entry->picture.isNull())
        return;
    dropSelection();
    // Pushed without counting as a new change, so that Undo steps back here again.
    history::SaveUndo(slotsOf(undoImages()), Image1->raster());
    undoStates_.save(editedNow());
    Image1->raster().setImageKeepingAlpha(entry->picture);
    if (auto* sizes = std::any_cast<icon::EditedFamily>(&entry->state))
        takeEdited(std::move(*sizes));
    UpdateUndoTo();
    refresh();
}

void TZumbel::copyIcon() {
    if (copySelection())
        return;
    if (edited_.chosenFull) {
        QGuiApplication::clipboard()->setImage(icon::fullColourCells(Image1->raster(), layout()));
        return;
    }
    QGuiApplication::clipboard()->setImage(
        icon::imageWithAlpha(icon::iconOfCells(Image1->raster(), TransColor, layout())));
}

void TZumbel::pasteIcon() {
    const QImage pasted = QGuiApplication::clipboard()->image();
    if (pasted.isNull() || pasteIntoSelection(pasted))
        return;
    pasteIntoSize(pasted);
}

void TZumbel::pasteIntoSize(const QImage& pasted) {
    if (edited_.chosenFull) {
        pasteFullColour(pasted);
        return;
    }
    icon::OpenedPicture picture;
    picture.kind = icon::OpenedPicture::Kind::Picture;
    // Into the size on the grid.
    picture.picture = colour::fitPicture(pasted, chosenSide());
    if (!chooseReduction(picture, TransColor))
        return;
    if (chosenSide() == surface::kIconSide) {
        placeAsStep(picture);
        return;
    }
    SaveUndo();
    placeInSize(picture);
    refresh();
}

void TZumbel::placeInSize(const icon::OpenedPicture& picture) {
    const grid::CellLayout l = layout();
    surface::Raster transfer(l.cells, l.cells);
    transfer.setBrushColor(TransColor);
    transfer.fillRect(0, 0, l.cells, l.cells);
    const QImage cells = colour::paletteCells(picture.picture, TransColor, picture.dither);
    surface::Raster placed(cells.width(), cells.height());
    placed.setImage(cells);
    transfer.draw(placed);
    icon::drawSheet(Image1->raster(), transfer, l);
    // As after any picture taken into the cells: black, the pen, and the next move swallowed.
    setCurrentColor(Shape1->brushColor());
    BuDrawClick();
    OpenDialogTag = 1;
}

void TZumbel::chooseLargerSize() {
    chooseNextSize(true);
}

void TZumbel::chooseSmallerSize() {
    chooseNextSize(false);
}

} // namespace window
