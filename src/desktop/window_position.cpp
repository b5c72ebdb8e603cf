#include "desktop/window_position.h"

namespace desktop {

bool windowSystemKnowsPositions(const QString& platformName) {
    // "wayland", and its variants such as "wayland-egl".
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

} // namespace desktop
