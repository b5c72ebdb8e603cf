#pragma once

#include "view/grid_axis.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

class QPainter;

namespace view {

// Where a widget's top left lies among the device pixels it is painted on: at display scales
// whose multiples of a widget's position are fractions, it is snapped to the nearest pixel.
struct DevicePlacement {
    double scale = 1.0;
    // The exact device position of the widget's top left, and the pixel it is snapped to.
    QPointF exactOrigin;
    QPoint origin;
};

// On screen: from the window's scale and the widget's top left in the window's logical pixels.
DevicePlacement placementAt(double scale, const QPointF& positionInWindow);
// Wherever the painter paints (the screen, or a picture of the widget).
DevicePlacement placementOf(const QPainter& painter);

// The grid raster's two axes (view::GridAxis) for a placement: the raster's 256 pixels, the
// layout's cells and the frame around them, fill the device pixels from the snapped top left to
// the snapped end of the raster.
struct GridAxes {
    view::GridAxis across;
    view::GridAxis down;
};
GridAxes gridAxesOf(const DevicePlacement& placement, int width, int height,
                    const grid::CellLayout& layout = grid::kIconLayout);

// The device pixel a pointer position in the widget's logical pixels lies in, counted from the
// snapped top left.
QPoint devicePixelOf(const DevicePlacement& placement, const QPointF& position);

// Draws a picture of device pixels one for one at the placement's snapped top left.
void drawDevicePixels(QPainter& painter, const DevicePlacement& placement, const QImage& picture);
// Fills device pixels, counted from the placement's snapped top left, with one colour.
void fillDevicePixels(QPainter& painter, const DevicePlacement& placement, const QRect& pixels,
                      const QColor& color);

} // namespace view
