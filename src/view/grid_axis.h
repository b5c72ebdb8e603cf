#pragma once

#include "grid/cell_layout.h"

#include <vector>

namespace view {

// One axis of the grid raster laid out on device pixels, for one cell layout. Every cell spans a
// whole number of device pixels (two cells differ by at most one), its grid line is `lineWidth`
// device pixels wide, and its inside pixels share the rest. The frame around a smaller grid
// begins and ends on whole device pixels, a closing grid line as wide as the others. The one
// table answers both ways: where a raster pixel is drawn, and which raster pixel a device pixel
// shows, so a press always lands in the cell drawn under the pointer.
class GridAxis {
  public:
    // `span`: the device pixels the 256 raster pixels fill; `pixels`: the raster's length (the
    // editing raster's 256, or the overlay's 257, whose last pixel is one more grid line).
    GridAxis(int span, int lineWidth, int pixels,
             const grid::CellLayout& layout = grid::kIconLayout);

    // The first device pixel of raster pixel `pixel`, 0 to pixels (that one is length()).
    int start(int pixel) const { return starts_[static_cast<std::size_t>(pixel)]; }
    int length() const { return starts_.back(); }
    int pixels() const { return static_cast<int>(starts_.size()) - 1; }
    int lineWidth() const { return lineWidth_; }
    const grid::CellLayout& layout() const { return layout_; }
    // The raster pixel shown at device pixel `device`; -1 outside the drawn raster.
    int pixelAt(int device) const;

    // The same layout: every device pixel shows the same raster pixel, lines equally wide.
    bool operator==(const GridAxis&) const = default;

  private:
    grid::CellLayout layout_;
    int lineWidth_;
    std::vector<int> starts_;
    std::vector<int> shown_;
};

// The grid line's width at a display scale: its whole part, at least one pixel. So lines stay
// equally wide and as thin as the scale allows; the cells take up the fraction.
int lineWidthFor(double scale);

} // namespace view
