// A full-colour image written at its own depth: 32 bits with alpha, 24 bits, 8 bits with a
// table of its own colours, a PNG; each read back as Windows draws it.
#include "colour/own_palette.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_png.h"
#include "icon/depth_encoding.h"
#include "test_support.h"

using namespace icon;
using icon_test::throwsEditorError;

namespace {

// Soft edges: alpha across, a few colours down.
QImage softEdged(int w, int h, int colours) {
    QImage pixels(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = y * colours / h;
            pixels.setPixel(x, y,
                            qRgba(40 + c * 7, 200 - c * 3, (c * 37) % 256, x * 255 / (w - 1)));
        }
    return pixels;
}

TEST(DepthEncoding, EachDepthDrawsWhatItWasGiven) {
    const QImage pixels = softEdged(24, 20, 10);
    const struct {
        int depth;
        bool png;
    } cases[] = {{32, false}, {32, true}, {24, false}, {8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << (c.png ? " PNG" : ""));
        const formats::StoredIcoImage stored = storedAtDepth(pixels, c.depth, c.png);
        EXPECT_EQ(stored.width, 24);
        EXPECT_EQ(stored.height, 20);
        EXPECT_EQ(stored.entry[4], c.depth);
        EXPECT_EQ(formats::isPngImage(stored.data), c.png);
        const QImage back = formats::decodeIcoImagePixels(stored.data);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) {
                const QRgb p = pixels.pixel(x, y), q = back.pixel(x, y);
                if (c.depth == 32) {
                    ASSERT_EQ(q, qAlpha(p) == 0 ? 0u : p) << x << "," << y;
                } else {
                    // No alpha to blend with: the mask has it, at half.
                    ASSERT_EQ(q, qAlpha(p) < 128 ? 0u : p | 0xFF000000u) << x << "," << y;
                }
            }
    }
}

TEST(DepthEncoding, EightBitsSayBeforehandWhetherColoursAreReduced) {
    // 255 colours and transparent pixels fit; one colour more does not.
    QImage fits(16, 17, QImage::Format_ARGB32);
    fits.fill(0);
    for (int i = 0; i < 255; ++i)
        fits.setPixel(i % 16, i / 16, qRgb(i, 3, 4));
    EXPECT_TRUE(colour::keepsOwnColours(fits));
    QImage over = fits;
    over.setPixel(15, 16, qRgb(1, 2, 250));
    EXPECT_FALSE(colour::keepsOwnColours(over));
    // Alpha below 128 is one entry, whatever its colour; above it the colour counts alone.
    QImage halves(2, 2, QImage::Format_ARGB32);
    halves.setPixel(0, 0, qRgba(9, 9, 9, 127));
    halves.setPixel(1, 0, qRgba(200, 9, 9, 3));
    halves.setPixel(0, 1, qRgba(9, 9, 9, 128));
    halves.setPixel(1, 1, qRgba(9, 9, 9, 255));
    EXPECT_TRUE(colour::keepsOwnColours(halves, 2));
    EXPECT_FALSE(colour::keepsOwnColours(halves, 1));

    const QImage back = formats::decodeIcoImagePixels(storedAtDepth(fits, 8).data);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(back.pixel(x, y), fits.pixel(x, y)) << x << "," << y;
}

TEST(DepthEncoding, OtherDepthsAreRefused) {
    const QImage pixels = softEdged(4, 4, 2);
    const QString invalid = surface::messages::iconNotValid();
    for (const int depth : {0, 1, 4, 16, 64})
        EXPECT_TRUE(throwsEditorError([&] { storedAtDepth(pixels, depth); }, invalid)) << depth;
    EXPECT_TRUE(throwsEditorError([&] { storedAtDepth(pixels, 8, true); }, invalid));
    EXPECT_TRUE(throwsEditorError([&] { storedAtDepth(pixels, 24, true); }, invalid));
    for (const int depth : {8, 24, 32})
        EXPECT_TRUE(throwsEditorError([&] { storedAtDepth(QImage(), depth); }, invalid)) << depth;
}

} // namespace
