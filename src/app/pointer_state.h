#pragma once

#include "tools/shift_state.h"

#include <Qt>
#include <optional>

class QMouseEvent;

namespace app {

// The shift state of a pointer event: held modifier keys and mouse buttons, and whether the press
// is the second one of a double click.
int shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool doubleClick);
int shiftStateOf(const QMouseEvent& event, bool doubleClick = false);

// The editor knows three buttons; any other has no meaning here.
std::optional<tools::MouseButton> mouseButtonOf(Qt::MouseButton button);

} // namespace app
