#include "view/device_placement.h"

#include "grid/geometry.h"
#include "view/grid_axis.h"

#include <QPainter>
#include <cmath>

namespace view {

namespace {

DevicePlacement placed(double scale, const QPointF& exact) {
    return {scale, exact, QPoint(qRound(exact.x()), qRound(exact.y()))};
}

// Undoes the painter's own scaling and offset; what is left moves device pixels whole, counted
// from the placement's snapped top left.
void onDevicePixels(QPainter& painter, const DevicePlacement& placement) {
    painter.resetTransform();
    painter.setWorldTransform(
        QTransform::fromTranslate(placement.origin.x(), placement.origin.y()) *
        painter.deviceTransform().inverted());
}

view::GridAxis axisOf(double scale, double exactStart, int start, int pixels,
                      const grid::CellLayout& layout) {
    const int end = qRound(exactStart + grid::kSize * scale);
    return view::GridAxis(end - start, view::lineWidthFor(scale), pixels, layout);
}

} // namespace

DevicePlacement placementAt(double scale, const QPointF& positionInWindow) {
    return placed(scale, positionInWindow * scale);
}

DevicePlacement placementOf(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const double scale = device ? device->devicePixelRatioF() : 1.0;
    return placed(scale, painter.deviceTransform().map(QPointF(0, 0)));
}

GridAxes gridAxesOf(const DevicePlacement& placement, int width, int height,
                    const grid::CellLayout& layout) {
    const double s = placement.scale;
    return {axisOf(s, placement.exactOrigin.x(), placement.origin.x(), width, layout),
            axisOf(s, placement.exactOrigin.y(), placement.origin.y(), height, layout)};
}

QPoint devicePixelOf(const DevicePlacement& placement, const QPointF& position) {
    // A position arrives as a device pixel divided by the scale; multiplied back it can fall a
    // hair short of the pixel it came from.
    constexpr double kSlack = 1e-6;
    const QPointF device = placement.exactOrigin + position * placement.scale;
    return QPoint(static_cast<int>(std::floor(device.x() + kSlack)) - placement.origin.x(),
                  static_cast<int>(std::floor(device.y() + kSlack)) - placement.origin.y());
}

void drawDevicePixels(QPainter& painter, const DevicePlacement& placement, const QImage& picture) {
    painter.save();
    onDevicePixels(painter, placement);
    painter.drawImage(0, 0, picture);
    painter.restore();
}

void fillDevicePixels(QPainter& painter, const DevicePlacement& placement, const QRect& pixels,
                      const QColor& color) {
    painter.save();
    onDevicePixels(painter, placement);
    painter.fillRect(pixels, color);
    painter.restore();
}

} // namespace view
