/*
 * Checks the conversions between an icon and an ordinary picture in both directions. One way, an
 * icon's colour and mask images become a single image with alpha; the other way, a picture of any
 * size becomes an opaque one of at most 32 x 32 in table colours, with a given colour standing for
 * transparency.
 */
#include "formats/ico_writer.h"
#include "icon/clipboard_image.h"
#include "test_support.h"

using namespace surface;
using namespace formats;
using namespace icon;

namespace {

TEST(ImageWithAlpha, TransparentPixelsHaveNoAlphaAndColoursAreAsSaved) {
    QImage color(32, 32, QImage::Format_RGB32);
    QImage mask(32, 32, QImage::Format_RGB32);
    color.fill(qRgb(0, 0, 0));
    // A black mask pixel means opaque, so only pixels set to white below lose their alpha.
    mask.fill(qRgb(0, 0, 0));
    color.setPixel(1, 0, qRgb(255, 0, 0));
    color.setPixel(2, 0, qRgb(200, 190, 190)); // nearest in the table: silver
    mask.setPixel(3, 0, qRgb(255, 255, 255));  // transparent
    const QImage out = imageWithAlpha(IconImage(color, mask));
    ASSERT_EQ(out.size(), QSize(32, 32));
    EXPECT_EQ(out.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(out.pixel(1, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(out.pixel(2, 0), qRgba(192, 192, 192, 255));
    EXPECT_EQ(qAlpha(out.pixel(3, 0)), 0);
}

TEST(PictureForCells, AlphaScalingAndTableColours) {
    // No input colour here comes out as yellow, so a yellow result can only mean transparent.
    const Color trans = clYellow;
    struct Case {
        const char* name;
        QImage in;
        QSize size;
        std::vector<std::pair<QPoint, Color>> expected;
    };
    // Halved to 32 columns, the cut falls between source columns 31 and 32, whose alphas are 125
    // and 129: output column 15 is transparent and 16 opaque.
    QImage gradient(64, 48, QImage::Format_ARGB32); // alpha rising to the right
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            gradient.setPixel(x, y, qRgba(0, 100, 120, x * 255 / 63));
    QImage tall(10, 100, QImage::Format_RGB32);
    tall.fill(qRgb(250, 10, 10));
    QImage small(10, 10, QImage::Format_ARGB32);
    small.fill(qRgba(0, 0, 0, 0));
    small.setPixel(9, 9, qRgba(130, 120, 125, 200));
    QImage exact(32, 32, QImage::Format_RGB32);
    exact.fill(qRgb(255, 255, 255));
    // Blue 200 is nearer to 255 than to navy's 128, so clBlue is expected.
    exact.setPixel(31, 31, qRgb(0, 0, 200));
    // Scaling by 32 / 640 would leave a height of 0.05, which has to be kept at 1.
    QImage thin(640, 1, QImage::Format_RGB32);
    thin.fill(qRgb(0, 255, 0));
    const Case cases[] = {
        {"64 x 48 alpha gradient",
         gradient,
         {32, 24},
         {{{0, 0}, trans}, {{15, 10}, trans}, {{16, 10}, clTeal}, {{31, 23}, clTeal}}},
        {"10 x 100: scaled by its height", tall, {3, 32}, {{{0, 0}, clRed}, {{2, 31}, clRed}}},
        {"10 x 10: not scaled up", small, {10, 10}, {{{0, 0}, trans}, {{9, 9}, clGray}}},
        {"32 x 32: as it is", exact, {32, 32}, {{{0, 0}, clWhite}, {{31, 31}, clBlue}}},
        {"640 x 1: never thinner than a pixel", thin, {32, 1}, {{{31, 0}, clLime}}},
    };
    for (const Case& c : cases) {
        const QImage out = pictureForCells(c.in, trans);
        EXPECT_EQ(out.format(), QImage::Format_RGB32) << c.name;
        ASSERT_EQ(out.size(), c.size) << c.name;
        for (const auto& [at, colour] : c.expected)
            EXPECT_EQ(fromQRgb(out.pixel(at)), colour)
                << c.name << " at (" << at.x() << ", " << at.y()
                << "): " << icon_test::colorText(fromQRgb(out.pixel(at)));
    }
    // A null picture gives a null result, not an error or a blank image.
    EXPECT_TRUE(pictureForCells(QImage(), trans).isNull());
}

} // namespace
