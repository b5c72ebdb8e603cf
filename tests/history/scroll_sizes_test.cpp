// The shift moves the picture one cell in every size the grid draws, wrapping around.
#include "grid/cell_layout.h"
#include "history/scroll.h"

#include <gtest/gtest.h>
#include <set>

using surface::Color;

namespace {

// Gives the {column, row} of each cell in the colour, judged by its centre pixel alone, which no
// grid line touches.
std::set<std::pair<int, int>> cellsOf(const surface::Raster& image1, const grid::CellLayout& l,
                                      Color color) {
    std::set<std::pair<int, int>> cells;
    for (int r = 0; r < l.cells; ++r)
        for (int c = 0; c < l.cells; ++c)
            if (image1.pixel(l.centreOf(c), l.centreOf(r)) == color)
                cells.insert({c, r});
    return cells;
}

// The side must be one that layoutOfSide knows, since its result is dereferenced at once. The
// layout is set before the body draws the grid with it.
struct SizeFixture {
    grid::CellLayout layout;
    surface::Raster image1{grid::kSize, grid::kSize};
    explicit SizeFixture(int side) : layout(*grid::layoutOfSide(side)) {
        grid::drawGridOf(image1, layout);
    }
    void paint(int c, int r, Color color) {
        image1.setBrushColor(color);
        grid::fillCellOf(image1, layout, layout.cellIndexOf(c, r));
    }
    std::set<std::pair<int, int>> cellsOf(Color color) const {
        // Without the leading :: the name would find this member, which hides the free function.
        return ::cellsOf(image1, layout, color);
    }
};

const int kSides[] = {16, 24, 32, 48};

} // namespace

TEST(ScrollInEverySize, ShiftWrapsByOneCell) {
    struct Case {
        history::ScrollDirection direction;
        int dc, dr;
    };
    for (const int side : kSides) {
        for (const Case d : {Case{history::ScrollDirection::Right, 1, 0},
                             {history::ScrollDirection::Left, -1, 0},
                             {history::ScrollDirection::Up, 0, -1},
                             {history::ScrollDirection::Down, 0, 1}}) {
            SizeFixture f(side);
            const int last = side - 1;
            // Red in the corner wraps on Left and Up, blue in the last column on Right: at side 16
            // it goes from (15, 3) to (0, 3).
            f.paint(0, 0, surface::clRed);
            f.paint(last, 3, surface::clBlue);
            // No cell has this colour, so a brush changed by the shift would show.
            f.image1.setBrushColor(surface::clLime);
            const QImage grid = f.image1.image();
            history::scroll(f.image1, d.direction, f.layout);
            // Adding the side first keeps the remainder from being negative: -1 at side 16 gives
            // 15.
            const auto wrap = [&](int v) { return (v + side) % side; };
            EXPECT_EQ(f.cellsOf(surface::clRed),
                      (std::set<std::pair<int, int>>{{wrap(d.dc), wrap(d.dr)}}))
                << side;
            EXPECT_EQ(f.cellsOf(surface::clBlue),
                      (std::set<std::pair<int, int>>{{wrap(last + d.dc), wrap(3 + d.dr)}}))
                << side;
            EXPECT_EQ(f.image1.brushColor(), surface::clLime);
            // The lines and frame are where they were.
            EXPECT_EQ(f.image1.pixel(f.layout.lineOf(1), f.layout.centreOf(0)), surface::clBlack);
            // This corner is grey frame at sides 24 and 48 and a black grid line at 16 and 32.
            EXPECT_EQ(f.image1.image().pixel(0, 0), grid.pixel(0, 0));
        }
    }
}
