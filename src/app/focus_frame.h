#pragma once

#include <QRect>

class QPainter;

namespace app {

// The keyboard focus on a component the editor draws itself: a dotted ring of alternating
// black and white pixels `inset` pixels inside its bounds, plain on any colour.
void drawFocusFrame(QPainter& painter, const QRect& bounds, int inset);

} // namespace app
