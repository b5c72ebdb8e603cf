#include "view/grid_frame.h"

#include "grid/geometry.h"

namespace view {

namespace {

// Along one axis, in the paint device's pixels: where the frame ends, as far past the cells'
// last grid line as their first grid line lies past the frame's start.
int frameEnd(const GridAxis& axis, int rasterStart, int frameStart) {
    const grid::CellLayout& l = axis.layout();
    const int firstLine = rasterStart + axis.start(l.origin);
    const int cellsEnd = l.origin + l.span();
    const int lastLineEnd =
        rasterStart + (l.closed() ? axis.start(cellsEnd) + axis.lineWidth() : axis.length());
    return lastLineEnd + (firstLine - frameStart);
}

} // namespace

QRect frameAround(const DevicePlacement& frame, const QPoint& raster,
                  const grid::CellLayout& layout) {
    // The raster is placed as its own widget is: its exact top left, snapped.
    const QPointF exact = frame.exactOrigin + QPointF(raster) * frame.scale;
    const DevicePlacement placed{frame.scale, exact, QPoint(qRound(exact.x()), qRound(exact.y()))};
    const GridAxes axes = gridAxesOf(placed, grid::kSize, grid::kSize, layout);
    const QPoint end(frameEnd(axes.across, placed.origin.x(), frame.origin.x()),
                     frameEnd(axes.down, placed.origin.y(), frame.origin.y()));
    return QRect(QPoint(0, 0), QSize(end.x() - frame.origin.x(), end.y() - frame.origin.y()));
}

} // namespace view
