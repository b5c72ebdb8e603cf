#pragma once

#include "grid/cell_layout.h"
#include "icon/preview.h"
#include "surface/raster.h"

#include <QImage>

namespace icon {

// The previews of a full-colour image on the grid.

// The bitmap preview: the cells' colours, opaque, at the preview's top left.
void updateFullColourPreview(const surface::Raster& image1, surface::Raster& imPre,
                             const grid::CellLayout& layout);

// The AND mask the file will hold (white where alpha is below 128) and the colour image (black
// there) of an image's pixels (Format_ARGB32).
IconParts fullColourParts(const QImage& pixels);

} // namespace icon
