#pragma once

#include <QImage>

namespace view {

// A 32-bit copy of `image` in which every pixel of the colour `key` (alpha ignored) is fully
// transparent: how the overlay and the glyphs let what lies beneath show.
QImage seeThrough(const QImage& image, QRgb key);

} // namespace view
