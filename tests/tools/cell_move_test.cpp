// Blocks of cells copied, pasted and moved by whole cells in every size: the cells worked out here
// one by one from where each colour comes from; every pixel off the cells left as it was.
#include "cell_picture.h"
#include "tools/cell_blocks.h"
#include "tools/cell_move.h"

using surface::Color;
using tools::CellRange;

namespace {

// Passed to moveCells for the cells a block leaves. It differs from the clFuchsia expected of the
// brush afterwards, so a clearing that left its own colour in the brush would show.
constexpr Color kClear = surface::clTeal;

} // namespace

TEST(CellBlocks, CopyIsOnePixelPerCellOfTheClippedRange) {
    for (const int side : grid::kDrawnSides) {
        CellPicture p(side, 61);
        const int n = side;
        // One range inside, one past the left edge, one past the right and bottom edges, and the
        // whole size. Of {-2, 1, 5, 3} three columns remain, 0 to 2; of the third range, 2 columns
        // by 3 rows.
        for (const CellRange& given :
             {CellRange{2, 3, 4, 5}, CellRange{-2, 1, 5, 3}, CellRange{n - 2, n - 3, 6, 6},
              tools::wholeRange(p.layout)}) {
            // The block begins at the first cell on the size, not at the first one asked for: its
            // pixel (0,0) is cell (0,1) for {-2, 1, 5, 3}.
            const CellRange from = partOnTheSize(given, n);
            const QImage block = tools::copyCells(p.image1, p.layout, given);
            ASSERT_EQ(block.size(), QSize(from.columns, from.rows)) << side << " " << given;
            EXPECT_TRUE(block.hasAlphaChannel());
            for (int j = 0; j < from.rows; ++j)
                for (int i = 0; i < from.columns; ++i)
                    ASSERT_EQ(surface::fromQRgb(block.pixel(i, j)),
                              p.at(from.column + i, from.row + j))
                        << side << " " << given << " at " << i << "," << j;
        }
        // Nothing to copy gives a null image, whether the range starts beyond the last column or,
        // below, the raster has never been drawn on.
        EXPECT_TRUE(tools::copyCells(p.image1, p.layout, {n, 0, 2, 2}).isNull());
        EXPECT_TRUE(
            tools::copyCells(surface::Raster(grid::kSize, grid::kSize), p.layout, {0, 0, 2, 2})
                .isNull());
    }
}

TEST(CellBlocks, PasteLandsClippedAtEveryEdge) {
    for (const int side : grid::kDrawnSides) {
        const int n = side;
        struct Case {
            Place column, row;
        };
        // A block of 5 x 4 inside, past each edge, and larger than the size itself.
        for (const Case& k : {Case{nearBy(3), nearBy(2)}, Case{nearBy(-2), nearBy(1)},
                              Case{farBy(-3), farBy(-1)}, Case{nearBy(1), nearBy(-3)}}) {
            // A new picture for each case, because the paste changes it and the expectation starts
            // from its first colours.
            CellPicture p(side, 67);
            QImage block(5, 4, QImage::Format_ARGB32);
            // Red follows the column and green the row, so a block pasted shifted or transposed
            // would not match.
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 5; ++i)
                    block.setPixel(i, j, surface::toQRgb(surface::rgb(i * 40, j * 50, 7)));
            const int c0 = k.column.in(n), r0 = k.row.in(n);
            const CellRange written = tools::pasteCells(p.image1, p.layout, block, c0, r0);
            EXPECT_EQ(written, partOnTheSize({c0, r0, 5, 4}, n));
            // The cells lie row by row, at row * n + column. Without the bounds check below, a
            // column of -1 would land on the last cell of the row above.
            std::vector<Color> expected = p.colours;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 5; ++i)
                    if (c0 + i >= 0 && r0 + j >= 0 && c0 + i < n && r0 + j < n)
                        expected[std::size_t((r0 + j) * n + c0 + i)] =
                            surface::rgb(i * 40, j * 50, 7);
            EXPECT_TRUE(picturesMatch(p.image1, p.layout, expected, p.before)) << side;
            EXPECT_EQ(p.image1.brushColor(), surface::clFuchsia);
        }
        CellPicture p(side, 3);
        // Placed at (-n, -1), this covers columns -n to 2n - 1 and rows -1 to 2n - 2, hence every
        // cell. It is given no colours, so only the returned range is checked.
        const QImage huge(3 * n, 2 * n, QImage::Format_ARGB32);
        EXPECT_EQ(tools::pasteCells(p.image1, p.layout, huge, -n, -1), tools::wholeRange(p.layout));
    }
}

TEST(CellMove, ContentMovesTheCellsItLeavesAreClearedAndWhatLeavesTheSizeIsLost) {
    struct Case {
        Place column, row;
        int columns, rows, dc, dr;
    };
    // Distances are in cells. In the fourth case columns 1 to 5 go to -2 to 2, and the first two
    // are dropped.
    const Case cases[] = {
        {nearBy(2), nearBy(3), 4, 3, 1, 0},   // one cell right: overlaps itself
        {nearBy(2), nearBy(3), 4, 3, -1, -1}, // up and left
        {nearBy(2), nearBy(3), 4, 3, 6, 5},   // clear of itself
        {nearBy(1), nearBy(1), 5, 5, -3, 0},  // past the left edge: two columns lost
        {farBy(-4), farBy(-3), 4, 3, 2, 2},   // past the bottom right corner
        {nearBy(0), nearBy(0), 3, 3, 0, 0},   // not moved at all
        {nearBy(2), nearBy(2), 3, 3, 100, 0}, // off the size altogether
    };
    for (const int side : grid::kDrawnSides)
        for (const Case& k : cases) {
            CellPicture p(side, 71);
            const int n = side;
            const CellRange from{k.column.in(n), k.row.in(n), k.columns, k.rows};
            const CellRange moved = tools::moveCells(p.image1, p.layout, from, k.dc, k.dr, kClear);
            std::vector<Color> expected = p.colours;
            // Clears the whole source before any cell is put down. In a single pass, moving one
            // cell right would put column 2 on column 3 and then clear it again.
            for (int r = from.row; r < from.row + from.rows; ++r)
                for (int c = from.column; c < from.column + from.columns; ++c)
                    expected[std::size_t(r * n + c)] = kClear;
            for (int r = from.row; r < from.row + from.rows; ++r)
                for (int c = from.column; c < from.column + from.columns; ++c) {
                    const int tc = c + k.dc, tr = r + k.dr;
                    // A cell that lands off the size is dropped, while the place it left stays
                    // cleared.
                    if (tc >= 0 && tr >= 0 && tc < n && tr < n)
                        expected[std::size_t(tr * n + tc)] = p.at(c, r);
                }
            SCOPED_TRACE(::testing::Message()
                         << side << " " << from << " by " << k.dc << "," << k.dr);
            // For the move by 0,0 the two passes cancel out, so the picture must be unchanged.
            EXPECT_TRUE(picturesMatch(p.image1, p.layout, expected, p.before));
            // The returned range is where the block landed, cut to the size, and not the range it
            // came from.
            EXPECT_EQ(moved,
                      partOnTheSize({from.column + k.dc, from.row + k.dr, k.columns, k.rows}, n));
            EXPECT_EQ(p.image1.brushColor(), surface::clFuchsia);
        }
}
