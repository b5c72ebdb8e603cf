#include "tools/cell_write.h"

#include <vector>

namespace tools {

void writeCells(surface::Raster& image1, const grid::CellLayout& layout,
                std::span<const CellColour> cells) {
    // One pass over the picture for all of them: a cell at a time costs more than its pixels.
    const std::span<const grid::Rect> table = grid::cellRects(layout);
    std::vector<grid::Rect> rects;
    std::vector<surface::Color> colours;
    rects.reserve(cells.size());
    colours.reserve(cells.size());
    for (const CellColour& cell : cells) {
        if (cell.column < 0 || cell.row < 0 || cell.column >= layout.cells ||
            cell.row >= layout.cells)
            continue;
        rects.push_back(table[std::size_t(layout.cellIndexOf(cell.column, cell.row))]);
        colours.push_back(cell.colour);
    }
    image1.fillRectsWith(rects, colours);
}

} // namespace tools
