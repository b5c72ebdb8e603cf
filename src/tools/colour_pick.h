#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

#include <optional>

namespace tools {

// The colour of the cell under (x, y) (a grid line belongs to the cell right of or below it),
// read at the cell's centre as every tool reads it; nothing off the cells or before the raster
// has a picture.
std::optional<surface::Color> cellColourAt(const surface::Raster& image1,
                                           const grid::CellLayout& layout, int x, int y);

} // namespace tools
