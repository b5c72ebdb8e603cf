#pragma once

#include <QString>

class QWidget;

namespace widgets {
class TPanel;
}

namespace accessibility {

// Lets the window's own components answer assistive technology (roles, focus, actions), and
// `window` show it only the components that are left in. Called first thing while the window
// is made, so that neither it nor a component is ever described otherwise.
void installComponentAccessibility(QWidget& window);

// Names, descriptions and roles of the window's components, one row each, found by name among
// the window's children; the components that are never seen, or only decorate, are left out of
// what assistive technology is shown. The link bar is named by its caption and described by
// the address it opens.
void describeComponents(QWidget& window, widgets::TPanel& linkBar, const QString& address);

// The current-tool indicator says which tool the button it copies stands for.
void describeCurrentTool(QWidget& indicator, const QWidget& button);

} // namespace accessibility
