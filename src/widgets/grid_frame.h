#pragma once

#include "grid/cell_layout.h"

#include <QColor>
#include <QWidget>

namespace widgets {

// The frame around a grid whose cells leave a frame of the raster (the 24 x 24's and the
// 48 x 48's): one colour, from the widget's top left to as far past the cells' closing line as
// their first line lies past it, laid out on device pixels (view::frameAround), so the frame is
// even on all four sides at any display scale. The grid image lies over it, `grid` logical pixels
// inside; beyond the frame the parent shows through.
class GridFrame : public QWidget {
  public:
    GridFrame(QWidget* parent, const QRect& geometry, const QPoint& grid, const QColor& color);

    const grid::CellLayout& cellLayout() const { return layout_; }
    void setCellLayout(const grid::CellLayout& layout);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPoint grid_;
    QColor color_;
    grid::CellLayout layout_;
};

} // namespace widgets
