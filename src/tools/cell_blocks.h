#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"
#include "tools/cell_range.h"

#include <QImage>

namespace tools {

// A block of cells as a picture of one pixel per cell, for copying, cutting and floating
// selections: what the range holds once clipped to the layout, pixel (i, j) the colour of cell
// (column + i, row + j), in Format_ARGB32. A null image for an empty range or a raster with no
// picture yet.
QImage copyCells(const surface::Raster& image1, const grid::CellLayout& layout,
                 const CellRange& range);

// Writes a block's pixels into the cells from (column, row) on, pixel (i, j) into cell
// (column + i, row + j); pixels landing off the layout are dropped. The colour is the pixel's
// red, green and blue (the raster holds no alpha). Grid lines and the brush are left as they were.
// Returns the cells written: the block's range clipped to the layout.
CellRange pasteCells(surface::Raster& image1, const grid::CellLayout& layout, const QImage& block,
                     int column, int row);

} // namespace tools
