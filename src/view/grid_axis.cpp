#include "view/grid_axis.h"

#include "grid/geometry.h"

#include <algorithm>
#include <cmath>

namespace view {

namespace {

// The first device pixel of share `part` of `parts` equal shares of `span` device pixels:
// shared out by rounding, so neighbouring shares differ by at most one pixel.
int shareStart(int part, int parts, int span) {
    return (2 * part * span + parts) / (2 * parts);
}

// The first device pixel of raster pixel `p`, before the order is mended.
int startOf(int p, int span, int lineWidth, const grid::CellLayout& layout) {
    const int first = layout.origin;       // the first grid line
    const int end = first + layout.span(); // just past the last cell
    // The cells begin and end on the device pixels nearest their share of the span.
    const int cellsFrom = shareStart(first, grid::kSize, span);
    const int cellsTo = shareStart(end, grid::kSize, span);
    if (p < first) // the frame before the cells
        return p * cellsFrom / first;
    if (p < end) {
        const int cell = (p - first) / layout.pitch;
        const int k = (p - first) % layout.pitch;
        const int left = cellsFrom + shareStart(cell, layout.cells, cellsTo - cellsFrom);
        if (k == 0)
            return left;
        // The inside of the cell: what the line leaves, shared out over its pixels.
        const int next = cellsFrom + shareStart(cell + 1, layout.cells, cellsTo - cellsFrom);
        const int inside = next - left - lineWidth;
        return left + lineWidth + (k - 1) * std::max(inside, 0) / (layout.pitch - 1);
    }
    if (p < grid::kSize) {
        // The closing grid line, then the frame after it shares what is left of the span.
        if (p == end)
            return cellsTo;
        const int rest = span - cellsTo - lineWidth;
        return cellsTo + lineWidth + (p - end - 1) * std::max(rest, 0) / (grid::kSize - end - 1);
    }
    // Beyond the raster: the overlay's last pixel, one more grid line.
    return span + (p - grid::kSize) * lineWidth;
}

} // namespace

GridAxis::GridAxis(int span, int lineWidth, int pixels, const grid::CellLayout& layout)
    : layout_(layout), lineWidth_(lineWidth) {
    starts_.resize(static_cast<std::size_t>(std::max(pixels, 0)) + 1);
    for (int p = 0; p <= pixels; ++p)
        starts_[static_cast<std::size_t>(p)] = startOf(p, span, lineWidth, layout);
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
