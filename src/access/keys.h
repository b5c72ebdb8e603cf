#pragma once

#include <QPoint>
#include <optional>

class QKeyEvent;

namespace accessibility {

// Keys with Ctrl, Alt or Meta belong to the shortcuts, never to a component's own keys.
bool isShortcutKey(const QKeyEvent& key);

// Space, Return and Enter: what presses a component as a left click would.
bool isPressKey(int key);

// The step an arrow key moves a selection by, one column or row; none for any other key.
std::optional<QPoint> arrowStep(int key);

} // namespace accessibility
