/*
 * Paints two kinds of frame: solid bands from four filled rectangles, and a focus ring from two
 * outlines laid over each other.
 */
#include "widgets/focus_frame.h"

#include <QPainter>

namespace widgets {

void fillBand(QPainter& painter, const QRect& bounds, int width, const QColor& color) {
    painter.fillRect(QRect(bounds.left(), bounds.top(), bounds.width(), width), color);
    // QRect's bottom() is the last row inside: for rows 0 to 9 and a width of 2, the band starts
    // at 8.
    painter.fillRect(QRect(bounds.left(), bounds.bottom() - width + 1, bounds.width(), width),
                     color);
    painter.fillRect(QRect(bounds.left(), bounds.top(), width, bounds.height()), color);
    painter.fillRect(QRect(bounds.right() - width + 1, bounds.top(), width, bounds.height()),
                     color);
}

void drawFocusFrame(QPainter& painter, const QRect& bounds, int inset) {
    // drawRect reaches one pixel past the rectangle's width and height, hence the extra 1.
    const QRect ring = bounds.adjusted(inset, inset, -inset - 1, -inset - 1);
    if (ring.width() < 1 || ring.height() < 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(ring);
    // The white ring drawn first shows through the gaps between the black dots.
    QPen dots(Qt::black, 0, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(ring);
    painter.restore();
}

} // namespace widgets
