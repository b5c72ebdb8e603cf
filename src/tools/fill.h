#pragma once

#include "surface/raster.h"

namespace tools {

// Recolours with the current colour the four-connected area of cells of the anchor cell's
// colour, working through edge-to-edge blocks on the overlay; the overlay ends all white.
void FillArea(surface::Raster& image1, surface::Raster& ovr, int startX, int startY);

} // namespace tools
