#include "colour/full_colour_size.h"
#include "colour/linear_shrink.h"
#include "colour/own_palette.h"
#include "linear_average.h"
#include "test_support.h"

#include <set>

using namespace colour;
using test_support::areaAverage;
using test_support::softPicture;

namespace {

// Every pixel of `made` against the plain area average of `picture` at its size: alpha within 1,
// and the colour within 1 wherever the pixel is opaque enough to show its colour in bytes.
void expectAreaAverage(const QImage& picture, const QImage& made) {
    ASSERT_EQ(made.format(), QImage::Format_ARGB32);
    for (int y = 0; y < made.height(); ++y)
        for (int x = 0; x < made.width(); ++x) {
            const test_support::Averaged want = areaAverage(picture, made.size(), x, y);
            const QRgb got = made.pixel(x, y);
            ASSERT_NEAR(qAlpha(got), want.a, 1.0) << x << "," << y;
            if (want.a >= 8) {
                ASSERT_NEAR(qRed(got), want.r, 1.0) << x << "," << y;
                ASSERT_NEAR(qGreen(got), want.g, 1.0) << x << "," << y;
                ASSERT_NEAR(qBlue(got), want.b, 1.0) << x << "," << y;
            }
        }
}

TEST(FullColourSize, SmallerIsTheAreaAverageInLinearLight) {
    // Whole and broken factors, and a picture that is not square.
    const struct {
        QSize picture, to;
    } cases[] = {
        {{64, 64}, {16, 16}}, {{50, 50}, {24, 24}}, {{45, 30}, {32, 21}}, {{7, 5}, {3, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " to "
                                        << c.to.width() << "x" << c.to.height());
        const QImage picture = softPicture(c.picture.width(), c.picture.height());
        expectAreaAverage(picture, scaledInLinearLight(picture, c.to));
    }
}

TEST(FullColourSize, LargerTakesWholePixelsUnderTheirCentres) {
    const QImage picture = softPicture(20, 20);
    const QImage made = scaledInLinearLight(picture, {48, 48});
    ASSERT_EQ(made.size(), QSize(48, 48));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(made.pixel(x, y), picture.pixel((2 * x + 1) * 20 / 96, (2 * y + 1) * 20 / 96))
                << x << "," << y;
    EXPECT_TRUE(scaledInLinearLight(QImage(), {4, 4}).isNull());
}

TEST(FullColourSize, APictureLiesWhereThe32By32ShowsIt) {
    const struct {
        QSize picture;
        int side;
        QSize region;
    } cases[] = {
        {{512, 512}, 256, {256, 256}}, {{512, 256}, 48, {48, 24}},  {{100, 400}, 16, {4, 16}},
        {{32, 32}, 16, {16, 16}},      {{16, 8}, 48, {24, 12}},     {{20, 20}, 24, {15, 15}},
        {{1, 1}, 16, {1, 1}},          {{33, 32}, 256, {256, 248}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regionOf(c.picture, c.side), c.region)
            << c.picture.width() << "x" << c.picture.height() << " at " << c.side;

    // The rest of the size is clear; the region holds the picture made to its size.
    const QImage picture = softPicture(64, 32);
    const QImage made = fullColourOfSide(picture, 16);
    ASSERT_EQ(made.size(), QSize(16, 16));
    const QImage region = scaledInLinearLight(picture, {16, 8});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(made.pixel(x, y), y < 8 ? region.pixel(x, y) : 0u) << x << "," << y;
}

TEST(OwnPalette, FewColoursAreKeptExactlyInTheOrderTheyAppear) {
    QImage picture(5, 3, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgb(10, 20, 30), qRgb(200, 100, 0), qRgb(10, 20, 31)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, colours[(x + y) % 3]);
    // Alpha 127 is transparent, 128 opaque in its own colour.
    picture.setPixel(4, 2, qRgba(1, 2, 3, 127));
    picture.setPixel(3, 2, qRgba(200, 100, 0, 128));
    const QImage indexed = withOwnPalette(picture);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    const QList<QRgb> table = indexed.colorTable();
    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(table[0], colours[0]);
    EXPECT_EQ(table[1], colours[1]);
    EXPECT_EQ(table[2], colours[2]);
    EXPECT_EQ(table[3], 0u); // the transparent entry, last
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const QRgb want = x == 4 && y == 2 ? 0u : picture.pixel(x, y) | 0xFF000000u;
            ASSERT_EQ(table[indexed.pixelIndex(x, y)], want) << x << "," << y;
        }
}

TEST(OwnPalette, ExactlyAsManyColoursAsFitStayExact) {
    // 256 colours fit; 255 and a transparent pixel fit too.
    for (const bool clear : {false, true}) {
        QImage picture(16, 16, QImage::Format_ARGB32);
        for (int i = 0; i < 256; ++i)
            picture.setPixel(i % 16, i / 16, qRgb(i, 255 - i, (i * 7) % 256));
        if (clear)
            picture.setPixel(15, 15, 0);
        const QImage indexed = withOwnPalette(picture);
        ASSERT_EQ(indexed.colorTable().size(), 256) << clear;
        // In the order they appear, the transparent entry last.
        for (int i = 0; i < (clear ? 255 : 256); ++i)
            ASSERT_EQ(indexed.colorTable()[i], picture.pixel(i % 16, i / 16)) << i;
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(indexed.colorTable()[indexed.pixelIndex(i % 16, i / 16)],
                      picture.pixel(i % 16, i / 16) | (clear && i == 255 ? 0u : 0xFF000000u))
                << i;
    }
}

TEST(OwnPalette, ManyColoursAreReducedToTheNearestLooking) {
    // A soft picture of thousands of colours: at most 256 entries (one of them transparent),
    // every opaque pixel near its colour, see-through ones transparent.
    const QImage picture = softPicture(96, 96);
    std::set<QRgb> distinct;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            if (qAlpha(picture.pixel(x, y)) >= 128)
                distinct.insert(picture.pixel(x, y) | 0xFF000000u);
    ASSERT_GT(distinct.size(), 1000u);
    const QImage indexed = withOwnPalette(picture);
    const QList<QRgb> table = indexed.colorTable();
    ASSERT_EQ(table.size(), 256);
    EXPECT_EQ(table.back(), 0u);
    double total = 0;
    int opaque = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const QRgb p = picture.pixel(x, y), got = table[indexed.pixelIndex(x, y)];
            if (qAlpha(p) < 128) {
                ASSERT_EQ(got, 0u) << x << "," << y;
                continue;
            }
            ASSERT_EQ(qAlpha(got), 255) << x << "," << y;
            const double d =
                std::hypot(qRed(p) - qRed(got), qGreen(p) - qGreen(got), qBlue(p) - qBlue(got));
            EXPECT_LT(d, 40) << x << "," << y;
            total += d;
            ++opaque;
        }
    EXPECT_LT(total / opaque, 8);
    // Fewer entries when asked: the reduction takes the room it is given.
    EXPECT_EQ(withOwnPalette(picture, 16).colorTable().size(), 16);
    EXPECT_TRUE(withOwnPalette(QImage()).isNull());
}

} // namespace

namespace {

TEST(FullColourSize, ManySizesAtOnceAreEachAsMadeAlone) {
    // Smaller and larger than the picture, and the premultiplied shrinking as the window uses it.
    const QImage picture = softPicture(60, 45);
    const int sides[] = {16, 24, 32, 48, 64, 256};
    const std::vector<QImage> all = fullColoursOfSides(picture, sides);
    ASSERT_EQ(all.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(all[i], fullColourOfSide(picture, sides[i])) << sides[i];
    const QSize sizes[] = {{7, 5}, {60, 45}, {31, 3}};
    const std::vector<QImage> shrunk = shrinkInLinearLight(picture, sizes);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(shrunk[i], shrinkInLinearLight(picture, sizes[i])) << i;
    EXPECT_TRUE(fullColoursOfSides(QImage(), sides)[0].isNull());
}

} // namespace
