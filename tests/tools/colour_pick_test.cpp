// The colour under the pointer for a colour picker, in every size: the cell's, from its grid line
// to the last pixel of its inside; nothing off the cells.
#include "cell_picture.h"
#include "tools/colour_pick.h"

TEST(ColourPick, TheCellUnderThePosition) {
    for (const int side : grid::kDrawnSides) {
        CellPicture p(side, 21);
        const grid::CellLayout& l = p.layout;
        const int last = side - 1;
        struct Case {
            int x, y, c, r;
        };
        const Case on[] = {
            {l.centreOf(3), l.centreOf(5), 3, 5},
            {l.lineOf(2), l.lineOf(7), 2, 7}, // a grid line belongs to the cell right or below
            {l.lineOf(4) + l.pitch - 1, l.lineOf(1) + l.pitch - 1, 4, 1},
            {l.origin, l.origin, 0, 0},
            {l.lineOf(last) + l.pitch - 1, l.lineOf(last) + l.pitch - 1, last, last},
        };
        for (const Case& k : on)
            EXPECT_EQ(tools::cellColourAt(p.image1, l, k.x, k.y), p.at(k.c, k.r))
                << side << " at " << k.x << "," << k.y;
        const std::pair<int, int> off[] = {{l.origin - 1, l.centreOf(2)},
                                           {l.centreOf(2), l.origin - 1},
                                           {l.origin + l.span(), l.centreOf(2)},
                                           {l.centreOf(2), l.origin + l.span()},
                                           {-1, 300}};
        for (const auto& [x, y] : off)
            EXPECT_EQ(tools::cellColourAt(p.image1, l, x, y), std::nullopt)
                << side << " at " << x << "," << y;
        const surface::Raster none(grid::kSize, grid::kSize);
        EXPECT_EQ(tools::cellColourAt(none, l, l.centreOf(1), l.centreOf(1)), std::nullopt);
    }
}
