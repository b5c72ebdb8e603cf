/*
 * Moves a block of cells by lifting it into a picture, clearing the cells it vacates and pasting
 * it at the shifted place.
 */
#include "tools/cell_move.h"

#include "tools/cell_blocks.h"
#include "tools/cell_write.h"

#include <vector>

namespace tools {

CellRange moveCells(surface::Raster& image1, const grid::CellLayout& layout, const CellRange& range,
                    int dColumns, int dRows, surface::Color clearColor) {
    const CellRange from = clipRange(range, layout);
    if (from.empty())
        return {};
    // Left unclipped, as pasteCells matches pixels to cells from the true corner, even a negative
    // one.
    const CellRange moved = {from.column + dColumns, from.row + dRows, from.columns, from.rows};
    if (image1.isEmpty())
        return clipRange(moved, layout);
    // Lifted first, so the cleared cells cannot reach the content where the two overlap.
    const QImage content = copyCells(image1, layout, from);
    std::vector<CellColour> clears;
    clears.reserve(std::size_t(from.columns) * std::size_t(from.rows));
    // Cells the paste will overwrite are skipped: columns 0 to 2 moved right by 1 clear column 0
    // alone.
    for (int r = from.row; r < from.row + from.rows; ++r)
        for (int c = from.column; c < from.column + from.columns; ++c)
            if (!moved.contains(c, r))
                clears.push_back({c, r, clearColor});
    writeCells(image1, layout, clears);
    return pasteCells(image1, layout, content, moved.column, moved.row);
}

} // namespace tools
