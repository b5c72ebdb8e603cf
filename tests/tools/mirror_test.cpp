// Mirrored columns and positions for mirror drawing, in every size: worked out by hand at the
// edges and the middle, and checked to fall in the mirrored cell at the same place everywhere.
#include "cell_picture.h"
#include "tools/mirror.h"
#include "tools/pen.h"

TEST(Mirror, ColumnsAndPositionsByHand) {
    struct Case {
        int side, x, mirroredX;
    };
    const Case cases[] = {
        {32, 0, 248}, {32, 4, 252},  {32, 255, 7},  {32, 100, 156}, // cells of 8 from 0
        {16, 0, 240}, {16, 8, 248},  {16, 255, 15},                 // cells of 16 from 0
        {24, 8, 238}, {24, 13, 243}, {24, 247, 17},                 // cells of 10 from 8
        {24, 7, 257}, {24, 248, -2},                                // off the cells
        {48, 8, 243}, {48, 10, 245}, {48, 247, 12}, {48, 127, 132}, // cells of 5 from 8
    };
    for (const Case& k : cases)
        EXPECT_EQ(tools::mirroredX(*grid::layoutOfSide(k.side), k.x), k.mirroredX)
            << k.side << " at " << k.x;
    struct Column {
        int side, column, mirrored;
    };
    const Column columns[] = {{16, 0, 15}, {16, 7, 8},   {24, 11, 12},
                              {32, 31, 0}, {48, 23, 24}, {48, -1, 48}};
    for (const Column& k : columns)
        EXPECT_EQ(tools::mirroredColumn(*grid::layoutOfSide(k.side), k.column), k.mirrored)
            << k.side << " column " << k.column;
}

TEST(Mirror, EveryPositionLandsAtTheSamePlaceInTheMirroredCell) {
    for (const int side : grid::kDrawnSides) {
        const grid::CellLayout l = *grid::layoutOfSide(side);
        const int y = l.centreOf(3);
        for (int x = -3 * l.pitch; x < grid::kSize + 3 * l.pitch; ++x) {
            const int m = tools::mirroredX(l, x);
            ASSERT_EQ(tools::mirroredX(l, m), x) << side << " at " << x;
            ASSERT_EQ(l.covers(m, y), l.covers(x, y)) << side << " at " << x;
            if (!l.covers(x, y))
                continue;
            const int column = l.cellOf(x);
            ASSERT_EQ(l.cellOf(m), side - 1 - column) << side << " at " << x;
            ASSERT_EQ(m - l.lineOf(l.cellOf(m)), x - l.lineOf(column)) << side << " at " << x;
        }
        // The pen repeated at the mirrored position paints the mirrored cell.
        CellPicture p(side, 41);
        p.image1.setBrushColor(surface::clRed);
        for (const int x : {l.lineOf(0), l.centreOf(2), l.lineOf(side / 2) - 1}) {
            tools::paintCellAt(p.image1, x, y, l);
            tools::paintCellAt(p.image1, tools::mirroredX(l, x), y, l);
        }
        std::vector<surface::Color> expected = p.colours;
        for (const int c : {0, 2, side / 2 - 1})
            for (const int mc : {c, side - 1 - c})
                expected[std::size_t(3 * side + mc)] = surface::clRed;
        EXPECT_TRUE(picturesMatch(p.image1, l, expected, p.before)) << side;
    }
}
