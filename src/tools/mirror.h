#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

#include <span>
#include <vector>

namespace tools {

// Mirror drawing repeats each operation about the vertical centre line of the size: at the
// mirrored column, and for a pixel position at the mirrored x with the same y.

// The column the same distance from the other side: cells - 1 - column. Columns off the layout
// mirror to columns off it on the other side.
constexpr int mirroredColumn(const grid::CellLayout& layout, int column) {
    return layout.cells - 1 - column;
}

// The x at the same place inside the mirrored cell column: a grid line to the mirrored cell's
// grid line, a centre to its centre, so a tool that snaps or picks cells finds the mirrored cell.
// Off the cells, columns go on in whole pitches (counted down from the first one to the left), so
// a position off the cells mirrors off the cells, and mirroring twice gives x back everywhere.
constexpr int mirroredX(const grid::CellLayout& layout, int x) {
    const int d = x - layout.origin;
    const int column = d >= 0 ? d / layout.pitch : -((layout.pitch - 1 - d) / layout.pitch);
    return x + (mirroredColumn(layout, column) - column) * layout.pitch;
}

// The cell indices of the mirrored cells, in the same order; indices off the layout are dropped.
std::vector<int> mirroredCells(const grid::CellLayout& layout, std::span<const int> cells);

// The indices where two readings of a size's cells (grid::cellColoursOf) differ.
std::vector<int> changedCells(std::span<const surface::Color> before,
                              std::span<const surface::Color> after);

// Mirrors what an operation did to the cells: every cell whose colour differs from `before` (the
// cells as they were read before it) has its mirrored cell filled with the brush too.
void mirrorChanges(surface::Raster& image1, const grid::CellLayout& layout,
                   std::span<const surface::Color> before);

} // namespace tools
