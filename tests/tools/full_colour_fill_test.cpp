// The fill of a full-colour image works on its cells straight from the picture's rows. The
// overlay's pixel flood is the reference: on every drawn side, on pictures where alpha, a ring,
// a checkerboard or the edges decide the area, both must leave every pixel of both rasters, and
// their brushes, the same.
#include "grid/cell_layout.h"
#include "tools/fill.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using grid::CellLayout;
using surface::Color;
using surface::Raster;

namespace {

// The pictures, each a colour for cell (c, r) of a side of n cells.
using Picture = std::function<Color(int c, int r, int n, std::mt19937& random)>;

const Color kSoft = surface::argb(10, 20, 30, 100);
const Color kSofter = surface::argb(10, 20, 30, 99); // one step of alpha from kSoft
const Color kClear = surface::argb(0, 0, 0, 0);
// Alpha 0 with other colour bits: a see-through cell all the same.
const QRgb kClearOther = qRgba(200, 100, 50, 0);

struct Case {
    const char* name;
    Picture picture;
    // Cells whose pixels are written as given (rgb bits under alpha 0), not through a colour.
    bool rawClear = false;
};

const Case kCases[] = {
    {"OneColour", [](int, int, int, std::mt19937&) { return kSoft; }},
    {"AlphaOneStepApart",
     [](int c, int r, int, std::mt19937&) { return (c + r) % 3 == 0 ? kSofter : kSoft; }},
    {"Ring",
     [](int c, int r, int n, std::mt19937&) {
         const int dc = 2 * c - n + 1, dr = 2 * r - n + 1, d = dc * dc + dr * dr;
         return d >= n * n / 4 && d < n * n / 2 ? surface::argb(255, 0, 0, 255) : kSoft;
     }},
    {"Checkerboard", [](int c, int r, int, std::mt19937&) { return (c + r) % 2 ? kSoft : kClear; }},
    {"Edges",
     [](int c, int r, int n, std::mt19937&) {
         // The first and last row and column, and a line joining them through the middle.
         return c == 0 || r == 0 || c == n - 1 || r == n - 1 || c == n / 2 ? kSoft : kClear;
     }},
    {"Stripes", [](int c, int, int, std::mt19937&) { return c % 4 == 3 ? kClear : kSoft; }},
    {"ClearWithOtherBits",
     [](int c, int r, int, std::mt19937&) { return (c * r) % 5 ? kClear : kSoft; }, true},
    {"Blobs",
     [](int c, int r, int, std::mt19937& random) {
         const Color colours[] = {kSoft, kSofter, kClear, surface::argb(255, 255, 255, 255)};
         return colours[(random() % 2 + (c / 3 + r / 2) % 2) % 4];
     }},
};

// An editing raster showing a full-colour image of one side, and a white overlay.
struct FullColourFixture {
    CellLayout layout;
    Raster image1{grid::kSize, grid::kSize};
    Raster ovr{grid::kOverlaySize, grid::kOverlaySize};

    FullColourFixture(int side, const Case& kind, std::mt19937& random)
        : layout(*grid::fullColourLayoutOfSide(side)) {
        grid::drawGridOf(image1, layout);
        image1.makeFullColour();
        const std::span<const grid::Rect> cells = grid::cellRects(layout);
        std::vector<grid::Rect> raw;
        for (int r = 0; r < layout.cells; ++r)
            for (int c = 0; c < layout.cells; ++c) {
                const Color colour = kind.picture(c, r, layout.cells, random);
                const grid::Rect& in = cells[std::size_t(layout.cellIndexOf(c, r))];
                if (kind.rawClear && colour == kClear)
                    raw.push_back(in);
                image1.setBrushColor(colour);
                image1.fillRect(in.left, in.top, in.right, in.bottom);
            }
        if (!raw.empty()) {
            QImage pixels = image1.image();
            for (const grid::Rect& in : raw)
                for (int y = in.top; y < in.bottom; ++y)
                    for (int x = in.left; x < in.right; ++x)
                        pixels.setPixel(x, y, kClearOther);
            image1.setImageKeepingAlpha(pixels);
        }
        ovr.setBrushColor(surface::clWhite);
        ovr.fillRect(0, 0, ovr.width(), ovr.height());
    }
};

} // namespace

class FullColourFill : public ::testing::TestWithParam<Case> {};

TEST_P(FullColourFill, LeavesEveryPixelAsThePixelFillDoes) {
    std::mt19937 random(64);
    const Color brushes[] = {surface::argb(9, 8, 7, 41), kClear, kSofter,
                             surface::argb(255, 0, 0, 255)};
    for (const int side : grid::kFullColourSides) {
        for (int round = 0; round < 14; ++round) {
            FullColourFixture f(side, GetParam(), random);
            const CellLayout& l = f.layout;
            // Anchors at the corners' and the middle's cells, on grid lines, in the frame and
            // beyond the raster.
            const int last = l.cells - 1;
            const int anchors[][2] = {{l.centreOf(0), l.centreOf(0)},
                                      {l.centreOf(last), l.centreOf(last)},
                                      {l.centreOf(last), l.centreOf(0)},
                                      {l.centreOf(l.cells / 2), l.centreOf(l.cells / 3)},
                                      {l.lineOf(1), l.centreOf(1)},
                                      {l.centreOf(2), l.lineOf(2)},
                                      {l.snap(int(random() % 256)), l.snap(int(random() % 256))},
                                      {255, 255},
                                      {3, 250},
                                      {0, 0},
                                      {256, l.centreOf(1)},
                                      // The row below the last cells' blocks reach: beyond
                                      // the raster for the 64 (no colour), a line for the rest.
                                      {l.centreOf(1), l.origin + l.span()},
                                      {l.centreOf(last), 256},
                                      {-1, l.centreOf(1)}};
            const auto& at = anchors[std::size_t(round) % std::size(anchors)];
            if (round == 7) // silver left on the overlay: only the pixels can tell
                f.ovr.setPixel(100, 0, surface::clSilver);
            f.image1.setBrushColor(brushes[std::size_t(round) % std::size(brushes)]);

            Raster image1(grid::kSize, grid::kSize), ovr(grid::kOverlaySize, grid::kOverlaySize);
            image1.assign(f.image1);
            image1.setBrushColor(f.image1.brushColor());
            ovr.assign(f.ovr);
            tools::fillByPixels(image1, ovr, at[0], at[1], l);
            tools::FillArea(f.image1, f.ovr, at[0], at[1], l);

            SCOPED_TRACE(::testing::Message()
                         << side << " round " << round << " at " << at[0] << ", " << at[1]);
            ASSERT_EQ(f.image1.image(), image1.image());
            ASSERT_EQ(f.ovr.image(), ovr.image());
            ASSERT_EQ(f.image1.brushColor(), image1.brushColor());
            ASSERT_EQ(f.ovr.brushColor(), ovr.brushColor());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, FullColourFill, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// A fill that changes something: the whole of a see-through 64 × 64 from its last cell, every
// cell's inside painted and every grid line kept.
TEST(FullColourFillArea, PaintsEveryCellOfTheSixtyFourAndNoLine) {
    std::mt19937 random(1);
    FullColourFixture f(64, kCases[0], random);
    const QImage before = f.image1.image();
    const Color paint = surface::argb(1, 2, 3, 4);
    f.image1.setBrushColor(paint);
    tools::FillArea(f.image1, f.ovr, f.layout.centreOf(63), f.layout.centreOf(63), f.layout);
    for (int y = 0; y < grid::kSize; ++y)
        for (int x = 0; x < grid::kSize; ++x) {
            const bool line = x % 4 == 0 || y % 4 == 0;
            ASSERT_EQ(f.image1.pixel(x, y), line ? surface::fromArgb(before.pixel(x, y)) : paint)
                << x << ", " << y;
        }
}
