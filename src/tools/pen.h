#pragma once

#include "surface/raster.h"

namespace tools {

// Fills the cell under (x, y) with the brush, the current colour; points off the raster
// paint nothing.
void paintCellAt(surface::Raster& image1, int x, int y);

// Pen moves count only inside the raster and off its outer grid lines.
constexpr bool penMoveInBounds(int x, int y) {
    return x >= 1 && x <= 255 && y >= 1 && y <= 255;
}

} // namespace tools
