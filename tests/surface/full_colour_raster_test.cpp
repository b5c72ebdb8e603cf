// Colours with alpha and the full-colour raster: every opaque colour is the colour it always was,
// alpha 0 is one value, and a full-colour raster puts colours as they are.
#include "surface/raster.h"

#include <gtest/gtest.h>

using namespace surface;

TEST(FullColourRaster, ColoursCarryAlphaBesideTheOpaqueOnes) {
    EXPECT_EQ(argb(128, 0, 0, 255), clMaroon);
    EXPECT_TRUE(isOpaque(clWhite));
    EXPECT_EQ(alphaOf(argb(1, 2, 3, 77)), 77);
    // Every colour of alpha 0 is one: transparent black, apart from the invalid colour.
    EXPECT_EQ(argb(255, 255, 255, 0), argb(0, 0, 0, 0));
    EXPECT_NE(argb(255, 255, 255, 0), kInvalidColor);
    for (const QRgb p : {qRgba(1, 2, 3, 4), qRgba(255, 255, 255, 254), qRgba(0, 0, 0, 255), 0u})
        EXPECT_EQ(toArgb(fromArgb(p)), p);
    EXPECT_EQ(toArgb(fromArgb(qRgba(9, 9, 9, 0))), 0u);
    // A 16-colour raster takes the colour's three bytes, as always.
    EXPECT_EQ(toQRgb(argb(10, 20, 30, 40)), qRgb(10, 20, 30));
}

TEST(FullColourRaster, DrawingPutsTheColourWithoutBlending) {
    Raster r(16, 16);
    r.setBrushColor(clBlue);
    r.fillRect(0, 0, 16, 16);
    EXPECT_FALSE(r.isFullColour());
    r.makeFullColour();
    ASSERT_TRUE(r.isFullColour());
    EXPECT_EQ(r.pixel(3, 3), clBlue);
    const Color glass = argb(200, 100, 0, 50);
    r.setBrushColor(glass);
    r.fillRect(0, 0, 4, 4);
    EXPECT_EQ(r.pixel(1, 1), glass);
    r.setPenColor(glass);
    r.setPenWidth(3);
    r.moveTo(8, 8);
    r.lineTo(12, 8);
    EXPECT_EQ(r.pixel(10, 8), glass); // a wide pen does not blend either
    r.setPenWidth(1);
    r.ellipse(4, 10, 15, 16);
    int outline = 0;
    for (int y = 10; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_TRUE(r.pixel(x, y) == clBlue || r.pixel(x, y) == glass) << x << "," << y;
            outline += r.pixel(x, y) == glass;
        }
    EXPECT_GT(outline, 10);
    // The fill's colour is matched with its alpha.
    r.setBrushColor(argb(200, 100, 0, 51));
    r.floodFill(1, 1, argb(200, 100, 0, 51));
    EXPECT_EQ(r.pixel(1, 1), glass);
    r.setBrushColor(clRed);
    r.floodFill(1, 1, glass);
    EXPECT_EQ(r.pixel(1, 1), clRed);
    EXPECT_EQ(r.pixel(5, 5), clBlue);
    // Kept as full colour through a copy, but not through setImage.
    Raster copy(16, 16);
    copy.setImageKeepingAlpha(r.image());
    EXPECT_TRUE(copy.isFullColour());
    copy.setImage(r.image());
    EXPECT_FALSE(copy.isFullColour());
}

TEST(FullColourRaster, AnEmptyOrDrawnRasterTurnsFullColourAsItLooked) {
    Raster empty(3, 2);
    empty.makeFullColour();
    Raster drawn(3, 2);
    drawn.setPixel(1, 1, clNavy);
    drawn.makeFullColour();
    for (const Raster* r : {&empty, &drawn}) {
        EXPECT_TRUE(r->isFullColour());
        EXPECT_EQ(r->image().size(), QSize(3, 2));
    }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(empty.image().pixel(x, y), qRgba(255, 255, 255, 255)) << x << "," << y;
            EXPECT_EQ(drawn.pixel(x, y), x == 1 && y == 1 ? clNavy : clWhite) << x << "," << y;
        }
}
