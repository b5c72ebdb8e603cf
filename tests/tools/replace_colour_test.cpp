// Replacing a colour everywhere, in every size: every cell of exactly the colour under the
// position takes the current colour, however far from the others; nothing else changes.
#include "cell_picture.h"
#include "tools/replace_colour.h"

using surface::Color;

TEST(ReplaceColour, EveryCellOfTheColourAndNoOther) {
    // Colours a bit apart from each other, and one a single step from the first.
    const Color palette[] = {surface::rgb(10, 20, 30), surface::rgb(10, 20, 31),
                             surface::rgb(11, 20, 30), surface::clBlack, surface::clWhite};
    for (const int side : grid::kDrawnSides) {
        const grid::CellLayout l = *grid::layoutOfSide(side);
        const int n = side;
        struct Press {
            int x, y, c, r; // the position, and the cell it is in (-1 for none)
        };
        const Press presses[] = {
            {l.centreOf(0), l.centreOf(0), 0, 0},
            {l.lineOf(n - 1), l.lineOf(n - 1), n - 1, n - 1},
            {l.lineOf(3) + l.pitch - 1, l.lineOf(2), 3, 2},
            {l.origin - 1, l.centreOf(1), -1, -1},
            {l.origin + l.span(), l.centreOf(1), -1, -1},
            {l.centreOf(1), -1, -1, -1},
        };
        for (const Press& press : presses) {
            CellPicture p(side, 31);
            std::mt19937 random{unsigned(side)};
            std::vector<Color> colours(std::size_t(n * n));
            for (auto& c : colours)
                c = palette[random() % std::size(palette)];
            // The first colour in two corners far apart, walled off by others.
            for (const auto& [c, r] : {std::pair{0, 0}, std::pair{n - 1, n - 1}})
                colours[std::size_t(r * n + c)] = palette[0];
            for (const auto& [c, r] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{n - 2, n - 1},
                                       std::pair{n - 1, n - 2}})
                colours[std::size_t(r * n + c)] = palette[3];
            for (int k = 0; k < n * n; ++k) {
                p.image1.setBrushColor(colours[std::size_t(k)]);
                grid::fillCellOf(p.image1, l, k);
            }
            const QImage before = p.image1.image().copy();
            p.image1.setBrushColor(surface::clRed);
            const int taken = tools::replaceColourAt(p.image1, l, press.x, press.y);

            std::vector<Color> expected = colours;
            int count = 0;
            if (press.c >= 0) {
                const Color target = colours[std::size_t(press.r * n + press.c)];
                for (auto& c : expected)
                    if (c == target) {
                        c = surface::clRed;
                        ++count;
                    }
            }
            SCOPED_TRACE(::testing::Message() << side << " at " << press.x << "," << press.y);
            EXPECT_EQ(taken, count);
            EXPECT_TRUE(picturesMatch(p.image1, l, expected, before));
            if (press.c == 0 && press.r == 0) {
                EXPECT_EQ(p.image1.pixel(l.centreOf(n - 1), l.centreOf(n - 1)), surface::clRed);
            }
            EXPECT_EQ(p.image1.brushColor(), surface::clRed);
        }
    }
}
