#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

namespace tools {

// Recolours with the current colour the four-connected area of cells of the anchor cell's
// colour, working through edge-to-edge blocks on the overlay; the overlay ends all white.
void FillArea(surface::Raster& image1, surface::Raster& ovr, int startX, int startY,
              const grid::CellLayout& layout = grid::kIconLayout);

// The same fill through the overlay's own pixel flood: silver blocks for the cells of the
// anchor's colour, a black flood from the anchor, then every cell whose block turned black. What
// FillArea does whenever the overlay could take part, and what its faster way is checked against.
void fillByPixels(surface::Raster& image1, surface::Raster& ovr, int startX, int startY,
                  const grid::CellLayout& layout = grid::kIconLayout);

} // namespace tools
