/*
 * Draws a shape on the overlay and turns it into filled cells of another raster. drawShapeIn sets
 * the colours and draws; bandCells samples the overlay once per cell, and OvrToCells fills the
 * cells it finds. Only silver samples count, so the band must be drawn in silver before OvrToCells
 * runs.
 */
#include "tools/shapes.h"

#include "grid/cell_layout.h"
#include "tools/tool_codes.h"

#include <vector>

namespace tools {

using surface::Raster;

void drawShape(Raster& ovr, int tool, int startX, int startY, int endX, int endY) {
    switch (tool) {
    // Outline and solid share one call; the overlay's current brush makes the difference.
    case kRectOutline:
    case kRectSolid:
        ovr.rectangle(startX, startY, endX, endY);
        break;
    case kLine:
        ovr.moveTo(startX, startY);
        ovr.lineTo(endX, endY);
        break;
    case kEllipseOutline:
    case kEllipseSolid:
        ovr.ellipse(startX, startY, endX, endY);
        break;
    default:
        break;
    }
}

void drawShapeIn(Raster& ovr, surface::Color color, int tool, int startX, int startY, int endX,
                 int endY) {
    ovr.setPenColor(color);
    // For an outline tool the brush stays as the caller left it.
    if (isSolidTool(tool))
        ovr.setBrushColor(color);
    drawShape(ovr, tool, startX, startY, endX, endY);
}

// Changes the overlay too: pixel (1, 1) is overwritten with silver.
std::vector<int> bandCells(Raster& ovr, const grid::CellLayout& layout) {
    // The reference colour is silver as the overlay stores it; (1, 1) is no cell's sample point.
    ovr.setPixel(1, 1, surface::clSilver);
    const surface::Color reference = ovr.pixel(1, 1);
    std::vector<int> cells;
    for (int r = 0; r < layout.cells; ++r)
        for (int c = 0; c < layout.cells; ++c)
            if (ovr.pixel(layout.centreOf(c) - 1, layout.centreOf(r) - 1) == reference)
                cells.push_back(layout.cellIndexOf(c, r));
    return cells;
}

void OvrToCells(Raster& ovr, Raster& image1, const grid::CellLayout& layout) {
    grid::fillCellsOf(image1, layout, bandCells(ovr, layout));
}

} // namespace tools
