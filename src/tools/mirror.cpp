/*
 * Repeats a drawing step at the mirrored columns by comparing cell colours from before and after
 * it. The caller must take the first set before drawing.
 */
#include "tools/mirror.h"

#include <algorithm>

namespace tools {

std::vector<int> mirroredCells(const grid::CellLayout& layout, std::span<const int> cells) {
    std::vector<int> mirrored;
    mirrored.reserve(cells.size());
    // Indices outside the layout are dropped. With 32 cells a row, index 70 is column 6 of row 2,
    // and only the column changes.
    for (const int n : cells)
        if (n >= 0 && n < layout.cellCount())
            mirrored.push_back(
                layout.cellIndexOf(mirroredColumn(layout, n % layout.cells), n / layout.cells));
    return mirrored;
}

std::vector<int> changedCells(std::span<const surface::Color> before,
                              std::span<const surface::Color> after) {
    std::vector<int> changed;
    const std::size_t count = std::min(before.size(), after.size());
    // A cell redrawn in its own colour counts as unchanged, so its mirrored cell is not filled.
    for (std::size_t n = 0; n < count; ++n)
        if (before[n] != after[n])
            changed.push_back(int(n));
    return changed;
}

void mirrorChanges(surface::Raster& image1, const grid::CellLayout& layout,
                   std::span<const surface::Color> before) {
    const std::vector<surface::Color> after = grid::cellColoursOf(image1, layout);
    grid::fillCellsOf(image1, layout, mirroredCells(layout, changedCells(before, after)));
}

} // namespace tools
