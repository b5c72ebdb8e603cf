#include "icon/preview.h"

#include "grid/geometry.h"

namespace icon {

using surface::Color;

void UpdatePreview(const surface::Raster& image1, surface::Raster& imPre) {
    for (int r = 0; grid::centreOf(r) <= image1.height(); ++r)
        for (int c = 0; grid::centreOf(c) <= image1.width(); ++c)
            imPre.setPixel(c, r, image1.pixel(grid::centreOf(c), grid::centreOf(r)));
}

IconParts composeIcon(const surface::Raster& imPre, Color transColor) {
    IconParts parts;
    parts.mask.setBrushColor(surface::clWhite);
    parts.mask.fillRect(0, 0, kIconSize, kIconSize);
    parts.color.setBrushColor(surface::clBlack);
    parts.color.fillRect(0, 0, kIconSize, kIconSize);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const Color c = imPre.pixel(x, y);
            if (c != transColor) {
                parts.mask.setPixel(x, y, surface::clBlack);
                parts.color.setPixel(x, y, c);
            }
        }
    }
    return parts;
}

} // namespace icon
