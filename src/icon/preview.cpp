#include "icon/preview.h"

#include "grid/geometry.h"

namespace icon {

using surface::Color;

void UpdatePreview(const surface::Raster& image1, surface::Raster& imPre) {
    grid::sampleCellCentres(image1, imPre);
}

IconParts composeIcon(const surface::Raster& imPre, Color transColor) {
    IconParts parts;
    parts.mask.setBrushColor(surface::clWhite);
    parts.mask.fillRect(0, 0, kIconSide, kIconSide);
    parts.color.setBrushColor(surface::clBlack);
    parts.color.fillRect(0, 0, kIconSide, kIconSide);
    for (int y = 0; y < kIconSide; ++y) {
        for (int x = 0; x < kIconSide; ++x) {
            const Color c = imPre.pixel(x, y);
            if (c != transColor) {
                parts.mask.setPixel(x, y, surface::clBlack);
                parts.color.setPixel(x, y, c);
            }
        }
    }
    return parts;
}

surface::IconImage iconOfCells(const surface::Raster& image1, Color transColor) {
    surface::Raster preview(kIconSide, kIconSide);
    UpdatePreview(image1, preview);
    return composeIcon(preview, transColor).icon();
}

} // namespace icon
