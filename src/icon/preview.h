#pragma once

#include "grid/cell_layout.h"
#include "surface/color.h"
#include "surface/icon_image.h"
#include "surface/icon_side.h"
#include "surface/raster.h"

namespace icon {

// Samples the 1024 cell centres of the editing raster into the 32 x 32 bitmap preview; for
// another size, its cells into the preview's top left.
void UpdatePreview(const surface::Raster& image1, surface::Raster& imPre,
                   const grid::CellLayout& layout = grid::kIconLayout);

// The AND mask (white = transparent) and the colour image (black where transparent) of the
// preview, a pixel being transparent exactly when it equals the transparent colour.
struct IconParts {
    explicit IconParts(int side = surface::kIconSide) : mask(side, side), color(side, side) {}
    surface::Raster mask;
    surface::Raster color;
    surface::IconImage icon() const { return {color.image(), mask.image()}; }
};
// `side`: the size of the icon, read from the preview's top left.
IconParts composeIcon(const surface::Raster& imPre, surface::Color transColor,
                      int side = surface::kIconSide);

// The icon that Save would write for the cells as they are now: the cell centres, then the mask
// and colour image with `transColor` transparent (what the refresh puts in the icon preview).
surface::IconImage iconOfCells(const surface::Raster& image1, surface::Color transColor,
                               const grid::CellLayout& layout = grid::kIconLayout);

} // namespace icon
