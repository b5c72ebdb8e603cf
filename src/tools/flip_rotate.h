#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"
#include "tools/cell_range.h"

namespace tools {

// Flips and quarter turns move cells' colours, not pixels: each cell's colour is read at its
// centre and written back into the inside of the cell it lands on. Grid lines, the frame and every
// cell outside the range are left pixel for pixel, and so is the raster's brush. The range is
// clipped to the layout first; a raster with no picture yet is left alone.

// Left and right swap within the range (the clipped range is where they landed).
void flipHorizontally(surface::Raster& image1, const grid::CellLayout& layout,
                      const CellRange& range);
// Top and bottom swap within the range.
void flipVertically(surface::Raster& image1, const grid::CellLayout& layout,
                    const CellRange& range);

// The centre cell of a range: (column + (columns - 1) / 2, row + (rows - 1) / 2). Where a side is
// even, of its two middle cells the one nearer the top or left.
constexpr int centreColumnOf(const CellRange& range) {
    return range.column + (range.columns - 1) / 2;
}
constexpr int centreRowOf(const CellRange& range) {
    return range.row + (range.rows - 1) / 2;
}

// Where a quarter turn puts a range, before clipping: `rows` columns and `columns` rows with the
// same centre cell. Turning the result back gives the range again, as its centre cell is the same.
constexpr CellRange turnedRange(const CellRange& range) {
    return {centreColumnOf(range) - (range.rows - 1) / 2,
            centreRowOf(range) - (range.columns - 1) / 2, range.rows, range.columns};
}

// A quarter turn of the range's content into turnedRange(range): the range's top row becomes the
// new range's right column (clockwise) or its left column read upwards (counter-clockwise).
// Cells turned off the layout are lost; cells of the range the turned one no longer covers take
// `clearColor`. Returns the turned range clipped to the layout, the all-zero range for an empty
// one.
CellRange rotateClockwise(surface::Raster& image1, const grid::CellLayout& layout,
                          const CellRange& range, surface::Color clearColor);
CellRange rotateCounterClockwise(surface::Raster& image1, const grid::CellLayout& layout,
                                 const CellRange& range, surface::Color clearColor);

// The same over the whole size: exact permutations of its cells (the size is square, so a turn
// covers it again and clears nothing).
void flipHorizontally(surface::Raster& image1, const grid::CellLayout& layout);
void flipVertically(surface::Raster& image1, const grid::CellLayout& layout);
void rotateClockwise(surface::Raster& image1, const grid::CellLayout& layout);
void rotateCounterClockwise(surface::Raster& image1, const grid::CellLayout& layout);

} // namespace tools
