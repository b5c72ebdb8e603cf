#include "icon/preview.h"

#include "grid/geometry.h"

namespace icon {

using surface::Color;

void UpdatePreview(const surface::Raster& image1, surface::Raster& imPre) {
    grid::sampleCellCentres(image1, imPre);
}

IconParts composeIcon(const surface::Raster& imPre, Color transColor) {
    IconParts parts;
    QImage mask(kIconSide, kIconSide, QImage::Format_RGB32);
    QImage color(kIconSide, kIconSide, QImage::Format_RGB32);
    // A preview of another size or not yet drawn reads as the invalid colour where it has no
    // pixel, as Raster::pixel gives it.
    const bool whole =
        !imPre.isEmpty() && imPre.width() >= kIconSide && imPre.height() >= kIconSide;
    for (int y = 0; y < kIconSide; ++y) {
        const auto* from =
            whole ? reinterpret_cast<const QRgb*>(imPre.image().constScanLine(y)) : nullptr;
        auto* maskLine = reinterpret_cast<QRgb*>(mask.scanLine(y));
        auto* colorLine = reinterpret_cast<QRgb*>(color.scanLine(y));
        for (int x = 0; x < kIconSide; ++x) {
            const Color c = from ? surface::fromQRgb(from[x]) : imPre.pixel(x, y);
            const bool clear = c == transColor;
            maskLine[x] = surface::toQRgb(clear ? surface::clWhite : surface::clBlack);
            colorLine[x] = surface::toQRgb(clear ? surface::clBlack : c);
        }
    }
    parts.mask.setImage(mask);
    parts.mask.setBrushColor(surface::clWhite);
    parts.color.setImage(color);
    parts.color.setBrushColor(surface::clBlack);
    return parts;
}

surface::IconImage iconOfCells(const surface::Raster& image1, Color transColor) {
    surface::Raster preview(kIconSide, kIconSide);
    UpdatePreview(image1, preview);
    return composeIcon(preview, transColor).icon();
}

} // namespace icon
