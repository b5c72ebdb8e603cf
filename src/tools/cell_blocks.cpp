/*
 * Reads a rectangle of cells into a picture of one pixel per cell and writes such a picture back
 * into cells, with both directions clipped to the layout.
 */
#include "tools/cell_blocks.h"

#include "tools/cell_write.h"

#include <vector>

namespace tools {

QImage copyCells(const surface::Raster& image1, const grid::CellLayout& layout,
                 const CellRange& range) {
    const CellRange from = clipRange(range, layout);
    if (from.empty() || image1.isEmpty())
        return {};
    const std::vector<surface::Color> colours = grid::cellColoursOf(image1, layout);
    QImage block(from.columns, from.rows, QImage::Format_ARGB32);
    for (int j = 0; j < from.rows; ++j) {
        // Pixels take the raster's own form, so alpha is carried along just when the raster is
        // full colour.
        auto* line = reinterpret_cast<QRgb*>(block.scanLine(j));
        for (int i = 0; i < from.columns; ++i)
            line[i] = image1.valueOf(
                colours[std::size_t(layout.cellIndexOf(from.column + i, from.row + j))]);
    }
    return block;
}

CellRange pasteCells(surface::Raster& image1, const grid::CellLayout& layout, const QImage& block,
                     int column, int row) {
    const CellRange to = clipRange({column, row, block.width(), block.height()}, layout);
    if (to.empty())
        return {};
    std::vector<CellColour> writes;
    writes.reserve(std::size_t(to.columns) * std::size_t(to.rows));
    // Offsets count from the unclipped corner: a block 3 wide pasted at column -1 gives to.column
    // 0 and to.columns 2, so c - column runs from 1 to 2 and the block's first pixel column is
    // dropped.
    for (int r = to.row; r < to.row + to.rows; ++r)
        for (int c = to.column; c < to.column + to.columns; ++c)
            writes.push_back({c, r,
                              image1.isFullColour()
                                  ? surface::fromArgb(block.pixel(c - column, r - row))
                                  : surface::fromQRgb(block.pixel(c - column, r - row))});
    writeCells(image1, layout, writes);
    return to;
}

} // namespace tools
