// Commands beside the buttons: the keys, Redo and the clipboard.
#include "history/undo.h"
#include "icon/clipboard_image.h"
#include "icon/picture_fit.h"
#include "icon/preview.h"
#include "icon/transfer.h"
#include "widgets/image_view.h"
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
            if (!gridHeld_.any())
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

    setAcceptDrops(true);
}

void TZumbel::redo() {
    const QImage picture = redo_.takeRedo();
    if (picture.isNull())
        return;
    // Pushed without counting as a new change, so that Undo steps back here again.
    history::SaveUndo(slotsOf(undoImages()), Image1->raster());
    Image1->raster().setImage(picture);
    UpdateUndoTo();
    refresh();
}

void TZumbel::copyIcon() {
    QGuiApplication::clipboard()->setImage(
        icon::imageWithAlpha(icon::iconOfCells(Image1->raster(), TransColor)));
}

void TZumbel::pasteIcon() {
    const QImage pasted = QGuiApplication::clipboard()->image();
    if (pasted.isNull())
        return;
    icon::OpenedPicture picture;
    picture.kind = icon::OpenedPicture::Kind::Picture;
    picture.picture = icon::fitPicture(pasted);
    if (chooseReduction(picture))
        placeAsStep(picture);
}

} // namespace window
