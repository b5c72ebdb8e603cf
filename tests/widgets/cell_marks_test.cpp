// The selection's frame and the mirror axis as the grid shows them, on every drawn size at the
// scale the test runs at (1, and 2 beside it): over the grid lines around the cells, never in the
// raster; several decorations drawn one over the other.
#include "grid/cell_layout.h"
#include "widgets/cell_marks.h"
#include "widgets/image_view.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using widgets::TImage;

struct Grid {
    QWidget window;
    TImage grid{&window, QRect(0, 0, 256, 256)};
    explicit Grid(const grid::CellLayout& layout) {
        grid.setScaling(TImage::Scaling::Grid);
        grid.setCellLayout(layout);
        grid::drawGridOf(grid.raster(), layout);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    int scale() const { return qRound(grid.devicePixelRatioF()); }
};

} // namespace

TEST(CellMarks, TheSelectionsFrameLiesOnTheGridLinesAroundItsCells) {
    for (const int side : grid::kDrawnSides) {
        const grid::CellLayout l = *grid::layoutOfSide(side);
        Grid g(l);
        const QImage raster = g.grid.raster().image().copy();
        widgets::SelectionFrame frame;
        widgets::MirrorAxis axis;
        g.grid.addDecoration(&axis);
        g.grid.addDecoration(&frame);
        EXPECT_FALSE(frame.isShown());
        frame.setSelection(tools::CellRange{2, 3, 4, 2}, l);
        EXPECT_TRUE(frame.isShown());
        const QImage shown = g.grid.grab().toImage();
        const int s = g.scale();
        // The frame's first dash is white over the grid line left of and above the first cell;
        // the cells inside keep their white, the grid lines beyond the frame their black.
        const auto at = [&](int x, int y) { return shown.pixel(x * s, y * s); };
        EXPECT_EQ(at(l.lineOf(2), l.lineOf(3)), qRgb(255, 255, 255)) << side;
        EXPECT_EQ(at(l.centreOf(3), l.centreOf(3)), qRgb(255, 255, 255)) << side;
        EXPECT_EQ(at(l.lineOf(7), l.centreOf(3)), qRgb(0, 0, 0)) << side;
        // Each edge begins with a white dash: the right one's and the bottom one's where only
        // they lie, on the grid line after the last cell.
        EXPECT_EQ(at(l.lineOf(6), l.lineOf(3) + 1), qRgb(255, 255, 255)) << side;
        EXPECT_EQ(at(l.lineOf(2) + 1, l.lineOf(5)), qRgb(255, 255, 255)) << side;
        EXPECT_EQ(at(l.lineOf(2), l.lineOf(3) + 1), qRgb(255, 255, 255)) << side;
        // Somewhere along its edges both colours show.
        bool black = false, white = false;
        for (int x = l.lineOf(2); x <= l.lineOf(6); ++x) {
            black |= at(x, l.lineOf(3)) == qRgb(0, 0, 0);
            white |= at(x, l.lineOf(3)) == qRgb(255, 255, 255);
        }
        EXPECT_TRUE(black && white) << side;
        EXPECT_EQ(g.grid.raster().image(), raster) << "never drawn into the raster";

        // The axis: red on the grid line between the two middle columns, over every row.
        axis.setShown(true, l);
        const QImage mirrored = g.grid.grab().toImage();
        const int middle = l.lineOf(side / 2) * s;
        EXPECT_EQ(mirrored.pixel(middle, l.centreOf(0) * s), qRgb(255, 0, 0)) << side;
        EXPECT_EQ(mirrored.pixel(middle, l.centreOf(side - 1) * s), qRgb(255, 0, 0)) << side;
        EXPECT_EQ(mirrored.pixel(middle + s, l.centreOf(0) * s), qRgb(255, 255, 255)) << side;
        EXPECT_EQ(mirrored.pixel(middle - 1, l.centreOf(0) * s), qRgb(255, 255, 255)) << side;
        EXPECT_EQ(g.grid.raster().image(), raster);
        frame.setSelection(std::nullopt, l);
        axis.setShown(false, l);
        EXPECT_EQ(g.grid.grab().toImage().pixel(l.lineOf(2) * s, l.lineOf(3) * s), qRgb(0, 0, 0));
    }
}
