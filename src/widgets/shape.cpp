/*
 * Draws a bordered rectangle, filled or hollow, and reports presses on it in its own logical
 * pixels. Setters store a value and schedule a repaint; paintEvent fills the inside first, then
 * lays the outline and any focus ring over it.
 */
#include "widgets/shape.h"

#include "widgets/focus_frame.h"
#include "widgets/pointer.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace widgets {

TShape::TShape(QWidget* parent, const QRect& geometry) : QWidget(parent) {
    setGeometry(geometry);
}

void TShape::setBrushColor(surface::Color color) {
    brushColor_ = color;
    update();
    // Emitted even when the colour is unchanged, so a slot that sets this shape's brush again
    // without a check would recurse.
    emit brushColorChanged(color);
}

void TShape::setHollow(bool hollow) {
    hollow_ = hollow;
    update();
}

void TShape::setPen(surface::Color color, int width) {
    penColor_ = color;
    // Zero and negative widths become 1, so the outline never vanishes.
    penWidth_ = width < 1 ? 1 : width;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    // Keeps the band within the shape: a pen of 5 on a shape 3 pixels high is drawn 3 wide.
    const int w = std::min({penWidth_, all.width(), all.height()});
    if (!hollow_ && !surface::isOpaque(brushColor_)) {
        // A see-through colour over a checkerboard, as the grid shows such cells.
        const QRect inside = all.adjusted(w, w, -w, -w);
        constexpr int kSquare = 4;
        // Squares are counted from the inside's corner, so the top left one is white, and they are
        // clipped at the far edges: a width of 10 gives 4, 4 and 2.
        for (int y = inside.top(); y <= inside.bottom(); y += kSquare)
            for (int x = inside.left(); x <= inside.right(); x += kSquare)
                painter.fillRect(
                    QRect(x, y, kSquare, kSquare).intersected(inside),
                    QColor::fromRgb(((x - inside.left()) / kSquare + (y - inside.top()) / kSquare) %
                                            2
                                        ? 0xFFCCCCCCu
                                        : 0xFFFFFFFFu));
        painter.fillRect(inside, surface::toQColorWithAlpha(brushColor_));
    } else if (!hollow_) {
        painter.fillRect(all.adjusted(w, w, -w, -w), surface::toQColor(brushColor_));
    }
    // The outline is a band of the pen's width just inside the bounds.
    fillBand(painter, all, w, surface::toQColor(penColor_));
    if (hasFocus())
        drawFocusFrame(painter, all, 2);
}

void TShape::mousePressEvent(QMouseEvent* event) {
    press(event, false);
}

void TShape::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event, true);
}

void TShape::press(QMouseEvent* event, bool doubleClick) {
    event->accept();
    const auto button = mouseButtonOf(event->button());
    if (!button)
        return;
    const QPoint p = pixelOf(exactPosition(*this, *event));
    emit mouseDown(*button, shiftStateOf(*event, doubleClick), p.x(), p.y());
}

} // namespace widgets
