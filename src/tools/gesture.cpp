/*
 * Carries a drag from press to release, with the anchor and last end kept in the Gesture between
 * calls. Moves preview the shape in silver on the overlay; release commits it through OvrToCells.
 * A flood fill happens wholly at the press.
 */
#include "tools/gesture.h"

#include "grid/geometry.h"
#include "tools/fill.h"
#include "tools/shapes.h"
#include "tools/shift_state.h"
#include "tools/tool_codes.h"

namespace tools {

void shapePress(Gesture& g, surface::Raster& ovr, surface::Raster& image1, int tool, int x, int y,
                const grid::CellLayout& layout) {
    g.StartX = layout.snap(x);
    g.StartY = layout.snap(y);
    if (tool == kFloodFill)
        FillArea(image1, ovr, g.StartX, g.StartY, layout);
}

void shapeMove(Gesture& g, surface::Raster& ovr, int tool, int shift, int x, int y,
               const grid::CellLayout& layout) {
    const int endX = layout.snap(x), endY = layout.snap(y);
    ovr.setPenWidth(layout.pitch);
    if (!isLeftDragOnly(shift) || !isShapeTool(tool))
        return;
    // White over the old end points wipes the previous preview, so this must run before g.EndX and
    // g.EndY change.
    drawShapeIn(ovr, surface::clWhite, tool, g.StartX, g.StartY, g.EndX, g.EndY);
    drawShapeIn(ovr, surface::clSilver, tool, g.StartX, g.StartY, endX, endY);
    g.EndX = endX;
    g.EndY = endY;
}

void shapeRelease(const Gesture& g, surface::Raster& ovr, surface::Raster& image1, int tool,
                  const std::function<void(int ms)>& sleep, const grid::CellLayout& layout) {
    if (!isShapeTool(tool))
        return;
    OvrToCells(ovr, image1, layout);
    if (sleep)
        sleep(kCommitPauseMs);
    // Wiped last, so the preview is still on the overlay for OvrToCells and during the pause.
    drawShapeIn(ovr, surface::clWhite, tool, g.StartX, g.StartY, g.EndX, g.EndY);
}

} // namespace tools
