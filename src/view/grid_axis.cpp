#include "view/grid_axis.h"

#include "grid/geometry.h"

#include <algorithm>
#include <cmath>

namespace view {

namespace {

// The first device pixel of cell `cell`: the span shared out by rounding, so neighbouring cells
// differ by at most one pixel.
int cellStart(int cell, int span) {
    return (2 * cell * span + grid::kCells) / (2 * grid::kCells);
}

} // namespace

GridAxis::GridAxis(int span, int lineWidth, int pixels) : lineWidth_(lineWidth) {
    starts_.resize(static_cast<std::size_t>(std::max(pixels, 0)) + 1);
    for (int p = 0; p <= pixels; ++p) {
        const int cell = p / grid::kPitch;
        const int k = p % grid::kPitch;
        const int left = cellStart(cell, span);
        if (k == 0) {
            starts_[static_cast<std::size_t>(p)] = left;
            continue;
        }
        // The inside of the cell: what the line leaves, shared out over its seven pixels.
        const int inside = cellStart(cell + 1, span) - left - lineWidth;
        starts_[static_cast<std::size_t>(p)] =
            left + lineWidth + (k - 1) * std::max(inside, 0) / (grid::kPitch - 1);
    }
    // A scale so small that a line and a cell's inside need more pixels than the cell has would
    // leave starts out of order; keep them rising so every device pixel still shows one pixel.
    for (std::size_t i = 1; i < starts_.size(); ++i)
        starts_[i] = std::max(starts_[i], starts_[i - 1]);
    shown_.resize(static_cast<std::size_t>(length()));
    for (int p = 0; p < pixels; ++p)
        std::fill(shown_.begin() + start(p), shown_.begin() + start(p + 1), p);
}

int GridAxis::pixelAt(int device) const {
    if (device < 0 || device >= length())
        return -1;
    return shown_[static_cast<std::size_t>(device)];
}

int lineWidthFor(double scale) {
    // A scale of exactly two may arrive as 1.9999…: the tolerance keeps it two.
    return std::max(1, static_cast<int>(std::floor(scale + 1e-6)));
}

} // namespace view
