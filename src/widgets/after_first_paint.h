#pragma once

#include <functional>

class QWidget;

namespace widgets {

// Runs `action` once, from the event loop, right after `widget` was first painted: the frame it
// belongs to is on the screen by then, so work that the frame does not need waits for it. The
// action is dropped when the widget goes first.
void afterFirstPaint(QWidget& widget, std::function<void()> action);

} // namespace widgets
