/*
 * Keeps a block's content apart from the colours under it, so that each move can restore the cells
 * it leaves before pasting it again. Both factories snapshot the whole layout once; place then
 * works from that snapshot and records the picture's key, which stillPlacedIn compares to notice
 * other drawing.
 */
#include "tools/floating_cells.h"

#include "tools/cell_blocks.h"
#include "tools/cell_write.h"

namespace tools {

FloatingCells FloatingCells::lifted(const surface::Raster& image1, const grid::CellLayout& layout,
                                    const CellRange& range, surface::Color clearColor) {
    FloatingCells f;
    f.content_ = copyCells(image1, layout, range);
    // Covers every cell, not just the range, because place looks colours up by layout index
    // wherever the block has been.
    f.beneath_ = grid::cellColoursOf(image1, layout);
    f.at_ = clipRange(range, layout);
    for (int r = f.at_.row; r < f.at_.row + f.at_.rows; ++r)
        for (int c = f.at_.column; c < f.at_.column + f.at_.columns; ++c)
            f.beneath_[std::size_t(layout.cellIndexOf(c, r))] = clearColor;
    f.placed_ = image1.image().cacheKey();
    return f;
}

FloatingCells FloatingCells::over(const surface::Raster& image1, const grid::CellLayout& layout,
                                  const QImage& content) {
    FloatingCells f;
    f.content_ = content;
    f.beneath_ = grid::cellColoursOf(image1, layout);
    // placed_ is still 0 here, so stillPlacedIn answers false until place has run.
    return f;
}

CellRange FloatingCells::place(surface::Raster& image1, const grid::CellLayout& layout, int column,
                               int row) {
    const CellRange to = clipRange({column, row, content_.width(), content_.height()}, layout);
    std::vector<CellColour> back;
    for (int r = at_.row; r < at_.row + at_.rows; ++r)
        for (int c = at_.column; c < at_.column + at_.columns; ++c)
            if (!to.contains(c, r))
                back.push_back({c, r, beneath_[std::size_t(layout.cellIndexOf(c, r))]});
    // Only cells the block no longer covers are restored: a 3x1 block going from column 2 to 3
    // gives back column 2 alone.
    writeCells(image1, layout, back);
    at_ = pasteCells(image1, layout, content_, column, row);
    // Taken after both writes, since either may change the key.
    placed_ = image1.image().cacheKey();
    return at_;
}

void FloatingCells::clipToSize(const surface::Raster& image1, const grid::CellLayout& layout) {
    // Content is read back from the picture, so the block must still be placed there.
    content_ = at_.empty() ? QImage() : copyCells(image1, layout, at_);
}

bool FloatingCells::stillPlacedIn(const surface::Raster& image1) const {
    // Every write into a QImage gives it a new key.
    return placed_ != 0 && image1.image().cacheKey() == placed_;
}

} // namespace tools
