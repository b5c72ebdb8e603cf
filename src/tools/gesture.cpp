#include "tools/gesture.h"

#include "grid/geometry.h"
#include "tools/fill.h"
#include "tools/shapes.h"
#include "tools/shift_state.h"
#include "tools/tool_codes.h"

namespace tools {

void shapePress(Gesture& g, surface::Raster& ovr, surface::Raster& image1, int tool, int x, int y) {
    g.StartX = grid::snap(x);
    g.StartY = grid::snap(y);
    if (tool == kFloodFill)
        FillArea(image1, ovr, g.StartX, g.StartY);
}

void shapeMove(Gesture& g, surface::Raster& ovr, int tool, int shift, int x, int y) {
    const int endX = grid::snap(x), endY = grid::snap(y);
    ovr.setPenWidth(kShapePenWidth);
    if (!isLeftDragOnly(shift) || !isShapeTool(tool))
        return;
    drawShapeIn(ovr, surface::clWhite, tool, g.StartX, g.StartY, g.EndX, g.EndY);
    drawShapeIn(ovr, surface::clSilver, tool, g.StartX, g.StartY, endX, endY);
    g.EndX = endX;
    g.EndY = endY;
}

void shapeRelease(const Gesture& g, surface::Raster& ovr, surface::Raster& image1, int tool,
                  const std::function<void(int ms)>& sleep) {
    if (!isShapeTool(tool))
        return;
    OvrToCells(ovr, image1);
    if (sleep)
        sleep(kCommitPauseMs);
    drawShapeIn(ovr, surface::clWhite, tool, g.StartX, g.StartY, g.EndX, g.EndY);
}

} // namespace tools
