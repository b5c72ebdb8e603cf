#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

namespace tools {

// Every cell of the size whose colour is exactly (all 32 bits) that of the cell under (x, y)
// takes the brush, the current colour, wherever it lies: unlike the fill, the cells need not
// touch. A position off the cells changes nothing. Returns how many cells took the brush.
int replaceColourAt(surface::Raster& image1, const grid::CellLayout& layout, int x, int y);

} // namespace tools
