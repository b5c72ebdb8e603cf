// Flips and quarter turns of the whole size and of ranges, in every size the grid draws: the
// cells' colours worked out here by index arithmetic and by turning a matrix of them, every pixel
// off the cells and outside the range left as it was.
#include "cell_picture.h"
#include "tools/flip_rotate.h"

#include <algorithm>
#include <functional>

using surface::Color;
using tools::CellRange;

namespace {

enum class Op { FlipH, FlipV, Clockwise, CounterClockwise };

CellRange apply(Op op, surface::Raster& image1, const grid::CellLayout& layout,
                const CellRange& range, Color clear) {
    switch (op) {
    case Op::FlipH:
        tools::flipHorizontally(image1, layout, range);
        return {};
    case Op::FlipV:
        tools::flipVertically(image1, layout, range);
        return {};
    case Op::Clockwise:
        return tools::rotateClockwise(image1, layout, range, clear);
    case Op::CounterClockwise:
        return tools::rotateCounterClockwise(image1, layout, range, clear);
    }
    return {};
}

void applyWhole(Op op, surface::Raster& image1, const grid::CellLayout& layout) {
    switch (op) {
    case Op::FlipH:
        tools::flipHorizontally(image1, layout);
        break;
    case Op::FlipV:
        tools::flipVertically(image1, layout);
        break;
    case Op::Clockwise:
        tools::rotateClockwise(image1, layout);
        break;
    case Op::CounterClockwise:
        tools::rotateCounterClockwise(image1, layout);
        break;
    }
}

using Matrix = std::vector<std::vector<Color>>; // rows of colours

Matrix transposed(const Matrix& m) {
    Matrix t(m[0].size(), std::vector<Color>(m.size()));
    for (std::size_t j = 0; j < m.size(); ++j)
        for (std::size_t i = 0; i < m[j].size(); ++i)
            t[i][j] = m[j][i];
    return t;
}

// A matrix as the operation leaves it, rows top to bottom: a clockwise turn is the transpose
// with each row reversed, a counter-clockwise one the transpose upside down.
Matrix operated(Op op, Matrix m) {
    switch (op) {
    case Op::FlipH:
        for (auto& row : m)
            std::reverse(row.begin(), row.end());
        break;
    case Op::FlipV:
        std::reverse(m.begin(), m.end());
        break;
    case Op::Clockwise:
        m = transposed(m);
        for (auto& row : m)
            std::reverse(row.begin(), row.end());
        break;
    case Op::CounterClockwise:
        m = transposed(m);
        std::reverse(m.begin(), m.end());
        break;
    }
    return m;
}

constexpr Color kClear = surface::clTeal;

} // namespace

TEST(FlipRotate, WholeSizeIsThePermutationOfItsCells) {
    // Where each cell's colour comes from, for a size of n cells.
    struct Case {
        Op op;
        std::function<std::pair<int, int>(int c, int r, int n)> source;
    };
    const Case cases[] = {
        {Op::FlipH,
         [](int c, int r, int n) {
             return std::pair{n - 1 - c, r};
         }},
        {Op::FlipV,
         [](int c, int r, int n) {
             return std::pair{c, n - 1 - r};
         }},
        // Clockwise: the left column, read upwards, becomes the top row.
        {Op::Clockwise,
         [](int c, int r, int n) {
             return std::pair{r, n - 1 - c};
         }},
        {Op::CounterClockwise,
         [](int c, int r, int n) {
             return std::pair{n - 1 - r, c};
         }},
    };
    for (const int side : grid::kDrawnSides)
        for (const Case& k : cases) {
            CellPicture p(side, 7u * unsigned(side));
            applyWhole(k.op, p.image1, p.layout);
            std::vector<Color> expected(p.colours.size());
            for (int r = 0; r < p.cells(); ++r)
                for (int c = 0; c < p.cells(); ++c) {
                    const auto [sc, sr] = k.source(c, r, p.cells());
                    expected[std::size_t(r * p.cells() + c)] = p.at(sc, sr);
                }
            EXPECT_TRUE(picturesMatch(p.image1, p.layout, expected, p.before))
                << side << " op " << int(k.op);
            EXPECT_EQ(p.image1.brushColor(), surface::clFuchsia);
        }
}

TEST(FlipRotate, RoundTripsGiveThePictureBackPixelForPixel) {
    // The whole size (the empty entry), and ranges that turn inside the size: square ones, and
    // ones of odd and even sides that are not. A range that is not square paints its turned self
    // over the cells beside it, and turning back clears them: all else comes back.
    const CellRange ranges[] = {{0, 0, 0, 0}, {4, 4, 2, 2}, {2, 1, 5, 5}, {3, 2, 3, 5},
                                {2, 3, 4, 6}, {5, 4, 3, 4}, {1, 6, 7, 1}};
    for (const int side : grid::kDrawnSides)
        for (const CellRange& given : ranges) {
            CellPicture p(side, 11u + unsigned(side));
            const bool whole = given.empty();
            const CellRange range = whole ? tools::wholeRange(p.layout) : given;
            SCOPED_TRACE(::testing::Message() << side << " range " << range);
            for (const Op op : {Op::FlipH, Op::FlipV}) {
                apply(op, p.image1, p.layout, range, kClear);
                // A flip across a single column or row changes nothing.
                if ((op == Op::FlipH ? range.columns : range.rows) > 1) {
                    ASSERT_NE(p.image1.image(), p.before);
                }
                apply(op, p.image1, p.layout, range, kClear);
                ASSERT_EQ(p.image1.image(), p.before);
            }
            // What the turned range covers beside the range itself ends cleared.
            const CellRange turned = tools::rotateClockwise(p.image1, p.layout, range, kClear);
            std::vector<Color> expected = p.colours;
            for (int r = turned.row; r < turned.row + turned.rows; ++r)
                for (int c = turned.column; c < turned.column + turned.columns; ++c)
                    if (!range.contains(c, r))
                        expected[std::size_t(r * p.cells() + c)] = kClear;
            CellRange at = turned;
            for (int k = 1; k < 4; ++k)
                at = apply(Op::Clockwise, p.image1, p.layout, at, kClear);
            EXPECT_EQ(at, range);
            ASSERT_TRUE(picturesMatch(p.image1, p.layout, expected, p.before));
            for (const auto& [there, back] : {std::pair{Op::Clockwise, Op::CounterClockwise},
                                              std::pair{Op::CounterClockwise, Op::Clockwise}}) {
                at = apply(there, p.image1, p.layout, range, kClear);
                EXPECT_NE(p.image1.image(), p.before);
                EXPECT_EQ(apply(back, p.image1, p.layout, at, kClear), range);
                ASSERT_TRUE(picturesMatch(p.image1, p.layout, expected, p.before));
            }
            if (range.columns == range.rows) {
                ASSERT_EQ(p.image1.image(), p.before);
            }
            if (whole) {
                applyWhole(Op::Clockwise, p.image1, p.layout);
                applyWhole(Op::CounterClockwise, p.image1, p.layout);
                ASSERT_EQ(p.image1.image(), p.before);
            }
        }
}

TEST(FlipRotate, RangesTurnAboutTheirCentreCellAndClipAtEveryEdge) {
    // `turned` is where the range's content goes before clipping, worked out by hand from the
    // centre cell (column + (columns - 1) / 2, row + (rows - 1) / 2).
    struct Case {
        Op op;
        Place column, row;
        int columns, rows;
        Place turnedColumn, turnedRow;
    };
    const Case cases[] = {
        // 3 x 5 at the left edge, centre (1, 6): 5 x 3 from (-1, 5), its left column lost.
        {Op::Clockwise, nearBy(0), nearBy(4), 3, 5, nearBy(-1), nearBy(5)},
        {Op::CounterClockwise, nearBy(0), nearBy(4), 3, 5, nearBy(-1), nearBy(5)},
        // 4 x 6 at the right edge, centre (n - 3, 5): 6 x 4 from (n - 5, 4), one column past n.
        {Op::Clockwise, farBy(-4), nearBy(3), 4, 6, farBy(-5), nearBy(4)},
        {Op::CounterClockwise, farBy(-4), nearBy(3), 4, 6, farBy(-5), nearBy(4)},
        // 6 x 4 at the top, centre (7, 1): 4 x 6 from (6, -1).
        {Op::CounterClockwise, nearBy(5), nearBy(0), 6, 4, nearBy(6), nearBy(-1)},
        {Op::Clockwise, nearBy(5), nearBy(0), 6, 4, nearBy(6), nearBy(-1)},
        // 5 x 3 at the bottom, centre (4, n - 2): 3 x 5 from (3, n - 4), one row past n.
        {Op::Clockwise, nearBy(2), farBy(-3), 5, 3, nearBy(3), farBy(-4)},
        // 4 x 6 in the top left corner, centre (1, 2): 6 x 4 from (-1, 1).
        {Op::Clockwise, nearBy(0), nearBy(0), 4, 6, nearBy(-1), nearBy(1)},
        // 3 x 4 inside, sides of both parities, centre (6, 7): 4 x 3 from (5, 6).
        {Op::Clockwise, nearBy(5), nearBy(6), 3, 4, nearBy(5), nearBy(6)},
        // Ranges given past the edges are clipped first: 5 x 3 from (-2, 1) is 3 x 3 from (0, 1).
        {Op::Clockwise, nearBy(-2), nearBy(1), 5, 3, nearBy(0), nearBy(1)},
        {Op::FlipH, farBy(-3), nearBy(2), 5, 4, farBy(-3), nearBy(2)},
        {Op::FlipV, nearBy(1), nearBy(-2), 4, 5, nearBy(1), nearBy(0)},
        {Op::FlipH, nearBy(2), nearBy(3), 4, 5, nearBy(2), nearBy(3)},
        {Op::FlipV, nearBy(2), nearBy(3), 3, 5, nearBy(2), nearBy(3)},
    };
    for (const int side : grid::kDrawnSides)
        for (const Case& k : cases) {
            CellPicture p(side, 3u * unsigned(side) + unsigned(k.columns));
            const int n = p.cells();
            const CellRange given{k.column.in(n), k.row.in(n), k.columns, k.rows};
            const CellRange from = partOnTheSize(given, n);
            const bool quarter = k.op == Op::Clockwise || k.op == Op::CounterClockwise;
            const CellRange turned{k.turnedColumn.in(n), k.turnedRow.in(n),
                                   quarter ? from.rows : from.columns,
                                   quarter ? from.columns : from.rows};
            SCOPED_TRACE(::testing::Message() << side << " op " << int(k.op) << " range " << given
                                              << " turned " << turned);
            Matrix m(std::size_t(from.rows), std::vector<Color>(std::size_t(from.columns)));
            for (int j = 0; j < from.rows; ++j)
                for (int i = 0; i < from.columns; ++i)
                    m[j][i] = p.at(from.column + i, from.row + j);
            const Matrix after = operated(k.op, m);
            std::vector<Color> expected = p.colours;
            for (int r = from.row; r < from.row + from.rows; ++r)
                for (int c = from.column; c < from.column + from.columns; ++c)
                    expected[std::size_t(r * n + c)] = kClear;
            for (int j = 0; j < turned.rows; ++j)
                for (int i = 0; i < turned.columns; ++i) {
                    const int c = turned.column + i, r = turned.row + j;
                    if (c >= 0 && r >= 0 && c < n && r < n)
                        expected[std::size_t(r * n + c)] = after[j][i];
                }
            const CellRange result = apply(k.op, p.image1, p.layout, given, kClear);
            EXPECT_TRUE(picturesMatch(p.image1, p.layout, expected, p.before));
            if (quarter) {
                EXPECT_EQ(result, partOnTheSize(turned, n));
            }
            EXPECT_EQ(p.image1.brushColor(), surface::clFuchsia);
        }
}

TEST(FlipRotate, RangesOffTheSizeAndRastersWithoutAPictureAreLeftAlone) {
    for (const int side : grid::kDrawnSides) {
        CellPicture p(side, 5);
        const int n = p.cells();
        for (const CellRange& off :
             {CellRange{n, 0, 3, 3}, CellRange{-3, 2, 3, 3}, CellRange{2, n, 3, 2},
              CellRange{2, -4, 2, 4}, CellRange{2, 2, 0, 3}}) {
            for (const Op op : {Op::FlipH, Op::FlipV, Op::Clockwise, Op::CounterClockwise})
                EXPECT_EQ(apply(op, p.image1, p.layout, off, kClear), CellRange{});
            EXPECT_EQ(p.image1.image(), p.before) << side << " " << off;
        }
        surface::Raster none(grid::kSize, grid::kSize);
        EXPECT_EQ(tools::rotateClockwise(none, p.layout, {0, 0, 2, 4}, kClear),
                  (CellRange{0, 1, 3, 2}));
        tools::flipHorizontally(none, p.layout);
        EXPECT_TRUE(none.isEmpty());
    }
}
