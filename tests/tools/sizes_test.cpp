// Every tool keeps its cell rules in every size the grid draws: a shape given in cells paints the
// same cells whatever the cells' pitch, and the fill's fast way still matches its pixel way.
#include "grid/cell_layout.h"
#include "tools/fill.h"
#include "tools/gesture.h"
#include "tools/pen.h"
#include "tools/shift_state.h"
#include "tools/tool_codes.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

using grid::CellLayout;
using surface::Color;
using surface::Raster;

namespace {

// An editing raster showing one size, and a white overlay.
struct SizeFixture {
    CellLayout layout;
    Raster image1{grid::kSize, grid::kSize};
    Raster ovr{grid::kOverlaySize, grid::kOverlaySize};

    explicit SizeFixture(int side) : layout(*grid::layoutOfSide(side)) {
        grid::drawGridOf(image1, layout);
        ovr.setBrushColor(surface::clWhite);
        ovr.fillRect(0, 0, ovr.width(), ovr.height());
    }
    Color cell(int c, int r) const { return image1.pixel(layout.centreOf(c), layout.centreOf(r)); }
    void paint(int c, int r, Color color) {
        const Color brush = image1.brushColor();
        image1.setBrushColor(color);
        grid::fillCellOf(image1, layout, layout.cellIndexOf(c, r));
        image1.setBrushColor(brush);
    }
    std::set<std::pair<int, int>> cellsOf(Color color) const {
        std::set<std::pair<int, int>> cells;
        for (int r = 0; r < layout.cells; ++r)
            for (int c = 0; c < layout.cells; ++c)
                if (cell(c, r) == color)
                    cells.insert({c, r});
        return cells;
    }
    // A shape gesture from the centre of one cell to the centre of another, as a drag gives it.
    void drag(int tool, int c1, int r1, int c2, int r2) {
        image1.setBrushColor(surface::clRed);
        tools::Gesture g;
        tools::shapePress(g, ovr, image1, tool, layout.centreOf(c1), layout.centreOf(r1), layout);
        tools::shapeMove(g, ovr, tool, tools::ssLeft, layout.centreOf(c2), layout.centreOf(r2),
                         layout);
        tools::shapeRelease(g, ovr, image1, tool, nullptr, layout);
    }
};

const int kSides[] = {16, 24, 32, 48};

} // namespace

TEST(ToolsInEverySize, PenPaintsTheCellUnderThePress) {
    for (const int side : kSides) {
        SizeFixture f(side);
        const CellLayout& l = f.layout;
        f.image1.setBrushColor(surface::clRed);
        // The grid line left of a cell and the last pixel of its inside both belong to it.
        tools::paintCellAt(f.image1, l.lineOf(2), l.lineOf(3), l);
        tools::paintCellAt(f.image1, l.lineOf(5) + l.pitch - 1, l.lineOf(1) + l.pitch - 1, l);
        // The frame around the smaller grids and anything off the raster is no cell.
        tools::paintCellAt(f.image1, l.origin - 1, l.origin + 3, l);
        tools::paintCellAt(f.image1, l.origin + l.span(), l.origin + 3, l);
        tools::paintCellAt(f.image1, -1, 300, l);
        const std::set<std::pair<int, int>> expected{{2, 3}, {5, 1}};
        EXPECT_EQ(f.cellsOf(surface::clRed), expected) << side;
    }
}

TEST(ToolsInEverySize, ShapesPaintTheSameCellsAtEveryPitch) {
    struct Shape {
        int tool, c1, r1, c2, r2;
    };
    const Shape shapes[] = {
        {tools::kLine, 1, 2, 9, 2},
        {tools::kLine, 3, 0, 3, 11},
        {tools::kLine, 0, 0, 7, 5},
        {tools::kLine, 10, 1, 2, 12},
        {tools::kRectOutline, 1, 1, 8, 6},
        {tools::kRectSolid, 2, 3, 6, 9},
        {tools::kEllipseOutline, 0, 0, 10, 8},
        {tools::kEllipseSolid, 2, 1, 9, 12},
        {tools::kEllipseOutline, 4, 4, 4, 4},
    };
    for (const Shape& s : shapes) {
        SizeFixture icon(32);
        icon.drag(s.tool, s.c1, s.r1, s.c2, s.r2);
        const auto expected = icon.cellsOf(surface::clRed);
        // Only the shape of no extent paints no cell.
        ASSERT_EQ(expected.empty(), s.c1 == s.c2 && s.r1 == s.r2);
        for (const int side : {16, 24, 48}) {
            SizeFixture f(side);
            f.drag(s.tool, s.c1, s.r1, s.c2, s.r2);
            EXPECT_EQ(f.cellsOf(surface::clRed), expected)
                << "tool " << s.tool << " from " << s.c1 << "," << s.r1 << " to " << s.c2 << ","
                << s.r2 << " at " << side;
            // The band is gone and nothing but cells changed.
            EXPECT_EQ(f.ovr.pixel(f.layout.centreOf(s.c1), f.layout.centreOf(s.r1)),
                      surface::clWhite);
        }
    }
}

TEST(ToolsInEverySize, FillStopsAtItsBorderInEverySize) {
    for (const int side : kSides) {
        SizeFixture f(side);
        const int last = side - 1;
        // A ring of black cells around a white inside; the cells outside the ring stay white.
        for (int k = 2; k <= 9; ++k) {
            f.paint(k, 2, surface::clBlack);
            f.paint(k, 9, surface::clBlack);
            f.paint(2, k, surface::clBlack);
            f.paint(9, k, surface::clBlack);
        }
        f.image1.setBrushColor(surface::clBlue);
        tools::Gesture g;
        tools::shapePress(g, f.ovr, f.image1, tools::kFloodFill, f.layout.centreOf(5),
                          f.layout.centreOf(5), f.layout);
        EXPECT_EQ(f.cellsOf(surface::clBlue).size(), 36u) << side;
        EXPECT_EQ(f.cell(0, 0), surface::clWhite) << side;
        EXPECT_EQ(f.cell(last, last), surface::clWhite) << side;
        // A fill of the white cells reaches every one of them but the ring's.
        tools::shapePress(g, f.ovr, f.image1, tools::kFloodFill, f.layout.centreOf(last),
                          f.layout.centreOf(0), f.layout);
        EXPECT_EQ(f.cellsOf(surface::clBlue).size(), std::size_t(side * side) - 28) << side;
        EXPECT_EQ(f.cell(last, last), surface::clBlue) << side;
    }
}

TEST(ToolsInEverySize, FillByCellsMatchesThePixelFill) {
    std::mt19937 random(48);
    const Color colors[] = {surface::clWhite, surface::clBlack, surface::clRed};
    for (const int side : kSides) {
        for (int round = 0; round < 40; ++round) {
            SizeFixture f(side);
            const int blob = 1 + round % 4;
            for (int r = 0; r < side; ++r)
                for (int c = 0; c < side; ++c)
                    f.paint(c, r, colors[(random() % 3 + (c / blob + r / blob) % 2) % 3]);
            if (round % 9 == 4) // silver left on the overlay: only the pixels can tell
                f.ovr.setPixel(100, 0, surface::clSilver);
            // Anchors at cell centres and on lines, the frame and beyond the raster.
            const int any[] = {0, 1, 7, 8, 9, 247, 248, 249, 255, 256, -1};
            const int x =
                round % 2 ? f.layout.snap(int(random() % 256)) : any[random() % std::size(any)];
            const int y =
                round % 3 ? f.layout.snap(int(random() % 256)) : any[random() % std::size(any)];
            f.image1.setBrushColor(surface::clBlue);
            Raster image1(grid::kSize, grid::kSize), ovr(grid::kOverlaySize, grid::kOverlaySize);
            image1.assign(f.image1);
            image1.setBrushColor(f.image1.brushColor());
            ovr.assign(f.ovr);
            tools::fillByPixels(image1, ovr, x, y, f.layout);
            tools::FillArea(f.image1, f.ovr, x, y, f.layout);
            SCOPED_TRACE(::testing::Message()
                         << side << " round " << round << " at " << x << "," << y);
            ASSERT_EQ(f.image1.image(), image1.image());
            ASSERT_EQ(f.ovr.image(), ovr.image());
        }
    }
}
