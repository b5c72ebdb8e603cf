#pragma once

#include <QImage>
#include <QRgb>
#include <span>

namespace colour {

// A picture in the few colours of an image's own table (a 2-colour image's black and white, say):
// a pixel of alpha below 128 becomes transparent black (alpha 0), every other one the opaque
// table colour nearest to it in CIEDE2000, the lower entry on a tie. Format_ARGB32, the picture's
// size; a null picture or an empty table gives a null image.
QImage reduceToTable(const QImage& picture, std::span<const QRgb> table);

} // namespace colour
