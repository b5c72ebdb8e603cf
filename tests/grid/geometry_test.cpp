/*
 * Checks the grid of 32 × 32 cells on a 256 × 256 raster: its rectangle tables, the way from a
 * pixel to its cell, and the drawing. Right and bottom edges are exclusive, so cell 0 at {1, 1, 8,
 * 8} has 7 × 7 pixels between the lines at 0 and 8. The drawing tests work out each expected pixel
 * from x % 8 and y % 8, independently of the tables.
 */
#include "grid/geometry.h"
#include "surface/raster.h"

#include <gtest/gtest.h>

using namespace grid;
using surface::Raster;

TEST(Grid, TellingRowsOfTheTables) {
    struct Row {
        int n;
        Rect cell, ovr;
    };
    // Cells count along the rows, so 32 starts the second row, 8 pixels lower. The overlay block
    // is 8 × 8: it takes in the line left of the cell and the one below it.
    const Row rows[] = {
        {0, {1, 1, 8, 8}, {0, 1, 8, 9}},
        {1, {9, 1, 16, 8}, {8, 1, 16, 9}},
        {31, {249, 1, 256, 8}, {248, 1, 256, 9}},
        {32, {1, 9, 8, 16}, {0, 9, 8, 17}},
        {1023, {249, 249, 256, 256}, {248, 249, 256, 257}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CellRect()[r.n], r.cell) << r.n;
        EXPECT_EQ(OvrRect()[r.n], r.ovr) << r.n;
    }
}

TEST(Grid, PixelToCell) {
    struct Case {
        int x, y, n;
    };
    for (Case c : {Case{0, 0, 0},
                   {7, 7, 0},
                   {8, 0, 1},
                   {0, 8, 32},
                   {255, 255, 1023},
                   {-1, 0, 0},
                   {-7, 3, 0}})
        EXPECT_EQ(cellIndex(c.x, c.y), c.n) << c.x << "," << c.y;
}

TEST(Grid, SnapTruncatesTowardZero) {
    struct Case {
        int v, snapped;
    };
    // The same as v / 8 * 8 + 4 in integer division: 255 gives 31 * 8 + 4 = 252, -7 gives 0 + 4
    // and -8 gives -8 + 4.
    for (Case c : {Case{0, 4},
                   {7, 4},
                   {8, 12},
                   {255, 252},
                   {256, 260},
                   {-1, 4},
                   {-7, 4},
                   {-8, -4},
                   {-15, -4}})
        EXPECT_EQ(snap(c.v), c.snapped) << c.v;
}

TEST(Grid, DrawGridOnWhite) {
    Raster r(256, 256);
    DrawGrid(r);
    EXPECT_EQ(r.pixel(255, 255), surface::clWhite);
    EXPECT_EQ(r.pixel(248, 3), surface::clBlack);
    EXPECT_EQ(r.brushColor(), surface::clBlack);
    int black = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool line = x % 8 == 0 || y % 8 == 0;
            black += r.pixel(x, y) == surface::clBlack;
            ASSERT_EQ(r.pixel(x, y), line ? surface::clBlack : surface::clWhite) << x << "," << y;
        }
    // All pixels less 49 for each of the 1024 cells: 65536 - 50176 = 15360.
    EXPECT_EQ(black, 256 * 256 - 1024 * 49);
}

TEST(Grid, FillingEveryCellRectLeavesOnlyTheGridLines) {
    Raster r(256, 256);
    DrawGrid(r);
    r.setBrushColor(surface::clRed);
    for (int n = 0; n < kCellCount; ++n)
        fillCell(r, n);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(r.pixel(x, y), x % 8 == 0 || y % 8 == 0 ? surface::clBlack : surface::clRed);
}

TEST(Grid, OvrRectsTileTheOverlayBelowItsTopRow) {
    // One pixel larger than the grid each way, because the lowest blocks end at 257; column 256
    // and row 0 must stay white.
    Raster r(257, 257);
    r.setBrushColor(surface::clSilver);
    for (const Rect& b : OvrRect())
        r.fillRect(b.left, b.top, b.right, b.bottom);
    for (int y = 0; y < 257; ++y)
        for (int x = 0; x < 257; ++x)
            ASSERT_EQ(r.pixel(x, y), x <= 255 && y >= 1 ? surface::clSilver : surface::clWhite)
                << x << "," << y;
}
