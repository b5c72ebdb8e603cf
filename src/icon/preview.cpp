/*
 * Turns the edited cells back into an icon: the colour at each cell's centre becomes one preview
 * pixel, and the preview is then split into an AND mask and a colour image. iconOfCells runs both
 * steps on a preview of its own, so it needs no earlier refresh.
 */
#include "icon/preview.h"

#include "grid/geometry.h"

#include <vector>

namespace icon {

using surface::Color;

void UpdatePreview(const surface::Raster& image1, surface::Raster& imPre,
                   const grid::CellLayout& layout) {
    const std::vector<Color> colours = grid::cellColoursOf(image1, layout);
    QImage cells(layout.cells, layout.cells, QImage::Format_RGB32);
    for (int r = 0; r < layout.cells; ++r) {
        auto* line = reinterpret_cast<QRgb*>(cells.scanLine(r));
        for (int c = 0; c < layout.cells; ++c)
            line[c] = surface::toQRgb(colours[std::size_t(layout.cellIndexOf(c, r))]);
    }
    // Onto the preview's top left, whatever its size.
    surface::Raster placed(layout.cells, layout.cells);
    placed.setImage(cells);
    imPre.draw(placed);
}

IconParts composeIcon(const surface::Raster& imPre, Color transColor, int side) {
    IconParts parts(side);
    QImage mask(side, side, QImage::Format_RGB32);
    QImage color(side, side, QImage::Format_RGB32);
    // A preview of another size or not yet drawn reads as the invalid colour where it has no
    // pixel, as Raster::pixel gives it.
    const bool whole =
        !imPre.isEmpty() && imPre.image().width() >= side && imPre.image().height() >= side;
    for (int y = 0; y < side; ++y) {
        // Null here sends every pixel of the row through Raster::pixel below, since a scan line
        // shorter than `side` would be read past its end.
        const auto* from =
            whole ? reinterpret_cast<const QRgb*>(imPre.image().constScanLine(y)) : nullptr;
        auto* maskLine = reinterpret_cast<QRgb*>(mask.scanLine(y));
        auto* colorLine = reinterpret_cast<QRgb*>(color.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const Color c = from ? surface::fromQRgb(from[x]) : imPre.pixel(x, y);
            // The match is exact: with white as transColor, a white pixel gives mask white and
            // colour black, a red one mask black and colour red. Black under a white mask leaves
            // the background unchanged when the icon is drawn.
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

surface::IconImage iconOfCells(const surface::Raster& image1, Color transColor,
                               const grid::CellLayout& layout) {
    // One pixel per cell, and the same count goes to composeIcon as the side, so the icon covers
    // the whole layout.
    surface::Raster preview(layout.cells, layout.cells);
    UpdatePreview(image1, preview, layout);
    return composeIcon(preview, transColor, layout.cells).icon();
}

} // namespace icon
