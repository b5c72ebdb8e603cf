// A block of cells floating over the others in every size: moved over cells and on, it gives them
// back; past an edge and back, it comes back whole; clipped, only what stays inside floats on;
// any other write to the picture puts it down.
#include "cell_picture.h"
#include "tools/floating_cells.h"

using surface::Color;
using tools::CellRange;

namespace {

constexpr Color kClear = surface::clTeal;

} // namespace

TEST(FloatingCells, MovedOverCellsAndOnGivesThemBack) {
    for (const int side : grid::kDrawnSides) {
        CellPicture p(side, 91);
        const CellRange from{2, 3, 3, 2};
        tools::FloatingCells f = tools::FloatingCells::lifted(p.image1, p.layout, from, kClear);
        EXPECT_EQ(p.image1.image(), p.before) << "lifting changes nothing yet";
        EXPECT_TRUE(f.stillPlacedIn(p.image1));
        // Over (4, 3) .. (6, 4), then on to (8, 3) .. (10, 4): the first place's cells return.
        EXPECT_EQ(f.place(p.image1, p.layout, 4, 3), (CellRange{4, 3, 3, 2}));
        EXPECT_EQ(f.place(p.image1, p.layout, 8, 3), (CellRange{8, 3, 3, 2}));
        std::vector<Color> expected = p.colours;
        for (int r = 3; r < 5; ++r)
            for (int c = 2; c < 5; ++c)
                expected[std::size_t(r * side + c)] = kClear;
        for (int r = 3; r < 5; ++r)
            for (int c = 8; c < 11; ++c)
                expected[std::size_t(r * side + c)] = p.at(c - 6, r);
        EXPECT_TRUE(picturesMatch(p.image1, p.layout, expected, p.before)) << side;
        EXPECT_TRUE(f.stillPlacedIn(p.image1));
        // Past the left edge and back: it comes back whole while it floats.
        EXPECT_EQ(f.place(p.image1, p.layout, -2, 3), (CellRange{0, 3, 1, 2}));
        EXPECT_EQ(f.place(p.image1, p.layout, 8, 3), (CellRange{8, 3, 3, 2}));
        EXPECT_TRUE(picturesMatch(p.image1, p.layout, expected, p.before)) << side;
        // Clipped past the bottom right corner, only what stays inside floats on.
        EXPECT_EQ(f.place(p.image1, p.layout, side - 1, side - 1),
                  (CellRange{side - 1, side - 1, 1, 1}));
        f.clipToSize(p.image1, p.layout);
        EXPECT_EQ(f.content().size(), QSize(1, 1));
        EXPECT_EQ(f.place(p.image1, p.layout, 0, 0), (CellRange{0, 0, 1, 1}));
        EXPECT_EQ(p.image1.pixel(p.layout.centreOf(0), p.layout.centreOf(0)), p.at(2, 3));
        EXPECT_EQ(p.image1.pixel(p.layout.centreOf(side - 1), p.layout.centreOf(side - 1)),
                  p.at(side - 1, side - 1));
        // Another write puts it down.
        p.image1.setBrushColor(surface::clRed);
        grid::fillCellOf(p.image1, p.layout, 5);
        EXPECT_FALSE(f.stillPlacedIn(p.image1));
    }
}

TEST(FloatingCells, APastedBlockLeavesTheCellsItCoveredAsTheyWere) {
    for (const int side : grid::kDrawnSides) {
        CellPicture p(side, 93);
        QImage block(2, 2, QImage::Format_ARGB32);
        block.fill(QColor(0, 0, 255));
        tools::FloatingCells f = tools::FloatingCells::over(p.image1, p.layout, block);
        EXPECT_FALSE(f.stillPlacedIn(p.image1)) << "not placed yet";
        f.place(p.image1, p.layout, 1, 1);
        EXPECT_EQ(p.image1.pixel(p.layout.centreOf(2), p.layout.centreOf(2)), surface::clBlue);
        f.place(p.image1, p.layout, 5, 5);
        EXPECT_TRUE(picturesMatch(
            p.image1, p.layout,
            [&] {
                std::vector<Color> e = p.colours;
                for (int r = 5; r < 7; ++r)
                    for (int c = 5; c < 7; ++c)
                        e[std::size_t(r * side + c)] = surface::clBlue;
                return e;
            }(),
            p.before))
            << side;
    }
}
