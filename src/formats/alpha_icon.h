#pragma once

#include "surface/icon_image.h"

#include <QImage>

namespace formats {

// The icon that 32-bit pixels with alpha make: alpha below 128 is transparent, and a transparent
// pixel is black, since alpha hides it completely. Any other pixel keeps its colour, opaque.
surface::IconImage iconFromAlpha(const QImage& pixels);

} // namespace formats
