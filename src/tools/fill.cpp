#include "tools/fill.h"

#include "grid/geometry.h"

namespace tools {

using surface::Color;

void FillArea(surface::Raster& image1, surface::Raster& ovr, int startX, int startY) {
    const Color target = image1.pixel(startX, startY);
    ovr.setBrushColor(surface::clSilver);
    for (int y = 4; y <= ovr.height(); y += grid::kPitch) {
        for (int x = 4; x <= ovr.width(); x += grid::kPitch) {
            if (image1.pixel(x, y) == target) {
                const grid::Rect& b = grid::OvrRect()[grid::cellIndex(x, y)];
                ovr.fillRect(b.left, b.top, b.right, b.bottom);
            }
        }
    }
    ovr.setBrushColor(surface::clBlack);
    ovr.floodFill(startX, startY, surface::clSilver);
    for (int y = 4; y <= ovr.height(); y += grid::kPitch)
        for (int x = 4; x <= ovr.width(); x += grid::kPitch)
            if (ovr.pixel(x, y) == surface::clBlack)
                grid::fillCell(image1, grid::cellIndex(x, y));
    ovr.setBrushColor(surface::clWhite);
    ovr.fillRect(0, 0, ovr.width(), ovr.height());
}

} // namespace tools
