#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

namespace history {

enum class ScrollDirection { Right, Left, Up, Down };

// Shifts the picture by one cell, cyclically, in place on the cell interiors; the grid lines
// and the current colour stay as they were.
void scroll(surface::Raster& image1, ScrollDirection direction,
            const grid::CellLayout& layout = grid::kIconLayout);

} // namespace history
