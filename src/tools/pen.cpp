#include "tools/pen.h"

#include "grid/geometry.h"

namespace tools {

void paintCellAt(surface::Raster& image1, int x, int y) {
    if (x < 0 || y < 0 || x >= grid::kSize || y >= grid::kSize)
        return;
    grid::fillCell(image1, grid::cellIndex(x, y));
}

} // namespace tools
