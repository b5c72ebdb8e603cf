// Ranges of whole cells: the whole size, two corners in either order, and clipping to the size at
// every edge, worked out cell by cell here.
#include "cell_picture.h"
#include "tools/cell_range.h"

#include <climits>

using tools::CellRange;

TEST(CellRange, WholeSizeAndCorners) {
    for (const int side : grid::kDrawnSides) {
        const grid::CellLayout layout = *grid::layoutOfSide(side);
        EXPECT_EQ(tools::wholeRange(layout), (CellRange{0, 0, side, side}));
    }
    EXPECT_EQ(tools::rangeSpanning(2, 3, 5, 4), (CellRange{2, 3, 4, 2}));
    EXPECT_EQ(tools::rangeSpanning(5, 4, 2, 3), (CellRange{2, 3, 4, 2}));
    EXPECT_EQ(tools::rangeSpanning(5, 3, 2, 4), (CellRange{2, 3, 4, 2}));
    EXPECT_EQ(tools::rangeSpanning(7, 7, 7, 7), (CellRange{7, 7, 1, 1}));
    const CellRange r{2, 3, 4, 2};
    EXPECT_TRUE(r.contains(2, 3) && r.contains(5, 4));
    EXPECT_FALSE(r.contains(1, 3) || r.contains(6, 3) || r.contains(2, 2) || r.contains(2, 5));
    EXPECT_FALSE((CellRange{2, 3, 0, 2}).contains(2, 3));
}

TEST(CellRange, ClipsToTheSizeAtEveryEdge) {
    struct Case {
        Place column, row;
        int columns, rows;
    };
    const Case cases[] = {
        {nearBy(2), nearBy(3), 4, 5},     // inside
        {nearBy(-3), nearBy(3), 5, 2},    // past the left edge
        {farBy(-2), nearBy(3), 5, 2},     // past the right edge
        {nearBy(1), nearBy(-4), 3, 6},    // past the top
        {nearBy(1), farBy(-1), 3, 6},     // past the bottom
        {nearBy(-5), nearBy(-5), 3, 3},   // off to the top left
        {farBy(0), nearBy(0), 2, 2},      // just off the right
        {nearBy(0), farBy(0), 2, 2},      // just off the bottom
        {nearBy(-1), nearBy(-1), 70, 70}, // over all of it
        {nearBy(3), nearBy(3), 0, 4},     // empty
        {nearBy(3), nearBy(3), 4, -2},    // empty
    };
    for (const int side : grid::kDrawnSides) {
        const grid::CellLayout layout = *grid::layoutOfSide(side);
        for (const Case& k : cases) {
            const CellRange given{k.column.in(side), k.row.in(side), k.columns, k.rows};
            EXPECT_EQ(tools::clipRange(given, layout), partOnTheSize(given, side))
                << side << " " << given;
        }
        // Ranges dragged as far as an int goes.
        EXPECT_EQ(tools::clipRange({INT_MAX - 1, 0, INT_MAX, 3}, layout), CellRange{});
        EXPECT_EQ(tools::clipRange({INT_MIN, 2, INT_MAX, 3}, layout), CellRange{});
        EXPECT_EQ(tools::clipRange({-5, 2, INT_MAX, 3}, layout), (CellRange{0, 2, side, 3}));
    }
}
