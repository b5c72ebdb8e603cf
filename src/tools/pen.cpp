#include "tools/pen.h"

#include "grid/cell_layout.h"
#include "grid/geometry.h"

namespace tools {

void paintCellAt(surface::Raster& image1, int x, int y, const grid::CellLayout& layout) {
    if (layout != grid::kIconLayout) {
        if (layout.covers(x, y))
            grid::fillCellOf(image1, layout, layout.cellIndex(x, y));
        return;
    }
    if (x < 0 || y < 0 || x >= grid::kSize || y >= grid::kSize)
        return;
    grid::fillCell(image1, grid::cellIndex(x, y));
}

} // namespace tools
