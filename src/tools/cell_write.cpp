#include "tools/cell_write.h"

namespace tools {

void writeCells(surface::Raster& image1, const grid::CellLayout& layout,
                std::span<const CellColour> cells) {
    const surface::Color brush = image1.brushColor();
    for (const CellColour& cell : cells) {
        if (cell.column < 0 || cell.row < 0 || cell.column >= layout.cells ||
            cell.row >= layout.cells)
            continue;
        image1.setBrushColor(cell.colour);
        grid::fillCellOf(image1, layout, layout.cellIndexOf(cell.column, cell.row));
    }
    image1.setBrushColor(brush);
}

} // namespace tools
