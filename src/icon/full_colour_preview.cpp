#include "icon/full_colour_preview.h"

#include "icon/full_colour_sheet.h"

namespace icon {

void updateFullColourPreview(const surface::Raster& image1, surface::Raster& imPre,
                             const grid::CellLayout& layout) {
    QImage cells = fullColourCells(image1, layout);
    // Its colours without their alpha: the bitmap the file holds beside the mask.
    const int w = cells.width(), h = cells.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(cells.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] |= 0xFF000000u;
    }
    cells.reinterpretAsFormat(QImage::Format_RGB32);
    surface::Raster placed(layout.cells, layout.cells);
    placed.setImage(cells);
    imPre.draw(placed);
}

IconParts fullColourParts(const QImage& pixels) {
    const QImage from = pixels.convertToFormat(QImage::Format_ARGB32);
    IconParts parts(from.width());
    QImage mask(from.size(), QImage::Format_RGB32);
    QImage color(from.size(), QImage::Format_RGB32);
    const int w = from.width(), h = from.height();
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        auto* maskLine = reinterpret_cast<QRgb*>(mask.scanLine(y));
        auto* colorLine = reinterpret_cast<QRgb*>(color.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const bool clear = qAlpha(line[x]) < 128;
            maskLine[x] = surface::toQRgb(clear ? surface::clWhite : surface::clBlack);
            colorLine[x] = clear ? surface::toQRgb(surface::clBlack) : (line[x] | 0xFF000000u);
        }
    }
    parts.mask.setImage(mask);
    parts.mask.setBrushColor(surface::clWhite);
    parts.color.setImage(color);
    parts.color.setBrushColor(surface::clBlack);
    return parts;
}

} // namespace icon
