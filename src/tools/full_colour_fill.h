#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

namespace tools {

// The fill of a full-colour raster on its cells, where that is provably what the overlay's pixel
// flood does (as for the 16 colours): the cells read straight from the picture's rows at their
// centres, the area widened a row of cells at a time and painted as one set of tiles; the overlay
// ends all white. False, having done nothing, when only the pixels can tell.
bool fillFullColourByCells(surface::Raster& image1, surface::Raster& ovr, int startX, int startY,
                           const grid::CellLayout& layout);

} // namespace tools
