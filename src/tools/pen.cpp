/*
 * Checks that a point lies on the layout's cells before filling its cell.
 */
#include "tools/pen.h"

#include "grid/cell_layout.h"

namespace tools {

void paintCellAt(surface::Raster& image1, int x, int y, const grid::CellLayout& layout) {
    if (layout.covers(x, y))
        grid::fillCellOf(image1, layout, layout.cellIndex(x, y));
}

} // namespace tools
