// Mirror drawing with the tools of the overlay in every size: the cells a shape or a fill paints
// with it are those it paints without it, and their mirrored cells, each worked out by drawing
// the same gesture on a second picture and mirroring its changed cells here.
#include "cell_picture.h"
#include "tools/gesture.h"
#include "tools/mirror.h"
#include "tools/shapes.h"
#include "tools/shift_state.h"
#include "tools/tool_codes.h"

using surface::Color;

namespace {

struct Drawing {
    CellPicture p;
    surface::Raster ovr{grid::kSize + 1, grid::kSize + 1};
    explicit Drawing(int side, unsigned seed) : p(side, seed) {
        ovr.setBrushColor(surface::clWhite);
        ovr.fillRect(0, 0, ovr.width(), ovr.height());
        p.image1.setBrushColor(surface::clRed);
    }
    void draw(int tool, int c0, int r0, int c1, int r1, bool mirrored) {
        const grid::CellLayout& l = p.layout;
        tools::Gesture g;
        tools::shapePress(g, ovr, p.image1, tool, l.centreOf(c0), l.centreOf(r0), l, mirrored);
        tools::shapeMove(g, ovr, tool, tools::ssLeft, l.centreOf(c1), l.centreOf(r1), l, mirrored);
        if (mirrored && tools::isShapeTool(tool)) {
            // The band's mirror image shows in grey, and is no part of the band: the same
            // gesture on a second overlay without it has the same band cells.
            surface::Raster alone{grid::kSize + 1, grid::kSize + 1};
            alone.setBrushColor(surface::clWhite);
            alone.fillRect(0, 0, alone.width(), alone.height());
            tools::Gesture h;
            surface::Raster scratch = p.image1;
            tools::shapePress(h, alone, scratch, tool, l.centreOf(c0), l.centreOf(r0), l);
            tools::shapeMove(h, alone, tool, tools::ssLeft, l.centreOf(c1), l.centreOf(r1), l);
            surface::Raster shown = ovr;
            EXPECT_EQ(tools::bandCells(shown, l), tools::bandCells(alone, l));
            // Each silver pixel's reflection about the centre line (the cells' centres onto
            // their mirrored cells' centres) is grey where the band does not cover it.
            const int sum = l.centreOf(0) + l.centreOf(l.cells - 1);
            int grey = 0;
            for (int y = 0; y < ovr.height(); ++y)
                for (int x = 0; x < ovr.width(); ++x) {
                    grey += ovr.pixel(x, y) == surface::clGray;
                    if ((x != 1 || y != 1) && alone.pixel(x, y) == surface::clSilver &&
                        sum - x < ovr.width()) {
                        ASSERT_TRUE(ovr.pixel(sum - x, y) == surface::clGray ||
                                    ovr.pixel(sum - x, y) == surface::clSilver)
                            << x << "," << y;
                    }
                }
            EXPECT_GT(grey, 0);
        }
        tools::shapeRelease(g, ovr, p.image1, tool, nullptr, l, mirrored);
    }
};

} // namespace

TEST(MirrorDrawing, ShapesAndFillAddTheirMirroredCells) {
    struct Case {
        int tool, c0, r0, c1, r1;
    };
    const Case cases[] = {
        {tools::kLine, 1, 2, 6, 9},          {tools::kRectOutline, 2, 1, 5, 7},
        {tools::kRectSolid, 0, 3, 4, 4},     {tools::kEllipseOutline, 1, 1, 8, 6},
        {tools::kEllipseSolid, 3, 2, 9, 10}, {tools::kLine, 7, 0, 8, 12},
        {tools::kFloodFill, 4, 4, 4, 4},
    };
    for (const int side : grid::kDrawnSides)
        for (const Case& k : cases) {
            Drawing plain(side, 81), mirrored(side, 81);
            if (k.tool == tools::kFloodFill) {
                // An area of the anchor's colour for the fill: a block of cells, and one more
                // of the same colour at its mirrored place, which the mirrored fill reaches too.
                for (Drawing* d : {&plain, &mirrored}) {
                    d->p.image1.setBrushColor(surface::clBlue);
                    for (int r = 3; r < 6; ++r)
                        for (int c = 2; c < 7; ++c)
                            grid::fillCellOf(d->p.image1, d->p.layout, r * side + c);
                    d->p.image1.setBrushColor(surface::clRed);
                }
            }
            const std::vector<Color> start = grid::cellColoursOf(plain.p.image1, plain.p.layout);
            plain.draw(k.tool, k.c0, k.r0, k.c1, k.r1, false);
            mirrored.draw(k.tool, k.c0, k.r0, k.c1, k.r1, true);
            std::vector<Color> expected = grid::cellColoursOf(plain.p.image1, plain.p.layout);
            const std::vector<int> changed = tools::changedCells(start, expected);
            ASSERT_FALSE(changed.empty()) << side << " tool " << k.tool;
            for (const int n : changed)
                expected[std::size_t((n / side) * side + side - 1 - n % side)] = surface::clRed;
            EXPECT_EQ(grid::cellColoursOf(mirrored.p.image1, mirrored.p.layout), expected)
                << side << " tool " << k.tool;
            EXPECT_EQ(mirrored.ovr.image(), plain.ovr.image()) << side << " tool " << k.tool;
        }
}

TEST(MirrorDrawing, CellListsMirrorAndDiffByIndex) {
    const grid::CellLayout l = *grid::layoutOfSide(24);
    const int cells[] = {0, 23, 24 + 5, 24 * 24 - 1, -1, 24 * 24};
    EXPECT_EQ(tools::mirroredCells(l, cells), (std::vector<int>{23, 0, 24 + 18, 24 * 23}));
    const Color a[] = {1, 2, 3, 4}, b[] = {1, 5, 3, 6};
    EXPECT_EQ(tools::changedCells(a, b), (std::vector<int>{1, 3}));
}
