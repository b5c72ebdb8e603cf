#pragma once

#include "tools/shift_state.h"

#include <QPoint>
#include <QPointF>
#include <Qt>
#include <optional>

class QMouseEvent;
class QWidget;

namespace app {

// The shift state of a pointer event: held modifier keys and mouse buttons, and whether the press
// is the second one of a double click.
int shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool doubleClick);
int shiftStateOf(const QMouseEvent& event, bool doubleClick = false);

// The editor knows three buttons; any other has no meaning here.
std::optional<tools::MouseButton> mouseButtonOf(Qt::MouseButton button);

// Where a pointer event lies in `widget`, exactly: for an event that came through a window
// watched by ExactPointer, the exact position it kept; otherwise the event's own position.
QPointF exactPosition(const QWidget& widget, const QMouseEvent& event);

// The logical pixel a position lies in: rounded down, also below zero (-0.5 is -1).
QPoint pixelOf(const QPointF& position);

} // namespace app
