// A size made larger than (or as large as) its source takes the source pixel under each target
// pixel's centre, stored as an icon file stores it: a table colour, or transparent.
#include "formats/ico_writer.h"
#include "icon/family_sizes.h"
#include "icon/icon_family.h"
#include "surface/palette.h"

#include <QImage>
#include <gtest/gtest.h>
#include <ostream>

using namespace surface;

namespace {

// Colours off the table and a see-through pixel, in the formats decoders give: a mask of one bit.
IconImage offTableSource(int w, int h) {
    QImage color(w, h, QImage::Format_ARGB32);
    QImage mask(w, h, QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            color.setPixel(x, y, qRgb(40 * x + 7, 90 * y + 20, 200 - 30 * x));
    mask.setColorCount(2);
    mask.setColor(0, qRgb(0, 0, 0));
    mask.setColor(1, qRgb(255, 255, 255));
    mask.setPixel(w - 1, 0, 1);
    return IconImage(color, mask);
}

struct Case {
    int w, h, side;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.w << " x " << c.h << " to " << c.side;
}

class MadeLarger : public testing::TestWithParam<Case> {};

TEST_P(MadeLarger, TakesThePixelUnderEachCentreInTableColours) {
    const Case c = GetParam();
    const IconImage source = offTableSource(c.w, c.h);
    const IconImage made = icon::madeOfSize(source, c.side);
    ASSERT_EQ(made.width(), c.side);
    ASSERT_EQ(made.height(), c.side);
    for (int y = 0; y < c.side; ++y)
        for (int x = 0; x < c.side; ++x) {
            const int sx = icon::pixelUnderCentre(x, c.w, c.side);
            const int sy = icon::pixelUnderCentre(y, c.h, c.side);
            const bool clear = source.transparentAt(sx, sy);
            EXPECT_EQ(made.transparentAt(x, y), clear) << x << ", " << y;
            EXPECT_EQ(made.colorAt(x, y),
                      clear ? clBlack
                            : kPalette[formats::nearestPaletteIndex(source.colorAt(sx, sy))])
                << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MadeLarger,
                         testing::Values(Case{4, 4, 4}, Case{3, 2, 6}, Case{2, 3, 5},
                                         Case{16, 16, 48}));

} // namespace
