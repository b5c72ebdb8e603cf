/*
 * Plays presses, moves and releases to the drawing tools and checks which grid cells end up in the
 * brush colour. For shapes, the press sets the anchor, moves draw a preview band on the overlay,
 * and the release marks the cells in the image and clears the band. The flood fill does all its
 * work in the press. The Gesture object carries the points from one call to the next, and its end
 * point even from one drag to the next.
 */
#include "grid_fixture.h"
#include "tools/gesture.h"
#include "tools/shapes.h"
#include "tools/shift_state.h"
#include "tools/tool_codes.h"

#include <gtest/gtest.h>

using namespace tools;
using surface::clRed;
using Cells = std::set<std::pair<int, int>>;

namespace {

// A grid with one Gesture that lasts as long as the fixture, so a second drag starts with what the
// first left behind.
struct ShapeFixture : GridFixture {
    Gesture g;
    int pauses = 0;

    ShapeFixture() { image1.setBrushColor(clRed); }

    // A press, moves through the given pointer positions, and a release.
    void drag(int tool, QPoint from, std::initializer_list<QPoint> moves, int shift = ssLeft) {
        // With no moves given this is a plain press and release. The release gets a callback that
        // adds up the requested pauses instead of waiting.
        shapePress(g, ovr, image1, tool, from.x(), from.y());
        for (QPoint p : moves)
            shapeMove(g, ovr, tool, shift, p.x(), p.y());
        shapeRelease(g, ovr, image1, tool, [this](int ms) { pauses += ms; });
    }
    // Slightly off the cell's centre, so the tools have to snap the pointer themselves.
    static QPoint at(int c, int r) { return {grid::centreOf(c) + 1, grid::centreOf(r) - 2}; }
};

// Both corners belong to the box: from (2, 3) to (5, 6) it has 16 cells, or 12 as an outline.
Cells box(int c0, int r0, int c1, int r1, bool outline) {
    Cells cells;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!outline || c == c0 || c == c1 || r == r0 || r == r1)
                cells.insert({c, r});
    return cells;
}

} // namespace

TEST(Shapes, RectanglesMarkTheirBoxInEitherCornerOrder) {
    struct Case {
        int tool;
        QPoint from, to;
        Cells expected;
    };
    const Case cases[] = {
        {kRectSolid, ShapeFixture::at(2, 3), ShapeFixture::at(5, 6), box(2, 3, 5, 6, false)},
        {kRectSolid, ShapeFixture::at(5, 6), ShapeFixture::at(2, 3), box(2, 3, 5, 6, false)},
        {kRectOutline, ShapeFixture::at(2, 3), ShapeFixture::at(5, 6), box(2, 3, 5, 6, true)},
        {kRectOutline, ShapeFixture::at(5, 3), ShapeFixture::at(2, 6), box(2, 3, 5, 6, true)},
    };
    for (const Case& c : cases) {
        ShapeFixture f;
        // The pointer first overshoots to (9, 9) and then comes back. Only the last position may
        // count, and the larger band drawn on the way must be gone from the overlay.
        f.drag(c.tool, c.from, {ShapeFixture::at(9, 9), c.to});
        EXPECT_EQ(f.cellsOf(clRed), c.expected) << "tool " << c.tool;
        EXPECT_EQ(c.expected.size(), c.tool == kRectSolid ? 16u : 12u);
        EXPECT_TRUE(f.overlayClear(true));
        EXPECT_EQ(f.pauses, kCommitPauseMs);
    }
}

TEST(Shapes, PointerBeyondTheGridSnapsOrLosesTheSide) {
    // A rectangle outline from cell (5, 5) to a pointer near or past an edge.
    struct Case {
        const char* name;
        QPoint to;
        int edgeCells; // marked cells in the edge column or row
        bool columnEdge;
        int edgeIndex;
    };
    // Position 100 lies in cell 12 (8 pixels a cell), so a side from cell 5 to 12 marks 8 cells.
    // From -1 to -7 the pointer still snaps to cell 0. At -8 or 256 that side falls outside the
    // grid, and only the two sides running towards the edge still mark a cell there, which gives
    // 2.
    const Case cases[] = {
        {"1 left", {-1, 100}, 8, true, 0},    {"7 left", {-7, 100}, 8, true, 0},
        {"8 left", {-8, 100}, 2, true, 0},    {"1 above", {100, -1}, 8, false, 0},
        {"8 above", {100, -15}, 2, false, 0}, {"last column", {255, 100}, 8, true, 31},
        {"x 256", {256, 100}, 2, true, 31},   {"y 256", {100, 256}, 2, false, 31},
    };
    for (const Case& c : cases) {
        ShapeFixture f;
        f.drag(kRectOutline, ShapeFixture::at(5, 5), {c.to});
        int marked = 0;
        // Walks along the edge column or the edge row, whichever the case names, and counts its
        // red cells.
        for (int i = 0; i < grid::kCells; ++i)
            marked +=
                f.cell(c.columnEdge ? c.edgeIndex : i, c.columnEdge ? i : c.edgeIndex) == clRed;
        EXPECT_EQ(marked, c.edgeCells) << c.name;
        EXPECT_TRUE(f.overlayClear(true)) << c.name;
    }
}

TEST(Shapes, StraightLinesMarkTheirRowOrColumnAndBothEnds) {
    ShapeFixture h;
    h.drag(kLine, ShapeFixture::at(3, 7), {ShapeFixture::at(12, 7)});
    EXPECT_EQ(h.cellsOf(clRed), box(3, 7, 12, 7, false));
    ShapeFixture v;
    v.drag(kLine, ShapeFixture::at(30, 20), {ShapeFixture::at(30, 2)});
    EXPECT_EQ(v.cellsOf(clRed), box(30, 2, 30, 20, false));
    // For slanted lines only the two end cells are fixed; the cells between are left open. The
    // last end equals the start, so a line of no length must still mark its cell.
    for (QPoint end : {QPoint(0, 31), QPoint(17, 4), QPoint(31, 30), QPoint(6, 6)}) {
        ShapeFixture s;
        s.drag(kLine, ShapeFixture::at(6, 6), {ShapeFixture::at(end.x(), end.y())});
        const Cells cells = s.cellsOf(clRed);
        EXPECT_TRUE(cells.count({6, 6})) << end.x() << "," << end.y();
        EXPECT_TRUE(cells.count({end.x(), end.y()})) << end.x() << "," << end.y();
    }
}

TEST(Shapes, EllipsesAreSymmetricInTheirBox) {
    for (int tool : {kEllipseOutline, kEllipseSolid}) {
        ShapeFixture f;
        f.drag(tool, ShapeFixture::at(4, 6), {ShapeFixture::at(20, 27)});
        const Cells cells = f.cellsOf(clRed);
        EXPECT_FALSE(cells.empty());
        for (auto [c, r] : cells) {
            // Mirrored columns add up to 4 + 20 = 24 and mirrored rows to 6 + 27 = 33, so a cell
            // at (4, 16) needs partners at (20, 16) and (4, 17).
            EXPECT_TRUE(cells.count({24 - c, r})) << c << "," << r;
            EXPECT_TRUE(cells.count({c, 33 - r})) << c << "," << r;
            EXPECT_TRUE(c >= 4 && c <= 20 && r >= 6 && r <= 27);
        }
        // The cell (12, 16) is in the middle of the box, so it is filled in the solid ellipse and
        // must stay free in the outline.
        EXPECT_EQ(cells.count({12, 16}), tool == kEllipseSolid ? 1u : 0u) << "centre";
        EXPECT_TRUE(f.overlayClear(true));
    }
}

TEST(Shapes, OnlyALeftDragWithoutModifiersDrawsTheBand) {
    // Covers other buttons, the left button with a modifier or with a second button, and 0 for a
    // move with no button held.
    for (int shift : {int(ssRight), int(ssMiddle), ssLeft | ssShift, ssLeft | ssCtrl,
                      ssLeft | ssAlt, ssLeft | ssRight, 0}) {
        ShapeFixture f;
        const QImage before = f.image1.image();
        shapePress(f.g, f.ovr, f.image1, kRectSolid, 20, 20);
        shapeMove(f.g, f.ovr, kRectSolid, shift, 100, 100);
        EXPECT_TRUE(f.overlayClear(false)) << shift;
        EXPECT_EQ(f.ovr.penWidth(), kShapePenWidth) << "every move sets the pen";
        // Without a band there is nothing to commit, so the release must leave the picture as it
        // was.
        shapeRelease(f.g, f.ovr, f.image1, kRectSolid, {});
        EXPECT_EQ(f.image1.image(), before) << shift;
    }
}

TEST(Shapes, PressAndReleaseWithoutMoveChangesNoCellAndEndPointOutlivesGesture) {
    ShapeFixture f;
    f.drag(kRectSolid, ShapeFixture::at(1, 1), {ShapeFixture::at(3, 3)});
    EXPECT_EQ(f.g.EndX, grid::centreOf(3));
    const QImage before = f.image1.image();
    // At this release the end point is still cell (3, 3) from the earlier drag. Were it used, a
    // box from there to (20, 20) would be filled.
    f.drag(kRectSolid, ShapeFixture::at(20, 20), {});
    EXPECT_EQ(f.image1.image(), before);
    EXPECT_EQ(f.g.EndX, grid::centreOf(3)) << "a press does not reset the end point";
    EXPECT_TRUE(f.overlayClear(true));
    // The next drag first erases from its anchor to that stale end: nothing remains of it.
    f.drag(kRectOutline, ShapeFixture::at(10, 10), {ShapeFixture::at(12, 12)});
    // The solid box of the first drag has 3 by 3 cells, and the new outline around a single free
    // cell adds 8.
    EXPECT_EQ(f.cellsOf(clRed).size(), 9u + 8u);
}

TEST(Fill, FillsTheFourConnectedAreaOfTheAnchorColour) {
    GridFixture all;
    all.paintAll(surface::clBlue);
    all.image1.setBrushColor(clRed);
    Gesture g;
    // No release follows: the fill is complete after the press. All 32 by 32 cells are one area,
    // hence 1024.
    shapePress(g, all.ovr, all.image1, kFloodFill, 100, 100);
    EXPECT_EQ(all.cellsOf(clRed).size(), 1024u);
    EXPECT_TRUE(all.overlayClear(false));

    // A diagonal of blue on white: one cell of it alone; the ground splits in two.
    GridFixture diag;
    for (int i = 0; i < grid::kCells; ++i)
        diag.paint(i, i, surface::clBlue);
    diag.image1.setBrushColor(clRed);
    shapePress(g, diag.ovr, diag.image1, kFloodFill, grid::centreOf(7), grid::centreOf(7));
    EXPECT_EQ(diag.cellsOf(clRed), (Cells{{7, 7}}));
    diag.image1.setBrushColor(surface::clLime);
    // Column 20, row 3 lies above the diagonal. That side has 31 + 30 + ... + 1 = 496 cells, and
    // the cell at (7, 7), now red, still closes the border.
    shapePress(g, diag.ovr, diag.image1, kFloodFill, grid::centreOf(20), grid::centreOf(3));
    EXPECT_EQ(diag.cellsOf(surface::clLime).size(), 31u * 32u / 2u);
    EXPECT_EQ(diag.cell(3, 20), surface::clWhite);
    EXPECT_TRUE(diag.overlayClear(false));
}

TEST(Fill, DisconnectedCellsAndPressesOnTheLastPixelChangeNothing) {
    GridFixture f;
    f.paint(2, 2, surface::clBlue);
    f.paint(10, 10, surface::clBlue);
    f.image1.setBrushColor(clRed);
    Gesture g;
    shapePress(g, f.ovr, f.image1, kFloodFill, grid::centreOf(2), grid::centreOf(2));
    EXPECT_EQ(f.cellsOf(clRed), (Cells{{2, 2}}));
    EXPECT_EQ(f.cell(10, 10), surface::clBlue);
    // The 32 cells of 8 pixels cover positions 0 to 255, so 256 belongs to none. The press is
    // tried there in each direction and in the corner.
    for (QPoint p : {QPoint(256, 40), QPoint(40, 256), QPoint(256, 256)}) {
        const QImage before = f.image1.image();
        shapePress(g, f.ovr, f.image1, kFloodFill, p.x(), p.y());
        EXPECT_EQ(f.image1.image(), before);
        EXPECT_TRUE(f.overlayClear(false));
    }
}
