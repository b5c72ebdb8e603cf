#pragma once

class QPainter;

namespace view {
struct GridAxes;
}

namespace widgets {

// Something drawn over what the grid shows, on the pixels the grid is laid out on, and never into
// its raster; the grid is handed it (the keyboard's cell cursor is one).
class GridDecoration {
  public:
    virtual ~GridDecoration() = default;
    virtual bool isShown() const = 0;
    // Paints on a painter in the pixels that `axes` lay the grid out on: the raster's own at
    // 100 %, device pixels otherwise.
    virtual void paint(QPainter& painter, const view::GridAxes& axes) const = 0;
};

} // namespace widgets
