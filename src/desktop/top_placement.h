#pragma once

class QWidget;

namespace desktop {

// Puts a window that is not shown yet at `top` while leaving its Left where the window system
// places a new window. Qt can only set both, so the Top is applied once the window is first on
// screen, where the window system has placed it.
void moveTopKeepingLeft(QWidget& window, int top);

} // namespace desktop
