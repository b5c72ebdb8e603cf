#pragma once

class QWidget;

namespace app {

class TZumbel;

// Lets the window's own components answer assistive technology (roles, focus, actions).
// Installed before the window is made, so that no component is ever described otherwise.
void installComponentAccessibility();

// Names, descriptions and roles of the window's components, one row each; the components that
// are never seen, or only decorate, are left out of what assistive technology is shown.
void describeComponents(TZumbel& window);

// The current-tool indicator says which tool the button it copies stands for.
void describeCurrentTool(QWidget& indicator, const QWidget& button);

} // namespace app
