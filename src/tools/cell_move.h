#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"
#include "tools/cell_range.h"

namespace tools {

// A selection dragged by whole cells: the range's content (the range clipped to the layout first)
// lands `dColumns` right and `dRows` down, and whatever lands off the layout is lost; the cells it
// leaves take `clearColor`. Grid lines, the cells outside both ranges and the brush stay as they
// were; a raster with no picture yet is left alone. Returns the moved range clipped to the layout:
// the all-zero range once nothing of it is left.
CellRange moveCells(surface::Raster& image1, const grid::CellLayout& layout, const CellRange& range,
                    int dColumns, int dRows, surface::Color clearColor);

} // namespace tools
