#pragma once

#include <QRect>

class QColor;
class QPainter;

namespace widgets {

// A band `width` pixels wide just inside `bounds`: the outline of a shape, the rings of the cell
// cursor.
void fillBand(QPainter& painter, const QRect& bounds, int width, const QColor& color);

// The keyboard focus on a component the editor draws itself: a dotted ring of alternating
// black and white pixels `inset` pixels inside its bounds, plain on any colour.
void drawFocusFrame(QPainter& painter, const QRect& bounds, int inset);

} // namespace widgets
