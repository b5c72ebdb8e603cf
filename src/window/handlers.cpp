// The handlers: each turns one event of a component into calls of the editing steps.
#include "access/component_access.h"
#include "desktop/identity.h"
#include "desktop/startup_path.h"
#include "desktop/top_placement.h"
#include "desktop/user_settings.h"
#include "formats/ico_writer.h"
#include "history/scroll.h"
#include "history/undo.h"
#include "icon/full_colour_preview.h"
#include "icon/full_colour_sheet.h"
#include "icon/preview.h"
#include "icon/transfer.h"
#include "surface/editor_error.h"
#include "tools/mirror.h"
#include "tools/pen.h"
#include "tools/tool_codes.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "window/layout.h"
#include "window/main_window.h"
#include "window/undo_slots.h"

#include <QDesktopServices>
#include <QUrl>

namespace window {

using tools::MouseButton;

// The pixel pen.

void TZumbel::Image1MouseDown(MouseButton, int, int x, int y) {
    // The second column's tools take their presses themselves (a pick changes no cell).
    if (Tool == tools::kColourPicker || Tool == tools::kSelection ||
        Tool == tools::kReplaceColour) {
        cellToolPress(x, y);
        return;
    }
    SaveUndo();
    if (Tool == tools::kPen) {
        penStroke_.press(Image1->raster(), x, y, layout());
        if (mirror_)
            mirrorStroke_.press(Image1->raster(), tools::mirroredX(layout(), x), y, layout());
    }
}

void TZumbel::Image1MouseMove(int shift, int x, int y) {
    if (Tool == tools::kSelection) {
        cellToolMove(shift, x, y);
        return;
    }
    if (!tools::penMoveInBounds(x, y)) {
        penStroke_.lift();
        mirrorStroke_.lift();
        return;
    }
    if (OpenDialogTag == 1) {
        OpenDialogTag = 0; // the first move after a load is swallowed
        return;
    }
    if (tools::isLeftDragOnly(shift) && Tool == tools::kPen) {
        penStroke_.drag(Image1->raster(), x, y, layout());
        if (mirror_)
            mirrorStroke_.drag(Image1->raster(), tools::mirroredX(layout(), x), y, layout());
    } else {
        penStroke_.lift();
        mirrorStroke_.lift();
    }
}

void TZumbel::Image1MouseUp(MouseButton, int, int, int) {
    cellToolRelease();
    refresh();
}

// Shapes and the fill, on the overlay.

void TZumbel::ImOvrMouseDown(MouseButton, int, int x, int y) {
    SaveUndo();
    tools::shapePress(Shape, ImOvr->raster(), Image1->raster(), Tool, x, y, layout(), mirror_);
}

void TZumbel::ImOvrMouseMove(int shift, int x, int y) {
    tools::shapeMove(Shape, ImOvr->raster(), Tool, shift, x, y, layout(), mirror_);
}

void TZumbel::ImOvrMouseUp(MouseButton, int, int, int) {
    tools::shapeRelease(
        Shape, ImOvr->raster(), Image1->raster(), Tool,
        [this](int ms) {
            // Let the user see the committed cells under the band before it goes.
            Image1->repaint();
            ImOvr->repaint();
            sleep(ms);
        },
        layout(), mirror_);
    refresh();
}

// Tools.

void TZumbel::selectTool(int code, TSpeedButton* button) {
    Tool = code;
    // The shapes and the fill press on the overlay; the pen and the second column's tools on
    // the grid itself.
    ImOvr->setVisible(tools::usesOverlay(code));
    ImTool->setPicture(button->glyph());
    accessibility::describeCurrentTool(*ImTool, *button);
    // The arrows move a selection only while its tool is chosen.
    updateSelectionKeys();
}

void TZumbel::BuDrawClick() {
    selectTool(tools::kPen, BuDraw);
}
void TZumbel::BuLineClick() {
    selectTool(tools::kLine, BuLine);
}
void TZumbel::BuRectClick() {
    selectTool(tools::kRectOutline, BuRect);
}
void TZumbel::BuBoxClick() {
    selectTool(tools::kRectSolid, BuBox);
}
void TZumbel::BuOvalClick() {
    selectTool(tools::kEllipseOutline, BuOval);
}
void TZumbel::BuOval2Click() {
    selectTool(tools::kEllipseSolid, BuOval2);
}
void TZumbel::BuFillClick() {
    selectTool(tools::kFloodFill, BuFill);
}

// Colours.

void TZumbel::setCurrentColor(surface::Color color) {
    Image1->raster().setBrushColor(color);
    // The swatch takes the colour read back from the raster, so the two agree. Other handlers then
    // use SaLMB as the source of the current colour.
    SaLMB->setBrushColor(Image1->raster().brushColor());
}

void TZumbel::setTransparentColor(surface::Color color) {
    STransparent->setBrushColor(color);
    TransColor = color;
}

void TZumbel::ShapeMouseDown(int index) {
    // The index must lie in 1 to 16: swatch() gives null for anything else, and the result is used
    // unchecked.
    setCurrentColor(swatch(index)->brushColor());
}

void TZumbel::STransparentMouseDown() {
    if (erasesWithTransparent()) {
        // In a 32-bit image the transparent swatch is the eraser: cells of alpha 0.
        setCurrentColor(surface::argb(0, 0, 0, 0));
        return;
    }
    setTransparentColor(SaLMB->brushColor());
    refresh();
}

void TZumbel::Panel1Click() {
    Panel1->setColor(SaLMB->brushColor());
    updateStrip();
}
void TZumbel::ImPreClick() {
    Panel1->setColor(SaLMB->brushColor());
    updateStrip();
}

// Previews and icon.

void TZumbel::refresh() {
    UpdatePreview();
    MakeIcon();
    updateStrip();
    markUnsavedChanges();
}

void TZumbel::UpdatePreview() {
    if (edited_.chosenFull) {
        icon::updateFullColourPreview(Image1->raster(), ImPre->raster(), layout());
        return;
    }
    icon::UpdatePreview(Image1->raster(), ImPre->raster(), layout());
}

void TZumbel::MakeIcon() {
    if (edited_.chosenFull) {
        // The icon as Windows draws it where it can blend, over the preview background.
        const QImage pixels = icon::fullColourCells(Image1->raster(), layout());
        const icon::IconParts parts = icon::fullColourParts(pixels);
        ImAnd->raster().drawMask(parts.mask);
        ImOr->raster().draw(parts.color);
        ImIcon->showWithAlpha(pixels);
        return;
    }
    const icon::IconParts parts = icon::composeIcon(ImPre->raster(), TransColor, chosenSide());
    ImAnd->raster().drawMask(parts.mask);
    ImOr->raster().draw(parts.color);
    ImIcon->setIcon(parts.icon());
}

// Undo.

void TZumbel::SaveUndo() {
    // The picture and the sizes' state are pushed as a pair, because BuUndoClick takes one of
    // each. redo_ is told of a new change here, which redo() avoids by pushing the pair itself.
    history::SaveUndo(slotsOf(undoImages()), Image1->raster());
    undoStates_.save(editedNow());
    redo_.pushed();
    UpdateUndoTo();
}

void TZumbel::UpdateUndoTo() {
    // The thumbnail shows the size of the step it stands for.
    const std::optional<icon::EditedFamily>& newest = undoStates_.newest();
    const int side = newest ? newest->chosen : surface::kIconSide;
    placePreview(*ImUndoTo, side);
    history::UpdateUndoTo(ImUndo1->raster(), ImUndoTo->raster(),
                          grid::fullColourLayoutOfSide(side).value_or(grid::kIconLayout));
}

void TZumbel::BuUndoClick() {
    // A selection drag under way ends first; the step it made is the one undone. The cells the
    // selection held are no longer where it lay.
    finishSelectionDrag();
    dropSelection();
    const QImage before = Image1->raster().image();
    const bool restores = !ImUndo1->raster().isEmpty();
    icon::EditedFamily sizesBefore = editedNow();
    history::restoreNewest(slotsOf(undoImages()), Image1->raster());
    if (std::optional<icon::EditedFamily> sizes = undoStates_.restore())
        takeEdited(std::move(*sizes));
    if (restores) {
        const bool sizesChanged = !icon::sameEdits(sizesBefore, editedNow());
        redo_.undone(before, Image1->raster().image(), std::move(sizesBefore), sizesChanged);
    }
    UpdateUndoTo();
    refresh();
}

// Files.

void TZumbel::BuSaveClick() {
    if (saveIntoProgram())
        return;
    const std::optional<QString> path = dialogs().saveFile();
    if (!path || !settleDepthsBeforeSave())
        return;
    // Encoded first: an icon that is not there yet leaves the chosen file untouched.
    const QByteArray bytes = familyBytes(ImIcon->icon());
    files::writeFileReplacing(*path, bytes);
    noteFileInUse(*path, bytes);
}

void TZumbel::placePicture(const icon::OpenedPicture& picture) {
    // An opened file is a 32 × 32 first; its other sizes follow (adoptFamily).
    chooseSize(surface::kIconSide);
    ClearIcon();
    if (picture.kind == icon::OpenedPicture::Kind::Icon)
        ImLoad->setIcon(picture.icon);
    icon::placeOnTransfer(picture, ImTrans->raster(), TransColor);
    TransToCells();
}

void TZumbel::placeAsStep(const icon::OpenedPicture& picture) {
    SaveUndo();
    placePicture(picture);
    refresh();
}

void TZumbel::BuNewClick() {
    SaveUndo();
    // A new icon is the 32 × 32 alone, and comes from no program.
    programOrigin_.reset();
    chooseSize(surface::kIconSide);
    takeEdited(icon::EditedFamily{});
    ClearIcon();
}

void TZumbel::ClearIcon() {
    dropSelection();
    icon::clearRasters(ImTrans->raster(), ImOvr->raster(), Image1->raster(), TransColor,
                       SaLMB->brushColor());
    refresh();
    update();
}

void TZumbel::TransToCells() {
    icon::transferToCells(ImTrans->raster(), Image1->raster());
    setCurrentColor(Shape1->brushColor());
    BuDrawClick();
    // Makes Image1MouseMove swallow one move.
    OpenDialogTag = 1;
}

// Scrolling.

void TZumbel::scroll(history::ScrollDirection direction) {
    dropSelection();
    history::scroll(Image1->raster(), direction, layout());
    redo_.discard();
    refresh();
}

void TZumbel::ButtonRoRightClick() {
    scroll(history::ScrollDirection::Right);
}
void TZumbel::ButtonRoLeftClick() {
    scroll(history::ScrollDirection::Left);
}
void TZumbel::ButtonRoUpClick() {
    scroll(history::ScrollDirection::Up);
}
void TZumbel::ButtonRoDownClick() {
    scroll(history::ScrollDirection::Down);
}

// Start-up file, settings and the link.

void TZumbel::readSettings() {
    const auto store = desktop::openUserSettings();
    if (!store)
        return;
    const desktop::StoredSettings stored = desktop::readUserSettings(*store);
    if (stored.formtop && stored.formleft)
        move(*stored.formleft, *stored.formtop);
    else if (stored.formtop)
        desktop::moveTopKeepingLeft(*this, *stored.formtop);
    if (stored.initialDir)
        dialogs().setOpenInitialDir(*stored.initialDir);
    // Read while the window is made: nothing to write back, so nothing can fail here.
    if (desktop::readMoreTools(*store))
        layOutMoreTools(true, false);
}

void TZumbel::FormClose() {
    const auto store = desktop::openUserSettings();
    if (!store)
        return;
    // Without a known position no coordinates are passed on, only the directory's source.
    if (windowPositionKnown)
        desktop::writeUserSettings(*store, dialogs().openFileName(), pos().y(), pos().x());
    else
        desktop::writeInitialDir(*store, dialogs().openFileName());
}

void TZumbel::Panel3Click() {
    QDesktopServices::openUrl(QUrl(desktop::makerAddress()));
}

} // namespace window
