// The checkerboard under a full-colour raster is drawn for the screen only.
#include "view/checkerboard.h"

#include <gtest/gtest.h>

using namespace view;

TEST(Checkerboard, SeeThroughPixelsShowTheBoardAndOpaqueOnesThemselves) {
    QImage raster(8, 8, QImage::Format_ARGB32);
    raster.fill(0);
    raster.setPixel(1, 1, qRgba(10, 20, 30, 255));
    raster.setPixel(5, 1, qRgba(255, 0, 0, 128));
    const QImage before = raster.copy();
    const QImage shown = overCheckerboard(raster, 4);
    EXPECT_EQ(raster, before);
    EXPECT_EQ(shown.format(), QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(0, 0), kCheckLight);
    EXPECT_EQ(shown.pixel(4, 0), kCheckDark);
    EXPECT_EQ(shown.pixel(4, 4), kCheckLight);
    EXPECT_EQ(shown.pixel(1, 1), qRgb(10, 20, 30));
    EXPECT_EQ(shown.pixel(5, 1), qRgb(230, 102, 102)); // half red over the darker grey
    // A 16-colour raster is shown as it is.
    QImage plain(4, 4, QImage::Format_RGB32);
    plain.fill(qRgb(1, 2, 3));
    EXPECT_EQ(overCheckerboard(plain), plain);
    EXPECT_EQ(overGround(raster, qRgb(0, 0, 255)).pixel(0, 0), qRgb(0, 0, 255));
}
