#include "colour/lab_color.h"
#include "colour/linear_shrink.h"
#include "colour/picture_fit.h"
#include "formats/ico_writer.h"
#include "test_support.h"

using namespace surface;
using namespace colour;
using namespace formats;

namespace {

TEST(LinearShrink, ThinLightLineOnDarkKeepsItsLight) {
    // One white pixel column in every two becomes a column of half the light: sRGB 188, which
    // looks silver. Averaged in sRGB bytes it would be 128, grey.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 64; ++y)
        picture.setPixel(10, y, qRgb(255, 255, 255));
    const QImage fitted = fitPicture(picture);
    ASSERT_EQ(fitted.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        EXPECT_NEAR(qRed(fitted.pixel(5, y)), 188, 1) << y;
        EXPECT_EQ(qRed(fitted.pixel(4, y)), 0) << y;
        EXPECT_EQ(qRed(fitted.pixel(6, y)), 0) << y;
    }
    EXPECT_EQ(fromQRgb(paletteCells(fitted, clWhite).pixel(5, 16)), clSilver);
}

TEST(LinearShrink, SeeThroughPixelsLendNoColour) {
    // Red and fully transparent black in a checker: half covered, still pure red.
    QImage picture(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgba(0, 0, 0, 0) : qRgba(255, 0, 0, 255));
    const QImage fitted = fitPicture(picture).convertToFormat(QImage::Format_ARGB32);
    EXPECT_NEAR(qAlpha(fitted.pixel(7, 9)), 128, 1);
    EXPECT_GE(qRed(fitted.pixel(7, 9)), 254);
    EXPECT_EQ(qGreen(fitted.pixel(7, 9)), 0);
}

TEST(LinearShrink, UnevenScalesCoverEverySourcePixelOnce) {
    // A flat colour stays flat whatever the ratio; a last row or column of another colour shows
    // only in the last pixel, by its share.
    struct Case {
        QSize from, to;
    };
    const Case cases[] = {{{100, 50}, {32, 16}},
                          {{33, 33}, {32, 32}},
                          {{640, 1}, {32, 1}},
                          {{45, 200}, {7, 32}},
                          {{3, 3}, {1, 1}}};
    for (const Case& c : cases) {
        QImage flat(c.from, QImage::Format_RGB32);
        flat.fill(qRgb(30, 140, 220));
        const QImage out = shrinkInLinearLight(flat, c.to).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(out.size(), c.to);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                ASSERT_EQ(out.pixel(x, y), qRgba(30, 140, 220, 255))
                    << c.from.width() << "x" << c.from.height() << " at " << x << "," << y;
        QImage edged = flat;
        for (int y = 0; y < edged.height(); ++y)
            edged.setPixel(edged.width() - 1, y, qRgb(255, 255, 255));
        const QImage e = shrinkInLinearLight(edged, c.to);
        if (c.to.width() > 1) {
            EXPECT_EQ(e.pixel(0, 0), qRgba(30, 140, 220, 255)) << c.from.width();
        }
        EXPECT_GT(qRed(e.pixel(c.to.width() - 1, 0)), 30) << c.from.width();
    }
}

} // namespace
