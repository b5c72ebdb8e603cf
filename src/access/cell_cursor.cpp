#include "access/cell_cursor.h"

#include "access/keys.h"
#include "access/spoken_text.h"
#include "view/device_placement.h"
#include "widgets/focus_frame.h"
#include "widgets/image_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace accessibility {

using tools::MouseButton;
using widgets::TImage;

CellCursor::CellCursor(TImage* grid, TImage* overlay)
    : QObject(grid), grid_(grid), overlay_(overlay) {
    grid_->installEventFilter(this);
    grid_->addDecoration(this);
    overlay_->addDecoration(this);
    describe();
}

bool CellCursor::isShown() const {
    return grid_->hasFocus();
}

void CellCursor::paint(QPainter& painter, const view::GridAxes& axes) const {
    if (!isShown())
        return;
    // From the cell's own grid line to the far side of the next one.
    const auto span = [this](const view::GridAxis& axis, int cell) {
        const int first = axis.start(std::min(layout_.lineOf(cell), axis.pixels()));
        const int next = axis.start(std::min(layout_.lineOf(cell + 1), axis.pixels()));
        return std::pair{first, next + axis.lineWidth() - first};
    };
    const auto [left, width] = span(axes.across, column_);
    const auto [top, height] = span(axes.down, row_);
    drawCellCursor(painter, QRect(left, top, width, height), axes.across.lineWidth());
}

void CellCursor::setCellLayout(const grid::CellLayout& layout) {
    if (layout == layout_)
        return;
    if (isPressed())
        release();
    layout_ = layout;
    column_ = std::clamp(column_, 0, layout_.cells - 1);
    row_ = std::clamp(row_, 0, layout_.cells - 1);
    describe();
    refresh();
}

bool CellCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn:
        describe();
        refresh();
        break;
    case QEvent::FocusOut:
        // A press never outlives the focus: the gesture ends where the cursor stands. A window
        // that is going away takes no more events.
        if (isPressed() && grid_->isVisible())
            release();
        refresh();
        break;
    default:
        break;
    }
    return false;
}

bool CellCursor::keyPressed(const QKeyEvent& key) {
    if (isShortcutKey(key))
        return false;
    if (const std::optional<QPoint> step = arrowStep(key.key())) {
        moveBy(step->x(), step->y());
        return true;
    }
    if (isPressKey(key.key())) {
        // A held key repeats; a button is pressed and released only once per stroke of the key.
        if (!key.isAutoRepeat()) {
            if (isPressed())
                release();
            else
                press();
        }
        return true;
    }
    if (key.key() != Qt::Key_Escape || !isPressed())
        return false;
    release();
    return true;
}

void CellCursor::moveBy(int columns, int rows) {
    const int column = std::clamp(column_ + columns, 0, layout_.cells - 1);
    const int row = std::clamp(row_ + rows, 0, layout_.cells - 1);
    if (column == column_ && row == row_)
        return;
    column_ = column;
    row_ = row;
    const int x = layout_.centreOf(column_);
    const int y = layout_.centreOf(row_);
    // Unpressed, the cursor passes over the cells as a pointer with no button held would.
    if (TImage* held = held_)
        emit held->mouseMove(tools::ssLeft, x, y);
    else
        emit target()->mouseMove(0, x, y);
    describe();
    refresh();
}

void CellCursor::press() {
    held_ = target();
    emit held_->mouseDown(MouseButton::Left, tools::ssLeft, layout_.centreOf(column_),
                          layout_.centreOf(row_));
    describe();
    refresh();
}

void CellCursor::release() {
    TImage* held = held_;
    held_ = nullptr;
    if (!held)
        return;
    // The release lies on the image that was pressed, so it is a click there, as with the mouse.
    emit held->clicked();
    emit held->mouseUp(MouseButton::Left, 0, layout_.centreOf(column_), layout_.centreOf(row_));
    describe();
    refresh();
}

TImage* CellCursor::target() const {
    return overlay_->isHidden() ? grid_ : overlay_;
}

void CellCursor::describe() {
    const surface::Color color =
        grid_->raster().isEmpty()
            ? surface::clWhite
            : grid_->raster().pixel(layout_.centreOf(column_), layout_.centreOf(row_));
    grid_->setAccessibleDescription(cellText(column_, row_, layout_.cells, color));
}

void CellCursor::refresh() {
    grid_->update();
    overlay_->update();
}

void drawCellCursor(QPainter& painter, const QRect& outer, int thickness) {
    widgets::fillBand(painter, outer, thickness, Qt::white);
    widgets::fillBand(painter, outer.adjusted(thickness, thickness, -thickness, -thickness),
                      thickness, Qt::black);
}

} // namespace accessibility
