#pragma once

#include "grid/cell_layout.h"

namespace tools {

// A rectangle of whole cells of a layout: `columns` x `rows` cells, the top left one at
// (`column`, `row`). Empty when either count is not positive. It may reach past the layout until
// clipped; every operation on a range clips it first.
struct CellRange {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;

    constexpr bool operator==(const CellRange&) const = default;

    constexpr bool empty() const { return columns <= 0 || rows <= 0; }
    constexpr bool contains(int c, int r) const {
        return !empty() && c >= column && r >= row && c - column < columns && r - row < rows;
    }
};

// Every cell of the size.
constexpr CellRange wholeRange(const grid::CellLayout& layout) {
    return {0, 0, layout.cells, layout.cells};
}

// The range with these two cells as opposite corners, both included, in either order.
constexpr CellRange rangeSpanning(int c1, int r1, int c2, int r2) {
    const int left = c1 < c2 ? c1 : c2, top = r1 < r2 ? r1 : r2;
    const int right = c1 < c2 ? c2 : c1, bottom = r1 < r2 ? r2 : r1;
    return {left, top, right - left + 1, bottom - top + 1};
}

// The cells of a range that lie on the layout; the all-zero range when none does.
CellRange clipRange(const CellRange& range, const grid::CellLayout& layout);

} // namespace tools
