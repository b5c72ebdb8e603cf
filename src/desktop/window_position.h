#pragma once

#include <QString>

namespace desktop {

// Whether the window system tells where a window is and lets a program put it somewhere. On
// Wayland it does neither, and Qt reports a position of its own making there (the top left of
// the screen), which must not replace the one stored from a desktop that knows.
bool windowSystemKnowsPositions(const QString& platformName);

} // namespace desktop
