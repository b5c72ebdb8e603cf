#pragma once

#include "formats/ico_writer.h"

#include <QImage>

namespace icon {

// A full-colour image (Format_ARGB32 or any format Qt converts to it) as an icon file stores it
// at `depth`: 32 bits with every alpha and its AND mask (alpha below 128 transparent), as PNG
// when `png`; 24 bits, alpha only in the mask; 8 bits with a table of its own colours
// (colour::withOwnPalette: exact while it has 256 or fewer, reduced perceptually otherwise;
// colour::keepsOwnColours tells which beforehand). Throws "Icon image is not valid" for another
// depth, a PNG at any depth but 32, or an image the encoders refuse.
formats::StoredIcoImage storedAtDepth(const QImage& pixels, int depth, bool png = false);

} // namespace icon
