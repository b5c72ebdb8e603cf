// The second tool column: colour picker, selection, replace colour, mirror drawing, flips and
// turns, their keys, and the column itself, shown the first time one of them is asked for.
#include "access/component_access.h"
#include "colour/picture_fit.h"
#include "desktop/user_settings.h"
#include "history/undo.h"
#include "icon/opened_picture.h"
#include "tools/cell_blocks.h"
#include "tools/cell_write.h"
#include "tools/colour_pick.h"
#include "tools/flip_rotate.h"
#include "tools/floating_cells.h"
#include "tools/mirror.h"
#include "tools/replace_colour.h"
#include "widgets/cell_marks.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/size_strip.h"
#include "widgets/speed_button.h"
#include "window/layout.h"
#include "window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <vector>

namespace window {

namespace {

// The cell column or row of a position, counted on past the cells in whole cells either way.
int cellFloor(int v, int origin, int pitch) {
    // Plain division rounds towards zero and would put a position just left of the cells in column
    // 0. With a pitch of 8, d = -1 and d = -8 both give -1, and d = -9 gives -2. The pitch must be
    // positive.
    const int d = v - origin;
    return d >= 0 ? d / pitch : -((pitch - 1 - d) / pitch);
}

// The cast is unchecked: it holds because connectCellTools puts exactly this type in the pointer.
// Neither this nor axisOf may be called before that, as both dereference the pointer.
widgets::SelectionFrame& frameOf(const std::unique_ptr<widgets::GridDecoration>& d) {
    return static_cast<widgets::SelectionFrame&>(*d);
}
widgets::MirrorAxis& axisOf(const std::unique_ptr<widgets::GridDecoration>& d) {
    return static_cast<widgets::MirrorAxis&>(*d);
}

} // namespace

// Makes the two decorations, the shortcuts and the connections that keep them up to date. Both
// grids share one frame and one axis, which the window keeps owning, so the decorations have to
// outlive their use by the grids.
void TZumbel::connectCellTools() {
    selectionFrame_ = std::make_unique<widgets::SelectionFrame>();
    mirrorAxis_ = std::make_unique<widgets::MirrorAxis>();
    for (TImage* grid : {Image1, ImOvr}) {
        grid->addDecoration(mirrorAxis_.get());
        grid->addDecoration(selectionFrame_.get());
    }

    // Ties a key to a handler, run through dispatch. The shortcut is returned so that the keys
    // which depend on a selection can be kept and switched on and off; the others stay on.
    const auto key = [this](QKeySequence keys, void (TZumbel::*handler)()) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, handler] {
            // A tool key while a button is held on the grid waits for nothing: it is ignored.
            if (!gridHeld_.any())
                dispatch([&] { (this->*handler)(); });
        });
        return shortcut;
    };
    key(QKeySequence(Qt::Key_I), &TZumbel::BuPickClick);
    key(QKeySequence(Qt::Key_M), &TZumbel::BuSelectClick);
    key(QKeySequence(Qt::Key_R), &TZumbel::BuReplaceClick);
    key(QKeySequence(Qt::SHIFT | Qt::Key_M), &TZumbel::BuMirrorClick);
    key(QKeySequence(Qt::SHIFT | Qt::Key_H), &TZumbel::BuFlipHClick);
    key(QKeySequence(Qt::SHIFT | Qt::Key_V), &TZumbel::BuFlipVClick);
    key(QKeySequence(Qt::SHIFT | Qt::Key_R), &TZumbel::BuRotateRightClick);
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &TZumbel::BuRotateLeftClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_A), &TZumbel::selectAll);
    // These belong to a selection only: without one the keys stay the components' own (Escape
    // lets go of a keyboard press on the grid, the arrows move the cell cursor).
    selectionKeys_ = {
        key(QKeySequence(Qt::Key_Escape), &TZumbel::endSelection),
        key(QKeySequence(Qt::Key_Delete), &TZumbel::clearSelection),
        key(QKeySequence(Qt::CTRL | Qt::Key_X), &TZumbel::cutSelection),
    };
    const std::pair<int, QPoint> arrows[] = {{Qt::Key_Left, {-1, 0}},
                                             {Qt::Key_Right, {1, 0}},
                                             {Qt::Key_Up, {0, -1}},
                                             {Qt::Key_Down, {0, 1}}};
    // The step is captured by value, since the table is gone by the time a key is pressed.
    for (const auto& [k, step] : arrows) {
        auto* shortcut = new QShortcut(QKeySequence(k), this);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            if (!gridHeld_.any())
                dispatch([&] { moveSelectionBy(step.x(), step.y()); });
        });
        arrowKeys_.push_back(shortcut);
    }
    // After the held buttons have been counted: a press turns the keys off, the release on.
    for (TImage* grid : {Image1, ImOvr}) {
        // Qt calls slots in the order they were connected, so whatever counts the held buttons on
        // these signals has to be connected before this function runs; otherwise the keys would be
        // set from the count before the press or release.
        connect(grid, &TImage::mouseDown, this, [this] { updateSelectionKeys(); });
        connect(grid, &TImage::mouseUp, this, [this] { updateSelectionKeys(); });
    }
    // Whether the arrows are free depends on the focused widget, so each change of focus decides
    // it anew.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateSelectionKeys(); });
    updateSelectionKeys();

    // The menu of the tool columns: a right click on either, Shift+F10 and the menu key on them.
    Panel2->installEventFilter(this);
    Panel4->installEventFilter(this);
}

// Brings the shortcuts, the selection frame and the mirror axis in line with the window's state,
// then repaints both grids. The functions here that change selection_, mirror_ or selectionDrag_
// end by calling it, or leave that to their caller, as placeFloating does; without the call the
// grids would go on showing the old frame.
void TZumbel::updateSelectionKeys() {
    if (!selectionFrame_)
        return; // not connected yet
    // Off while a button is held or a drag runs, so that Delete or Escape cannot take the
    // selection away in the middle of a drag. A disabled shortcut leaves its key to the focused
    // widget.
    const bool selected = selection_.has_value() && !gridHeld_.any() && !selectionDrag_;
    for (QShortcut* s : selectionKeys_)
        if (s)
            s->setEnabled(selected);
    // The palette and the strip of sizes keep their arrows: they move the focus there.
    const QWidget* focus = QApplication::focusWidget();
    const bool arrowsTaken = focus && (qobject_cast<const TShape*>(focus) ||
                                       (Strip && (focus == Strip || Strip->isAncestorOf(focus))));
    // The arrows ask for more than the other keys: with another tool chosen they stay off even
    // though a selection exists, and Delete still works on it.
    for (QShortcut* s : arrowKeys_)
        if (s)
            s->setEnabled(selected && Tool == tools::kSelection && !arrowsTaken);
    frameOf(selectionFrame_).setSelection(selection_, layout());
    axisOf(mirrorAxis_).setShown(mirror_, layout());
    Image1->update();
    ImOvr->update();
}

// Answers the menu requests of the two tool columns; true means the event is dealt with and goes
// no further. One press of the menu key can arrive both as a context menu event and as a key
// press, so the first sets toolMenuAnswered_ and the second then opens no second menu.
bool TZumbel::toolMenuEvent(QObject* watched, QEvent* event) {
    if (watched != Panel2 && watched != Panel4)
        return false;
    const auto menu = [this](const QPoint& at) { dispatch([&] { showToolMenu(at); }); };
    if (event->type() == QEvent::ContextMenu) {
        const auto* e = static_cast<QContextMenuEvent*>(event);
        if (e->reason() == QContextMenuEvent::Keyboard) {
            toolMenuAnswered_ = true;
            // A menu asked for by keyboard has no pointer position to open at, so it opens at the
            // middle of the focused button, or of the column when the focus is elsewhere.
            QWidget* focus = focusWidget();
            const QWidget* at = focus && static_cast<QWidget*>(watched)->isAncestorOf(focus)
                                    ? focus
                                    : static_cast<QWidget*>(watched);
            menu(at->mapToGlobal(at->rect().center()));
        } else {
            menu(e->globalPos());
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool menuKey = k->key() == Qt::Key_Menu ||
                             (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier);
        // Spent by any key press, not only the menu key, so that a mark left over does not outlast
        // the next key.
        const bool answered = std::exchange(toolMenuAnswered_, false);
        if (menuKey) {
            if (!answered) {
                QWidget* at = focusWidget() ? focusWidget() : static_cast<QWidget*>(watched);
                menu(at->mapToGlobal(at->rect().center()));
            }
            return true;
        }
    }
    return false;
}

// The state is read once and captured, so that the action does what its text said when the menu
// opened. The menu lives on the stack: popUpMenu must be done with it on return.
void TZumbel::showToolMenu(const QPoint& globalPos) {
    QMenu menu(this);
    const bool shown = moreToolsShown();
    QAction* toggle =
        menu.addAction(shown ? QCoreApplication::translate("Window", "Hide More Tools")
                             : QCoreApplication::translate("Window", "More Tools"));
    connect(toggle, &QAction::triggered, this,
            [this, shown] { dispatch([&] { showMoreTools(!shown); }); });
    popUpMenu(menu, globalPos);
}

// The second column.

bool TZumbel::moreToolsShown() const {
    // isHidden rather than isVisible: the latter is also false while the window itself is not yet
    // shown, though the column is meant to be there.
    return !Panel4->isHidden();
}

// The tools of the second column call this too, so using one of their keys while the column is
// hidden opens it and remembers it as open.
void TZumbel::showMoreTools(bool shown) {
    layOutMoreTools(shown, true);
}

void TZumbel::layOutMoreTools(bool shown, bool remember) {
    // More than a shortcut: the widgets are moved by a difference, so a second call for the same
    // state would push them aside twice.
    if (shown == moreToolsShown())
        return;
    // Everything but the two tool columns moves aside for the second one, or back.
    const int by = shown ? kMoreToolsShift : -kMoreToolsShift;
    // Only direct children are moved, as what lies inside them goes along. Dialogs and other
    // windows are children as well, but their position is on the screen, so they are left alone.
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w != Panel2 && w != Panel4)
            w->move(w->pos() + QPoint(by, 0));
    Panel4->setVisible(shown);
    // These three tools have their buttons on the column being hidden; drawing takes over so that
    // the active tool is not one whose button is out of sight.
    if (!shown && (Tool == tools::kColourPicker || Tool == tools::kSelection ||
                   Tool == tools::kReplaceColour))
        BuDrawClick();
    updateStrip();
    if (!remember)
        return;
    if (const auto store = desktop::openUserSettings())
        desktop::writeMoreTools(*store, shown);
}

int TZumbel::columnShift() const {
    // How far the widgets beside the tool columns stand from their places without the second
    // column. 0 also before Panel4 exists.
    return Panel4 && moreToolsShown() ? kMoreToolsShift : 0;
}

// The tools.

TSpeedButton* TZumbel::toolButtonOf(int code) const {
    switch (code) {
    case tools::kLine:
        return BuLine;
    case tools::kRectOutline:
        return BuRect;
    case tools::kRectSolid:
        return BuBox;
    case tools::kEllipseOutline:
        return BuOval;
    case tools::kEllipseSolid:
        return BuOval2;
    case tools::kFloodFill:
        return BuFill;
    case tools::kColourPicker:
        return BuPick;
    case tools::kSelection:
        return BuSelect;
    case tools::kReplaceColour:
        return BuReplace;
    // The pen, and any code without a button of its own.
    default:
        return BuDraw;
    }
}

void TZumbel::BuPickClick() {
    showMoreTools(true);
    // Noted before selectTool changes Tool, and not when the picker is already chosen: a second
    // press of its key would otherwise make the picker the tool to return to.
    if (Tool != tools::kColourPicker)
        toolBeforePick_ = Tool;
    selectTool(tools::kColourPicker, BuPick);
}

void TZumbel::BuSelectClick() {
    showMoreTools(true);
    selectTool(tools::kSelection, BuSelect);
}

void TZumbel::BuReplaceClick() {
    showMoreTools(true);
    selectTool(tools::kReplaceColour, BuReplace);
}

void TZumbel::BuMirrorClick() {
    showMoreTools(true);
    // A click on the button has already turned it; a key turns it here.
    mirror_ = !mirror_;
    // After a click the button already stands this way; after the key it does not. Setting it in
    // both cases keeps button and mirror_ the same.
    BuMirror->setChecked(mirror_);
    updateSelectionKeys();
}

// Begins what the current tool does at a point of the grid. The picker and the replacement are
// complete with the press; the selection tool only opens a drag here, which cellToolMove carries
// on and cellToolRelease ends.
void TZumbel::cellToolPress(int x, int y) {
    const grid::CellLayout l = layout();
    surface::Raster& image1 = Image1->raster();
    switch (Tool) {
    case tools::kColourPicker:
        // A point that yields no colour leaves the current one as it was.
        if (const std::optional<surface::Color> colour = tools::cellColourAt(image1, l, x, y))
            setCurrentColor(*colour);
        break;
    case tools::kReplaceColour: {
        SaveUndo();
        // Has to be read before the replacement, since mirrorChanges needs the old colours beside
        // the altered raster.
        const std::vector<surface::Color> before = grid::cellColoursOf(image1, l);
        tools::replaceColourAt(image1, l, x, y);
        if (mirror_)
            tools::mirrorChanges(image1, l, before);
        break;
    }
    case tools::kSelection: {
        // A press beside the cells leaves the present selection as it is.
        if (!l.covers(x, y))
            break;
        const int c = l.cellOf(x), r = l.cellOf(y);
        // A press inside the selection picks it up, one outside starts a new one. The undo step is
        // saved here, ahead of the lifting, and not in cellToolMove, so a whole drag is undone at
        // once.
        if (selection_ && selection_->contains(c, r)) {
            SaveUndo();
            liftSelection();
            selectionDrag_ = SelectionDrag{true, c, r, *selection_};
        } else {
            // A new selection puts the last one down.
            floating_.reset();
            // One cell at first, so a click without a drag selects just that cell. No undo step,
            // as no cell changes.
            selection_ = tools::CellRange{c, r, 1, 1};
            selectionDrag_ = SelectionDrag{false, c, r, *selection_};
        }
        updateSelectionKeys();
        break;
    }
    default:
        break;
    }
}

void TZumbel::cellToolMove(int shift, int x, int y) {
    if (!selectionDrag_ || !tools::isLeftDragOnly(shift))
        return;
    const grid::CellLayout l = layout();
    // cellFloor, because a drag may leave the grid: a moved block can be pushed partly past an
    // edge, which needs negative columns and rows.
    const int c = cellFloor(x, l.origin, l.pitch), r = cellFloor(y, l.origin, l.pitch);
    SelectionDrag& drag = *selectionDrag_;
    if (drag.moving) {
        // Reckoned from where the drag began, not from the last move, so the block returns exactly
        // when the pointer does. Grabbed at column 5 with the selection starting at 3, a pointer
        // at 9 puts it at 3 + 9 - 5 = 7.
        placeFloating(drag.from.column + c - drag.column, drag.from.row + r - drag.row);
    } else {
        // The pressed cell stays one corner and the pointer's cell is the other, held to the grid:
        // from column 4 out to -2 the range spans columns 0 to 4.
        selection_ = tools::rangeSpanning(drag.column, drag.row, std::clamp(c, 0, l.cells - 1),
                                          std::clamp(r, 0, l.cells - 1));
    }
    updateSelectionKeys();
}

void TZumbel::finishSelectionDrag() {
    if (!selectionDrag_)
        return;
    // Read before the reset, which discards it. The reset in turn has to come before
    // updateSelectionKeys, which keeps the keys off while a drag exists.
    const bool moved = selectionDrag_->moving;
    selectionDrag_.reset();
    if (moved) {
        // Clipping waits for the release, so that a block dragged over the edge can be brought
        // back in the same drag.
        clipFloating();
        refresh();
    }
    updateSelectionKeys();
}

void TZumbel::cellToolRelease() {
    // The picker serves for one press. Should toolBeforePick_ name the picker itself, the pen is
    // chosen instead, or the picker would never be left.
    if (Tool == tools::kColourPicker) {
        // The tool before the picker comes back once its press is done.
        const int back = toolBeforePick_ == tools::kColourPicker ? tools::kPen : toolBeforePick_;
        selectTool(back, toolButtonOf(back));
    }
    finishSelectionDrag();
}

// Makes sure floating_ holds the selection's cells; selection_ must be set. A block still lying in
// the raster as it was placed is kept, so that several moves in a row carry the same block.
// Otherwise the present cells are lifted afresh, with clearColour for the place they leave.
void TZumbel::liftSelection() {
    if (floating_ && floating_->stillPlacedIn(Image1->raster()))
        return;
    floating_ =
        tools::FloatingCells::lifted(Image1->raster(), layout(), *selection_, clearColour());
}

// Puts the floating block at a cell and lets selection_ follow it; floating_ must be set. When no
// part of the block lands on the grid, selection_ becomes empty but floating_ stays, which lets a
// running drag bring it back.
void TZumbel::placeFloating(int column, int row) {
    const tools::CellRange at = floating_->place(Image1->raster(), layout(), column, row);
    selection_ = at.empty() ? std::nullopt : std::optional(at);
}

void TZumbel::clipFloating() {
    if (!floating_)
        return;
    // The block ended wholly off the grid, so there is nothing left to hold.
    if (!selection_) {
        floating_.reset();
        return;
    }
    floating_->clipToSize(Image1->raster(), layout());
}

void TZumbel::clearCells(const tools::CellRange& range) {
    std::vector<tools::CellColour> clears;
    // Clipped first, so that a range reaching past the grid yields only cells that exist; the
    // loops then gather them for a single write.
    const tools::CellRange s = tools::clipRange(range, layout());
    for (int r = s.row; r < s.row + s.rows; ++r)
        for (int c = s.column; c < s.column + s.columns; ++c)
            clears.push_back({c, r, clearColour()});
    tools::writeCells(Image1->raster(), layout(), clears);
}

// Forgets the selection, its floating block and any drag together, so that none refers to another
// that is gone. The raster is not touched.
void TZumbel::dropSelection() {
    floating_.reset();
    selection_.reset();
    selectionDrag_.reset();
    updateSelectionKeys();
}

void TZumbel::selectAll() {
    // The tool comes first: updateSelectionKeys turns the arrows on only while the selection tool
    // is the current one.
    BuSelectClick();
    selection_ = tools::wholeRange(layout());
    updateSelectionKeys();
}

void TZumbel::endSelection() {
    // Its content is in the cells where it lies already: putting it down is letting go.
    dropSelection();
}

void TZumbel::clearSelection() {
    if (!selection_)
        return;
    // Saved before the cells change. The range stays selected afterwards, so it can still be moved
    // or pasted into.
    SaveUndo();
    clearCells(*selection_);
    refresh();
}

// Used both for deleted cells and for those a lifted block leaves behind, so the two look alike.
surface::Color TZumbel::clearColour() const {
    // A 32-bit image is cleared to see-through; any other to the transparent colour.
    return erasesWithTransparent() ? surface::argb(0, 0, 0, 0) : TransColor;
}

QImage TZumbel::selectionImage() const {
    // selection_ must be set; cutSelection and copySelection check it first.
    QImage block = tools::copyCells(Image1->raster(), layout(), *selection_);
    // A full-colour image's cells carry their own alpha.
    if (Image1->raster().isFullColour())
        return block;
    // The transparent colour's cells are see-through, as in a copy of the whole icon.
    const QRgb see = surface::toQRgb(TransColor);
    // Both sides are made opaque for the comparison, so only red, green and blue count: 0x00FF00FF
    // and 0xFFFF00FF are the same colour here. A match becomes 0, with no alpha.
    for (int y = 0; y < block.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(block.scanLine(y));
        for (int x = 0; x < block.width(); ++x)
            if ((line[x] | 0xFF000000u) == (see | 0xFF000000u))
                line[x] = 0;
    }
    return block;
}

void TZumbel::cutSelection() {
    if (!selection_)
        return;
    // The image is taken before clearSelection empties the cells; that call also saves the undo
    // step.
    QGuiApplication::clipboard()->setImage(selectionImage());
    clearSelection();
}

// False tells the caller that there was no selection and nothing was put on the clipboard.
bool TZumbel::copySelection() {
    if (!selection_)
        return false;
    QGuiApplication::clipboard()->setImage(selectionImage());
    return true;
}

// Places a picture at the selection's top left corner as a floating block. The result says whether
// a selection was there to receive it, not whether cells changed.
bool TZumbel::pasteIntoSelection(const QImage& pasted) {
    if (!selection_)
        return false;
    const grid::CellLayout l = layout();
    icon::OpenedPicture picture;
    picture.kind = icon::OpenedPicture::Kind::Picture;
    // Clipped to the size, never scaled: it lands cell for pixel.
    picture.picture =
        pasted.copy(0, 0, std::min(pasted.width(), l.cells), std::min(pasted.height(), l.cells));
    // A full-colour image takes the pasted colours as they are, alpha included.
    const bool full = Image1->raster().isFullColour();
    // Declining the reduction still returns true, as the paste has been answered. It is asked
    // before SaveUndo, so a declined paste leaves no undo step. Full-colour images skip the
    // question.
    if (!full && !chooseReduction(picture, TransColor))
        return true;
    const QImage cells = full ? picture.picture.convertToFormat(QImage::Format_ARGB32)
                              : colour::paletteCells(picture.picture, TransColor, picture.dither);
    SaveUndo();
    // It floats over the cells until it is put down.
    floating_ = tools::FloatingCells::over(Image1->raster(), l, cells);
    // The corner is taken from the old selection; selection_ then becomes the range the block
    // covers, whatever size was selected before. clipFloating goes by that new range and so has to
    // follow.
    placeFloating(selection_->column, selection_->row);
    clipFloating();
    updateSelectionKeys();
    refresh();
    return true;
}

void TZumbel::moveSelectionBy(int columns, int rows) {
    if (!selection_ || Tool != tools::kSelection)
        return;
    // Each arrow key press is an undo step of its own, saved before lifting or placing writes to
    // the raster.
    SaveUndo();
    liftSelection();
    placeFloating(selection_->column + columns, selection_->row + rows);
    clipFloating();
    updateSelectionKeys();
    refresh();
}

// Flips and turns.

void TZumbel::turnCells(CellTurn turn) {
    // A key can ask for a turn while the column is hidden, so it is opened here as for the tools.
    showMoreTools(true);
    SaveUndo();
    surface::Raster& image1 = Image1->raster();
    const grid::CellLayout l = layout();
    if (selection_) {
        // A reference into selection_, so that the range a rotation returns becomes the selection
        // at once. Flips leave the range as it is.
        tools::CellRange& s = *selection_;
        switch (turn) {
        case CellTurn::FlipH:
            tools::flipHorizontally(image1, l, s);
            break;
        case CellTurn::FlipV:
            tools::flipVertically(image1, l, s);
            break;
        case CellTurn::Clockwise:
            s = tools::rotateClockwise(image1, l, s, TransColor);
            break;
        case CellTurn::CounterClockwise:
            s = tools::rotateCounterClockwise(image1, l, s, TransColor);
            break;
        }
        // A turn can leave no range on the grid; an empty one is not kept, as elsewhere a set
        // selection_ is taken to hold cells.
        if (s.empty())
            selection_.reset();
        updateSelectionKeys();
    } else {
        // Without a selection the whole image is turned, and there is no range to follow.
        switch (turn) {
        case CellTurn::FlipH:
            tools::flipHorizontally(image1, l);
            break;
        case CellTurn::FlipV:
            tools::flipVertically(image1, l);
            break;
        case CellTurn::Clockwise:
            tools::rotateClockwise(image1, l);
            break;
        case CellTurn::CounterClockwise:
            tools::rotateCounterClockwise(image1, l);
            break;
        }
    }
    refresh();
}

void TZumbel::BuFlipHClick() {
    turnCells(CellTurn::FlipH);
}
void TZumbel::BuFlipVClick() {
    turnCells(CellTurn::FlipV);
}
void TZumbel::BuRotateRightClick() {
    turnCells(CellTurn::Clockwise);
}
void TZumbel::BuRotateLeftClick() {
    turnCells(CellTurn::CounterClockwise);
}

} // namespace window
