/*
 * Translates Qt's modifiers, buttons and event positions into the editor's own shift flags, button
 * values and pixels.
 */
#include "app/pointer_state.h"

#include "app/exact_pointer.h"

#include <QMouseEvent>
#include <QWidget>
#include <cmath>

namespace app {

int shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool doubleClick) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= tools::ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= tools::ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= tools::ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= tools::ssLeft;
    if (buttons & Qt::RightButton)
        shift |= tools::ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= tools::ssMiddle;
    if (doubleClick)
        shift |= tools::ssDouble;
    return shift;
}

// On a release, Qt's buttons() no longer includes the button being released, so its flag is absent
// here; mouseButtonOf can name it from the event's button().
int shiftStateOf(const QMouseEvent& event, bool doubleClick) {
    return shiftStateOf(event.modifiers(), event.buttons(), doubleClick);
}

std::optional<tools::MouseButton> mouseButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return tools::MouseButton::Left;
    case Qt::RightButton:
        return tools::MouseButton::Right;
    case Qt::MiddleButton:
        return tools::MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

QPointF exactPosition(const QWidget& widget, const QMouseEvent& event) {
    // The kept position is relative to the window, so the widget's offset is subtracted: 100.5,
    // 60.25 in the window is 28.5, 4.25 in a widget at 72, 56.
    if (const auto inWindow = ExactPointer::current(widget.window()))
        return *inWindow - QPointF(widget.mapTo(widget.window(), QPoint(0, 0)));
    return event.position();
}

// A bare cast would round toward zero and put -0.5 in pixel 0.
QPoint pixelOf(const QPointF& position) {
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

} // namespace app
