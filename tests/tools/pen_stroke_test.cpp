// A pen stroke leaves no cell out however far the pointer jumps, paints what it always painted
// when it moves slowly, and starts anew where it comes back onto the cells.
#include "grid/cell_layout.h"
#include "tools/pen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using grid::CellLayout;
using surface::Color;
using surface::Raster;

namespace {

using Cells = std::set<std::pair<int, int>>;

struct Stroke {
    CellLayout layout;
    Raster image1{grid::kSize, grid::kSize};
    tools::PenStroke pen;

    explicit Stroke(int side) : layout(*grid::layoutOfSide(side)) {
        grid::drawGridOf(image1, layout);
        image1.setBrushColor(surface::clRed);
    }
    int at(int cell) const { return layout.centreOf(cell); }
    Cells painted() const {
        Cells cells;
        for (int r = 0; r < layout.cells; ++r)
            for (int c = 0; c < layout.cells; ++c)
                if (image1.pixel(at(c), at(r)) == surface::clRed)
                    cells.insert({c, r});
        return cells;
    }
};

// The cells of the ideal line from one cell to another, one per step along the longer axis, the
// other axis rounded, halfway up (the cases going up or left fall on no halfway step).
Cells idealLine(int c0, int r0, int c1, int r1) {
    Cells cells;
    const int steps = std::max(std::abs(c1 - c0), std::abs(r1 - r0));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0 : double(i) / steps;
        cells.insert({int(std::lround(c0 + t * (c1 - c0))), int(std::lround(r0 + t * (r1 - r0)))});
    }
    return cells;
}

TEST(PenStroke, AFastMovePaintsTheCellsOfTheLineInEverySize) {
    struct Case {
        int c0, r0, c1, r1;
    };
    // Mostly across, mostly down, backwards and up, a step halfway, and one cell.
    const Case cases[] = {{1, 1, 10, 4}, {2, 1, 4, 8}, {12, 14, 3, 11}, {0, 0, 2, 1}, {5, 5, 5, 5}};
    for (int side : grid::kDrawnSides) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << side << ": " << c.c0 << "," << c.r0 << " to " << c.c1 << "," << c.r1);
            Stroke s(side);
            s.pen.press(s.image1, s.at(c.c0), s.at(c.r0), s.layout);
            s.pen.drag(s.image1, s.at(c.c1), s.at(c.r1), s.layout);
            EXPECT_EQ(s.painted(), idealLine(c.c0, c.r0, c.c1, c.r1));
        }
    }
}

// Each position in the cell next to the last: exactly the cells under the positions.
TEST(PenStroke, ASlowStrokePaintsTheCellsUnderItsPositions) {
    for (int side : grid::kDrawnSides) {
        SCOPED_TRACE(side);
        Stroke s(side);
        const std::pair<int, int> path[] = {{3, 3}, {4, 3}, {5, 4}, {5, 5}, {4, 6}, {4, 6}, {3, 5}};
        s.pen.press(s.image1, s.at(path[0].first), s.at(path[0].second), s.layout);
        for (const auto& [c, r] : path)
            s.pen.drag(s.image1, s.at(c) + 1, s.at(r) - 1, s.layout);
        EXPECT_EQ(s.painted(), Cells(std::begin(path), std::end(path)));
    }
}

// Off the cells nothing is painted, and the stroke takes up again where it comes back, with no
// line across the gap.
TEST(PenStroke, AStrokeThatLeavesTheCellsStartsAnewWhereItComesBack) {
    for (int side : grid::kDrawnSides) {
        SCOPED_TRACE(side);
        Stroke s(side);
        const int last = s.layout.cells - 1;
        s.pen.press(s.image1, s.at(1), s.at(2), s.layout);
        // Past the right edge of the cells (the frame of a smaller grid, or off the raster).
        s.pen.drag(s.image1, s.layout.lineOf(s.layout.cells) + 2, s.at(2), s.layout);
        s.pen.drag(s.image1, s.at(last), s.at(6), s.layout);
        EXPECT_EQ(s.painted(), (Cells{{1, 2}, {last, 6}}));
        // Lifted (the window's moves off the raster, or without the left button).
        s.pen.lift();
        s.pen.drag(s.image1, s.at(last), s.at(1), s.layout);
        EXPECT_EQ(s.painted(), (Cells{{1, 2}, {last, 6}, {last, 1}}));
        // A press starts a new line too.
        s.pen.press(s.image1, s.at(0), s.at(last), s.layout);
        EXPECT_EQ(s.painted().size(), 4u);
    }
}

// The line keeps to the grid's cells: its grid lines stay as they are.
TEST(PenStroke, TheLinePaintsInsidesOnly) {
    Stroke s(32);
    const QImage before = s.image1.image().copy();
    s.pen.press(s.image1, s.at(0), s.at(0), s.layout);
    s.pen.drag(s.image1, s.at(31), s.at(31), s.layout);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(s.image1.pixel(i, 8 * (i / 8)), surface::fromQRgb(before.pixel(i, 8 * (i / 8))))
            << i;
    }
    EXPECT_EQ(s.painted().size(), 32u);
}

} // namespace
