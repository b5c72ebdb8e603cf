#pragma once

#include <QImage>
#include <QRgb>

namespace view {

// A full-colour raster (Format_ARGB32) as the grid shows it: every pixel alpha-blended over a
// checkerboard of light greys in squares of `square` raster pixels, opaque (Format_RGB32). The
// checkerboard lives on the screen only, never in a raster. Any other raster comes back as it is.
QImage overCheckerboard(const QImage& raster, int square = 4);

// A full-colour picture alpha-blended over one colour, opaque; any other picture as it is.
QImage overGround(const QImage& picture, QRgb ground);

// The two greys of the checkerboard, the lighter one at the top left.
inline constexpr QRgb kCheckLight = 0xFFFFFFFFu;
inline constexpr QRgb kCheckDark = 0xFFCCCCCCu;

} // namespace view
