#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

#include <vector>

namespace tools {

// One cell of the 32 x 32: each straight edge covers a band of whole cells (in every size the band
// is one cell, the layout's pitch).
constexpr int kShapePenWidth = grid::kPitch;

// The shape of a tool from the anchor to an end point, with the overlay's current pen and
// brush.
void drawShape(surface::Raster& ovr, int tool, int startX, int startY, int endX, int endY);

// Draws the shape in one colour: the pen, and for the solid tools the brush too.
void drawShapeIn(surface::Raster& ovr, surface::Color color, int tool, int startX, int startY,
                 int endX, int endY);

// The cells whose sample point on the overlay (one pixel up and left of its centre) is silver, in
// cell-index order: those the band covers.
std::vector<int> bandCells(surface::Raster& ovr, const grid::CellLayout& layout);

// Every cell whose sample point on the overlay (one pixel up and left of its centre) is silver
// takes the current colour.
void OvrToCells(surface::Raster& ovr, surface::Raster& image1,
                const grid::CellLayout& layout = grid::kIconLayout);

} // namespace tools
