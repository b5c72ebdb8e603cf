// A set of tiles filled at once paints exactly the pixels that filling each tile's rectangle
// would: on the grid sizes' cells, where tiles are cut by the picture's edges, and for none.
#include "surface/raster.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using surface::Raster;
using surface::Rect;

namespace {

struct Tiles {
    const char* name;
    int left, top, width, height, pitch;
};

// The insides of the drawn sizes' cells (64, 48, 24, 16), and tiles the picture cuts.
const Tiles kTiles[] = {
    {"SixtyFour", 1, 1, 3, 3, 4},       {"FortyEight", 9, 9, 4, 4, 5},
    {"TwentyFour", 9, 9, 9, 9, 10},     {"Sixteen", 1, 1, 15, 15, 16},
    {"CutLeftAndTop", -2, -1, 3, 3, 4}, {"CutRightAndBottom", 60, 60, 3, 3, 4},
    {"Touching", 0, 0, 4, 4, 4},        {"Overlapping", 5, 3, 7, 2, 4},
};

Raster picture(bool fullColour) {
    Raster r(256, 256);
    r.setBrushColor(surface::clGray);
    r.fillRect(0, 0, 256, 256);
    if (fullColour)
        r.makeFullColour();
    r.setBrushColor(fullColour ? surface::argb(1, 2, 3, 77) : surface::clRed);
    return r;
}

} // namespace

class TileMask : public ::testing::TestWithParam<Tiles> {};

TEST_P(TileMask, PaintsWhatEachTilesRectanglePaints) {
    const Tiles& t = GetParam();
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        // Rows of tiles: none, every one (bit 63 included), a few, or at random.
        std::vector<std::uint64_t> rows(std::size_t(1 + round % 64));
        for (std::uint64_t& bits : rows)
            bits = round % 4 == 0   ? 0
                   : round % 4 == 1 ? ~std::uint64_t{0}
                   : round % 4 == 2 ? 0x8000000000000005u
                                    : (std::uint64_t(random()) << 32) ^ random();
        for (const bool full : {false, true}) {
            Raster masked = picture(full), each = picture(full);
            std::vector<Rect> rects;
            for (std::size_t j = 0; j < rows.size(); ++j)
                for (int i = 0; i < 64; ++i)
                    if (rows[j] >> i & 1)
                        rects.push_back({t.left + i * t.pitch, t.top + int(j) * t.pitch,
                                         t.left + i * t.pitch + t.width,
                                         t.top + int(j) * t.pitch + t.height});
            masked.fillTileMask(t.left, t.top, t.width, t.height, t.pitch, rows);
            each.fillRects(rects);
            ASSERT_EQ(masked.image(), each.image()) << "round " << round << " full " << full;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, TileMask, ::testing::ValuesIn(kTiles),
                         [](const ::testing::TestParamInfo<Tiles>& info) {
                             return std::string(info.param.name);
                         });

TEST(TileMaskOfNone, LeavesAnEmptyPictureEmpty) {
    Raster r(256, 256);
    const std::vector<std::uint64_t> none(64, 0);
    r.fillTileMask(1, 1, 3, 3, 4, none);
    EXPECT_TRUE(r.isEmpty());
    r.fillTileMask(1, 1, 3, 3, 4, std::vector<std::uint64_t>(1, 1));
    EXPECT_FALSE(r.isEmpty());
    EXPECT_EQ(r.pixel(1, 1), surface::clWhite); // the brush, white as a raster begins
}
