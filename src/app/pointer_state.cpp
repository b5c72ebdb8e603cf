#include "app/pointer_state.h"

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
    const QPointF inWindow =
        event.scenePosition() - QPointF(widget.mapTo(widget.window(), QPoint(0, 0)));
    // Through the window, the exact position differs from the rounded one by half a pixel at
    // most; otherwise the scene position is no window position and the local one is exact.
    const QPointF off = inWindow - event.position();
    return std::abs(off.x()) < 1.0 && std::abs(off.y()) < 1.0 ? inWindow : event.position();
}

QPoint pixelOf(const QPointF& position) {
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

} // namespace app
