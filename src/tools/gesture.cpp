#include "tools/gesture.h"

#include "grid/geometry.h"
#include "tools/fill.h"
#include "tools/mirror.h"
#include "tools/shapes.h"
#include "tools/shift_state.h"
#include "tools/tool_codes.h"

namespace tools {

void shapePress(Gesture& g, surface::Raster& ovr, surface::Raster& image1, int tool, int x, int y,
                const grid::CellLayout& layout, bool mirrored) {
    g.StartX = layout.snap(x);
    g.StartY = layout.snap(y);
    if (tool != kFloodFill)
        return;
    if (!mirrored) {
        FillArea(image1, ovr, g.StartX, g.StartY, layout);
        return;
    }
    // The fill's own area, found by what it changed, then that area mirrored.
    const std::vector<surface::Color> before = grid::cellColoursOf(image1, layout);
    FillArea(image1, ovr, g.StartX, g.StartY, layout);
    mirrorChanges(image1, layout, before);
}

void shapeMove(Gesture& g, surface::Raster& ovr, int tool, int shift, int x, int y,
               const grid::CellLayout& layout, bool mirrored) {
    const int endX = layout.snap(x), endY = layout.snap(y);
    ovr.setPenWidth(layout.pitch);
    if (!isLeftDragOnly(shift) || !isShapeTool(tool))
        return;
    drawShapeIn(ovr, surface::clWhite, tool, g.StartX, g.StartY, g.EndX, g.EndY);
    drawShapeIn(ovr, surface::clSilver, tool, g.StartX, g.StartY, endX, endY);
    g.EndX = endX;
    g.EndY = endY;
    if (mirrored)
        mirrorBandPreview(ovr, layout);
}

void clearBandPreview(surface::Raster& ovr) {
    if (ovr.isEmpty())
        return;
    for (int y = 0; y < ovr.height(); ++y)
        for (int x = 0; x < ovr.width(); ++x)
            if (ovr.pixel(x, y) == surface::clGray)
                ovr.setPixel(x, y, surface::clWhite);
}

void mirrorBandPreview(surface::Raster& ovr, const grid::CellLayout& layout) {
    clearBandPreview(ovr);
    // Silver as the overlay stores it, as bandCells compares it.
    const surface::Color silver = surface::fromQRgb(surface::toQRgb(surface::clSilver));
    // Reflected about the centre line, the cells' centres onto their mirrored cells' centres: a
    // picture of the band turned round, as the eye expects it.
    const int sum = layout.centreOf(0) + layout.centreOf(layout.cells - 1);
    for (int y = 0; y < ovr.height(); ++y)
        for (int x = 0; x < ovr.width(); ++x) {
            // (1, 1) is the reference pixel the commit leaves silver, no part of a band.
            if ((x == 1 && y == 1) || ovr.pixel(x, y) != silver)
                continue;
            const int mx = sum - x;
            if (ovr.pixel(mx, y) == surface::clWhite)
                ovr.setPixel(mx, y, surface::clGray);
        }
}

void shapeRelease(const Gesture& g, surface::Raster& ovr, surface::Raster& image1, int tool,
                  const std::function<void(int ms)>& sleep, const grid::CellLayout& layout,
                  bool mirrored) {
    if (!isShapeTool(tool))
        return;
    const std::vector<int> band = bandCells(ovr, layout);
    grid::fillCellsOf(image1, layout, band);
    if (mirrored)
        grid::fillCellsOf(image1, layout, mirroredCells(layout, band));
    if (sleep)
        sleep(kCommitPauseMs);
    drawShapeIn(ovr, surface::clWhite, tool, g.StartX, g.StartY, g.EndX, g.EndY);
    if (mirrored)
        clearBandPreview(ovr);
}

} // namespace tools
