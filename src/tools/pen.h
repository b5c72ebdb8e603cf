#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

namespace tools {

// Fills the cell under (x, y) with the brush, the current colour; points off the cells paint
// nothing.
void paintCellAt(surface::Raster& image1, int x, int y,
                 const grid::CellLayout& layout = grid::kIconLayout);

// Pen moves count only inside the raster and off its outer grid lines.
constexpr bool penMoveInBounds(int x, int y) {
    return x >= 1 && x <= 255 && y >= 1 && y <= 255;
}

} // namespace tools
