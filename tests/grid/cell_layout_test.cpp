#include "grid/cell_layout.h"
#include "surface/raster.h"

#include <gtest/gtest.h>

using namespace grid;
using surface::Raster;

namespace {

// One row per drawable side: its layout and where its cells lie on the raster.
struct Side {
    int side;
    CellLayout layout;
    Rect firstCell, lastCell;   // CellRect of cell 0 and of the last cell
    Rect firstBlock, lastBlock; // OvrRect of the same cells
};

const Side kSides[] = {
    {16, {16, 16, 0}, {1, 1, 16, 16}, {241, 241, 256, 256}, {0, 1, 16, 17}, {240, 241, 256, 257}},
    {24, {24, 10, 8}, {9, 9, 18, 18}, {239, 239, 248, 248}, {8, 9, 18, 19}, {238, 239, 248, 249}},
    {32, {32, 8, 0}, {1, 1, 8, 8}, {249, 249, 256, 256}, {0, 1, 8, 9}, {248, 249, 256, 257}},
    {48, {48, 5, 8}, {9, 9, 13, 13}, {244, 244, 248, 248}, {8, 9, 13, 14}, {243, 244, 248, 249}},
};

} // namespace

TEST(CellLayout, TablesOfEverySide) {
    for (const Side& s : kSides) {
        ASSERT_EQ(layoutOfSide(s.side), s.layout) << s.side;
        const auto cells = cellRects(s.layout);
        const auto blocks = ovrRects(s.layout);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(s.side * s.side));
        ASSERT_EQ(blocks.size(), cells.size());
        EXPECT_EQ(cells.front(), s.firstCell) << s.side;
        EXPECT_EQ(cells.back(), s.lastCell) << s.side;
        EXPECT_EQ(blocks.front(), s.firstBlock) << s.side;
        EXPECT_EQ(blocks.back(), s.lastBlock) << s.side;
        // Cell-index order: the second cell is one pitch to the right, the next row one below.
        EXPECT_EQ(cells[1].left, s.firstCell.left + s.layout.pitch);
        EXPECT_EQ(cells[static_cast<std::size_t>(s.side)].top, s.firstCell.top + s.layout.pitch);
    }
    EXPECT_EQ(layoutOfSide(64), std::nullopt);
    EXPECT_EQ(layoutOfSide(0), std::nullopt);
}

TEST(CellLayout, ThePixelsOfACell) {
    // A press on a grid line or the last pixel of a cell's inside belongs to that cell; the
    // frame around the smaller grids is no cell's.
    struct Case {
        int side, x, y, index;
        bool covered;
    };
    for (const Case c : {Case{16, 0, 0, 0, true},
                         {16, 15, 15, 0, true},
                         {16, 16, 0, 1, true},
                         {16, 255, 255, 255, true},
                         {24, 8, 8, 0, true},
                         {24, 17, 17, 0, true},
                         {24, 18, 8, 1, true},
                         {24, 247, 247, 575, true},
                         {24, 248, 100, 24 * 9 + 24, false},
                         {24, 7, 100, 24 * 9, false},
                         {48, 12, 12, 0, true},
                         {48, 13, 8, 1, true},
                         {48, 247, 247, 2303, true},
                         {48, 248, 248, 48 * 48 + 48, false},
                         {32, 255, 255, 1023, true}}) {
        const CellLayout l = *layoutOfSide(c.side);
        EXPECT_EQ(l.cellIndex(c.x, c.y), c.index) << c.side << ": " << c.x << "," << c.y;
        EXPECT_EQ(l.covers(c.x, c.y), c.covered) << c.side << ": " << c.x << "," << c.y;
    }
}

TEST(CellLayout, TheIconLayoutIsTheGridsOwn) {
    for (int v : {-15, -8, -7, -1, 0, 7, 8, 255, 256}) {
        EXPECT_EQ(kIconLayout.snap(v), snap(v)) << v;
        EXPECT_EQ(kIconLayout.cellOf(v), cellOf(v)) << v;
    }
    Raster a(256, 256), b(256, 256);
    DrawGrid(a);
    drawGridOf(b, kIconLayout);
    EXPECT_EQ(a.image(), b.image());
}

TEST(CellLayout, GridLinesAndFrameOfEverySide) {
    for (const Side& s : kSides) {
        Raster r(256, 256);
        drawGridOf(r, s.layout);
        EXPECT_EQ(r.brushColor(), surface::clBlack);
        // Filling every cell leaves exactly the lines and the frame.
        r.setBrushColor(surface::clRed);
        std::vector<int> all(static_cast<std::size_t>(s.layout.cellCount()));
        for (std::size_t n = 0; n < all.size(); ++n)
            all[n] = static_cast<int>(n);
        fillCellsOf(r, s.layout, all);
        int red = 0, black = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const surface::Color c = r.pixel(x, y);
                red += c == surface::clRed;
                black += c == surface::clBlack;
            }
        const int inside = s.layout.pitch - 1;
        EXPECT_EQ(red, s.layout.cellCount() * inside * inside) << s.side;
        const int lines = s.layout.closed() ? s.layout.cells + 1 : s.layout.cells;
        const int length = s.layout.closed() ? s.layout.span() + 1 : s.layout.span();
        EXPECT_EQ(black, 2 * lines * length - lines * lines) << s.side;
        // Outside the cells the frame is grey; the 16 x 16 fills the raster as the 32 x 32 does.
        EXPECT_EQ(r.pixel(0, 0) == surface::clGray, s.layout.origin > 0) << s.side;
        EXPECT_EQ(r.pixel(255, 255) == surface::clGray, s.layout.closed()) << s.side;
    }
}

TEST(CellLayout, CellColoursReadEveryCentre) {
    for (const Side& s : kSides) {
        Raster r(256, 256);
        drawGridOf(r, s.layout);
        const int last = s.layout.cellCount() - 1;
        r.setBrushColor(surface::clBlue);
        fillCellOf(r, s.layout, last);
        fillCellOf(r, s.layout, last + 1); // beyond the cells: nothing
        fillCellOf(r, s.layout, -1);
        const QImage picture = cellsPicture(r, s.layout);
        ASSERT_EQ(picture.size(), QSize(s.side, s.side));
        EXPECT_EQ(picture.pixel(s.side - 1, s.side - 1), surface::toQRgb(surface::clBlue));
        EXPECT_EQ(picture.pixel(0, 0), surface::toQRgb(surface::clWhite));
        EXPECT_EQ(cellColoursOf(r, s.layout)[static_cast<std::size_t>(last)], surface::clBlue);
    }
}
