// The flood fill works on cells where that is provably the same as working on the overlay's
// pixels. The pixel steps are kept here as the reference; both run on the same grids, anchors
// and overlays and must leave every pixel of both rasters, and their brushes, the same.
#include "grid/geometry.h"
#include "grid_fixture.h"
#include "tools/fill.h"

#include <gtest/gtest.h>
#include <random>

using surface::Color;
using surface::Raster;

namespace {

// What the overlay may hold when a fill begins.
enum class Overlay {
    Empty,           // never drawn on
    White,           // as at start
    Reference,       // white but for the silver reference pixel a shape leaves at (1, 1)
    SilverElsewhere, // silver where a block does not reach: only the pixels can tell
    BlackCentre,     // black at a cell's centre
    Scribbled,       // remnants of shapes in several colours
};

void prepare(Raster& ovr, Overlay kind, std::mt19937& random) {
    if (kind == Overlay::Empty)
        return;
    ovr.setBrushColor(surface::clWhite);
    ovr.fillRect(0, 0, ovr.width(), ovr.height());
    switch (kind) {
    case Overlay::Reference:
        ovr.setPixel(1, 1, surface::clSilver);
        break;
    case Overlay::SilverElsewhere:
        for (int x = 0; x < 257; ++x) // row 0, above every block: a bridge between columns
            ovr.setPixel(x, 0, surface::clSilver);
        ovr.setPixel(256, 100, surface::clSilver);
        break;
    case Overlay::BlackCentre:
        ovr.setPixel(grid::centreOf(5), grid::centreOf(6), surface::clBlack);
        break;
    case Overlay::Scribbled:
        for (int n = 0; n < 40; ++n) {
            const Color colors[] = {surface::clSilver, surface::clBlack, surface::clRed};
            ovr.setBrushColor(colors[random() % 3]);
            const int x = int(random() % 257), y = int(random() % 257);
            ovr.fillRect(x, y, x + int(random() % 20), y + int(random() % 20));
        }
        break;
    default:
        break;
    }
}

} // namespace

class FillByCells : public ::testing::TestWithParam<Overlay> {};

TEST_P(FillByCells, LeavesEveryPixelAsThePixelFillDoes) {
    std::mt19937 random(2026 + static_cast<unsigned>(GetParam()));
    // Black as well: an anchor on a grid line takes the lines' black as the colour to fill.
    const Color colors[] = {surface::clWhite, surface::clBlack, surface::clRed};
    for (int round = 0; round < 200; ++round) {
        GridFixture f;
        // Few colours in blobs of varied size, so areas join, split and wind.
        const int blob = 1 + round % 4;
        for (int r = 0; r < grid::kCells; ++r)
            for (int c = 0; c < grid::kCells; ++c)
                if (round % 5 != 0) // every fifth grid is all white: one area, every cell
                    f.paint(c, r, colors[(random() % 3 + (c / blob + r / blob) % 2) % 3]);
        if (round % 7 == 3)
            f.image1.clear(); // a grid never drawn on reads as the invalid colour everywhere
        // Anchors: cell centres as a press gives them, and any pixel a caller might pass, grid
        // lines, the edges and beyond them included.
        const int any[] = {0, 1, 7, 8, 9, 16, 17, 248, 255, 256, 257, 260, -1};
        const int x = round % 2 ? grid::snap(int(random() % 256)) : any[random() % std::size(any)];
        const int y = round % 3 ? grid::snap(int(random() % 256)) : any[random() % std::size(any)];
        f.image1.setBrushColor(colors[random() % 3]);
        prepare(f.ovr, GetParam(), random);

        Raster image1(grid::kSize, grid::kSize), ovr(grid::kOverlaySize, grid::kOverlaySize);
        image1.assign(f.image1);
        image1.setBrushColor(f.image1.brushColor());
        ovr.assign(f.ovr);
        tools::fillByPixels(image1, ovr, x, y);
        tools::FillArea(f.image1, f.ovr, x, y);

        SCOPED_TRACE(::testing::Message() << "round " << round << " anchor " << x << ", " << y);
        ASSERT_EQ(f.image1.image(), image1.image());
        ASSERT_EQ(f.ovr.image(), ovr.image());
        ASSERT_EQ(f.image1.brushColor(), image1.brushColor());
        ASSERT_EQ(f.ovr.brushColor(), ovr.brushColor());
    }
}

std::string overlayName(const ::testing::TestParamInfo<Overlay>& info) {
    const char* const names[] = {"Empty",           "White",       "Reference",
                                 "SilverElsewhere", "BlackCentre", "Scribbled"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Overlays, FillByCells,
                         ::testing::Values(Overlay::Empty, Overlay::White, Overlay::Reference,
                                           Overlay::SilverElsewhere, Overlay::BlackCentre,
                                           Overlay::Scribbled),
                         overlayName);
