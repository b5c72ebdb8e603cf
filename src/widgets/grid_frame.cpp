/*
 * Paints a one-colour frame behind a grid, working out its device pixels from the painter's
 * placement at every paint, so only a changed cell layout needs a repaint from here.
 */
#include "widgets/grid_frame.h"

#include "view/device_placement.h"
#include "view/grid_frame.h"

#include <QPainter>

namespace widgets {

GridFrame::GridFrame(QWidget* parent, const QRect& geometry, const QPoint& grid,
                     const QColor& color)
    : QWidget(parent), grid_(grid), color_(color) {
    setGeometry(geometry);
}

void GridFrame::setCellLayout(const grid::CellLayout& layout) {
    // An equal layout gives the same frame, so no repaint is asked for.
    if (layout == layout_)
        return;
    layout_ = layout;
    update();
}

void GridFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const view::DevicePlacement placement = view::placementOf(painter);
    view::fillDevicePixels(painter, placement, view::frameAround(placement, grid_, layout_),
                           color_);
}

} // namespace widgets
