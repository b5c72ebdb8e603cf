// Whether a picture fits a 2-colour image's own table: opaque pixels (alpha 128 and up) one of
// the two, see-through ones only where the table has black to stand under the mask.
#include "icon/two_colour_images.h"

#include <gtest/gtest.h>

using namespace icon;

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kYellow = 0xFFFFFF00u;

// A 4 × 2 picture of `first` with its last pixel `last`.
QImage pictureEndingIn(QRgb first, QRgb last) {
    QImage pixels(4, 2, QImage::Format_ARGB32);
    pixels.fill(first);
    pixels.setPixel(3, 1, last);
    return pixels;
}

TEST(TwoColourImages, APictureFitsItsTableWhereEveryOpaquePixelIsOneOfTheTwo) {
    const struct {
        const char* what;
        QRgb last;
        std::array<QRgb, 2> table;
        bool fits;
    } cases[] = {
        {"both colours", kWhite, {kBlack, kWhite}, true},
        {"a third colour", kBlue, {kBlack, kWhite}, false},
        {"a third colour at alpha 128", qRgba(0, 0, 255, 128), {kBlack, kWhite}, false},
        {"a third colour at alpha 127", qRgba(0, 0, 255, 127), {kBlack, kWhite}, true},
        {"see-through with black", qRgba(9, 9, 9, 0), {kWhite, kBlack}, true},
        {"see-through without black", qRgba(9, 9, 9, 0), {kBlue, kWhite}, false},
        {"a colour at another alpha counts as opaque",
         qRgba(255, 255, 255, 200),
         {kBlack, kWhite},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage pixels = pictureEndingIn(c.table[0] | 0xFF000000u, c.last);
        EXPECT_EQ(fitsTwoColours(pixels, c.table), c.fits);
    }
}

TEST(TwoColourImages, APictureIsStoredInItsTableOrNotAtAll) {
    // Colours near the two become them; see-through needs black.
    const QImage near = pictureEndingIn(qRgb(20, 20, 30), qRgb(240, 250, 240));
    const auto stored = storedInTwoColours(near, {kBlack, kWhite});
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->width, 4);
    EXPECT_EQ(stored->height, 2);
    // The bitmap header's bits per pixel.
    ASSERT_GT(stored->data.size(), 15);
    EXPECT_EQ(std::uint8_t(stored->data[14]) | std::uint8_t(stored->data[15]) << 8, 1);

    const QImage holed = pictureEndingIn(kYellow, qRgba(0, 0, 0, 0));
    EXPECT_FALSE(storedInTwoColours(holed, {kYellow, kBlue}).has_value());
    EXPECT_TRUE(storedInTwoColours(holed, {kYellow, kBlack}).has_value());
}

} // namespace
