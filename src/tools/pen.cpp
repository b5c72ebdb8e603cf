/*
 * Turns pointer positions into cells and fills them with the brush. PenStroke keeps the last
 * painted cell between calls, and drag joins it to the new one through paintCellLine. A position
 * off the cells clears it, so the next one on them starts a fresh line.
 */
#include "tools/pen.h"

#include "grid/cell_layout.h"

#include <cstdlib>
#include <vector>

namespace tools {

void paintCellAt(surface::Raster& image1, int x, int y, const grid::CellLayout& layout) {
    if (layout.covers(x, y))
        grid::fillCellOf(image1, layout, layout.cellIndex(x, y));
}

void paintCellLine(surface::Raster& image1, const grid::CellLayout& layout, int c0, int r0, int c1,
                   int r1) {
    const int dc = std::abs(c1 - c0);
    const int dr = -std::abs(r1 - r0);
    const int stepC = c0 < c1 ? 1 : -1;
    const int stepR = r0 < r1 ? 1 : -1;
    std::vector<int> cells;
    cells.reserve(std::size_t(std::max(dc, -dr)) + 1);
    int error = dc + dr;
    for (int c = c0, r = r0;;) {
        // Cells off the layout are skipped while the walk goes on, so a line with an end outside
        // still paints its part inside.
        if (c >= 0 && r >= 0 && c < layout.cells && r < layout.cells)
            cells.push_back(layout.cellIndexOf(c, r));
        if (c == c1 && r == r1)
            break;
        // Both tests use this one value, so a step can be diagonal: (0, 0) to (3, 1) gives (0, 0),
        // (1, 0), (2, 1), (3, 1).
        const int twice = 2 * error;
        if (twice >= dr) {
            error += dr;
            c += stepC;
        }
        if (twice <= dc) {
            error += dc;
            r += stepR;
        }
    }
    grid::fillCellsOf(image1, layout, cells);
}

void PenStroke::press(surface::Raster& image1, int x, int y, const grid::CellLayout& layout) {
    // Without this, drag would join the press to the previous stroke's last cell.
    last_.reset();
    drag(image1, x, y, layout);
}

void PenStroke::drag(surface::Raster& image1, int x, int y, const grid::CellLayout& layout) {
    if (!layout.covers(x, y)) {
        last_.reset();
        return;
    }
    const Cell here{layout.cellOf(x), layout.cellOf(y)};
    if (!last_ || (last_->column == here.column && last_->row == here.row))
        grid::fillCellOf(image1, layout, layout.cellIndexOf(here.column, here.row));
    else
        paintCellLine(image1, layout, last_->column, last_->row, here.column, here.row);
    last_ = here;
}

} // namespace tools
