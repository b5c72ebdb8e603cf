#include "app/pointer_state.h"

#include <QMouseEvent>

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

} // namespace app
