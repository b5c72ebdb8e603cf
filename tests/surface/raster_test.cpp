/*
 * Checks a raster's drawing operations by painting small pictures and reading them back, as single
 * pixels, as a count of one colour, or as whole images compared for equality. Where a result can
 * be had a second way, that way supplies the expected picture: a line stepped pixel by pixel, or
 * one rectangle filled at a time. Brush, pen colour, pen width and pen position stay set on a
 * raster between calls, so the order of the set-up lines matters. A raster has no picture until
 * something is drawn and then starts out white, so untouched pixels are expected to be clWhite.
 */
#include "surface/icon_image.h"
#include "surface/raster.h"

#include <gtest/gtest.h>

using namespace surface;

namespace {

// Adds up the comparisons, each 0 or 1. A raster not yet drawn on reads as kInvalidColor, so a
// named colour counts 0 there.
int countColor(const Raster& r, Color c) {
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            n += r.pixel(x, y) == c;
    return n;
}

} // namespace

TEST(Color, NamedValuesKeepRedInTheLowByte) {
    // 12632256 is 0xC0C0C0, the same in either byte order; the red and blue lines below are what
    // pin the order down.
    EXPECT_EQ(clSilver, 12632256u);
    EXPECT_EQ(clRed, 0x0000FFu);
    EXPECT_EQ(clBlue, 0xFF0000u);
    // Three different channels, so swapping red and blue in only one of the two conversions would
    // show.
    EXPECT_EQ(fromQRgb(toQRgb(rgb(1, 2, 3))), rgb(1, 2, 3));
}

TEST(Raster, EmptyUntilFirstDrawingThenWhiteAtComponentSize) {
    Raster r(33, 20);
    EXPECT_TRUE(r.isEmpty());
    // The position is within 33 x 20, yet there is no picture to read, and reading does not create
    // one.
    EXPECT_EQ(r.pixel(0, 0), kInvalidColor);
    r.setPixel(1, 1, clRed);
    EXPECT_FALSE(r.isEmpty());
    EXPECT_EQ(r.image().size(), QSize(33, 20));
    EXPECT_EQ(r.pixel(1, 1), clRed);
    // The last pixel of the picture, far from the one drawn: the first drawing makes the whole
    // area, in white.
    EXPECT_EQ(r.pixel(32, 19), clWhite);
}

TEST(Raster, ReadOutsideIsInvalidAndInvalidWritesBlack) {
    Raster r(8, 8);
    // Gives the raster a picture first. On an empty one every read is invalid, and the loop would
    // say nothing about the bounds.
    r.setPixel(0, 0, clWhite);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {8, 0}, {0, 8}, {1000, 1000}})
        EXPECT_EQ(r.pixel(x, y), kInvalidColor) << x << "," << y;
    r.setPixel(2, 2, kInvalidColor);
    EXPECT_EQ(r.pixel(2, 2), clBlack);
    r.setBrushColor(kInvalidColor);
    r.fillRect(4, 4, 5, 5);
    EXPECT_EQ(r.pixel(4, 4), clBlack);
}

TEST(Raster, FillRectIsHalfOpenAndAcceptsCornersInEitherOrder) {
    Raster r(10, 10);
    r.setBrushColor(clRed);
    r.fillRect(2, 3, 5, 7);
    // Columns 2 to 4 and rows 3 to 6: the right and bottom edges, 5 and 7, are left out.
    EXPECT_EQ(countColor(r, clRed), 3 * 4);
    EXPECT_EQ(r.pixel(4, 6), clRed);
    EXPECT_EQ(r.pixel(5, 6), clWhite);
    EXPECT_EQ(r.pixel(4, 7), clWhite);
    Raster s(10, 10);
    s.setBrushColor(clRed);
    s.fillRect(5, 7, 2, 3);
    EXPECT_EQ(s.image(), r.image());
}

TEST(Raster, OnePixelLineExcludesItsEndPointAndMovesThePen) {
    Raster r(16, 16);
    r.moveTo(2, 5);
    r.lineTo(9, 5);
    // Columns 2 to 8, in the pen's initial black and width of one.
    EXPECT_EQ(countColor(r, clBlack), 7);
    EXPECT_EQ(r.pixel(2, 5), clBlack);
    EXPECT_EQ(r.pixel(8, 5), clBlack);
    EXPECT_EQ(r.pixel(9, 5), clWhite);
    // The pen rests on the end point although that pixel is unpainted, so a following line starts
    // there.
    EXPECT_EQ(r.penPos(), QPoint(9, 5));
    r.lineTo(9, 5); // zero length paints nothing
    EXPECT_EQ(countColor(r, clBlack), 7);
}

TEST(Raster, OnePixelLineIsClippedAndLeavesASharedCopyAlone) {
    Raster r(8, 8);
    r.setPixel(0, 0, clWhite);
    Raster snapshot(8, 8);
    snapshot.assign(r);
    r.setPenColor(clRed);
    // From far outside, across the picture and out again at the far corner.
    r.moveTo(-5, -5);
    r.lineTo(12, 12);
    // The line takes 17 diagonal steps, of which only those at 0 to 7 fall inside the picture.
    EXPECT_EQ(countColor(r, clRed), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(r.pixel(i, i), clRed) << i;
    // The snapshot was taken before the line. A line written into pixel memory still shared with
    // it would turn up here in red.
    EXPECT_EQ(countColor(snapshot, clRed), 0);
}

// Stepping along the line pixel by pixel, as a one-pixel pen draws any line.
QImage steppedLine(int w, int h, QPoint from, QPoint to) {
    QImage image(w, h, QImage::Format_RGB32);
    // White and black have the same bytes in either order, so these colours can go to QImage
    // without toQRgb.
    image.fill(clWhite);
    const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    // dy is kept negative, so err starts as the difference of the two distances. From (2,5) to
    // (9,5) dx is 7 and dy 0: e2 is 14, which steps x and leaves y alone, and err stays 7 for all
    // seven steps.
    int err = dx + dy;
    // Stops on reaching the end before painting it, as lineTo does; equal points paint nothing.
    for (QPoint p = from; p != to;) {
        if (image.rect().contains(p))
            image.setPixel(p, clBlack);
        const int e2 = 2 * err;
        if (e2 >= dy)
            err += dy, p.rx() += sx;
        if (e2 <= dx)
            err += dx, p.ry() += sy;
    }
    return image;
}

TEST(Raster, LevelAndUprightLinesPutThePixelsOfTheirSteps) {
    const struct {
        QPoint from, to;
    } cases[] = {
        {{2, 5}, {9, 5}},
        {{9, 5}, {2, 5}},
        {{4, 1}, {4, 11}},
        {{4, 11}, {4, 1}},
        {{-3, 0}, {20, 0}},
        {{20, 15}, {-3, 15}},
        {{0, -4}, {0, 30}},
        {{15, 30}, {15, -4}},
        {{3, 7}, {4, 7}},
        {{4, 7}, {3, 7}},
        {{-9, 3}, {-1, 3}},
        {{17, 3}, {30, 3}},
        {{5, -8}, {5, 0}},
        {{5, 16}, {5, 13}},
        // Just beyond each edge: nothing.
        {{16, 2}, {16, 9}},
        {{-1, 9}, {-1, 2}},
        {{2, 16}, {9, 16}},
        {{9, -1}, {2, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("(%1,%2) to (%3,%4)")
                         .arg(c.from.x())
                         .arg(c.from.y())
                         .arg(c.to.x())
                         .arg(c.to.y())
                         .toStdString());
        Raster r(16, 16);
        r.moveTo(c.from.x(), c.from.y());
        r.lineTo(c.to.x(), c.to.y());
        // Images of different formats compare unequal, so the raster's image is first brought to
        // the format of steppedLine.
        EXPECT_EQ(r.image().convertToFormat(QImage::Format_RGB32),
                  steppedLine(16, 16, c.from, c.to));
        // Holds for lines wholly outside the picture too: clipping affects the pixels, not the
        // pen.
        EXPECT_EQ(r.penPos(), c.to);
    }
}

TEST(Raster, WideShapeRedrawnInWhiteErasesExactly) {
    struct Case {
        const char* name;
        void (*draw)(Raster&);
    };
    // The rectangle's corners are given last first, so either order has to erase as well.
    const Case cases[] = {
        {"line", [](Raster& r) { r.moveTo(20, 28), r.lineTo(100, 60); }},
        {"rectangle", [](Raster& r) { r.rectangle(100, 60, 20, 28); }},
        {"ellipse", [](Raster& r) { r.ellipse(20, 28, 100, 60); }},
    };
    for (const Case& c : cases) {
        Raster r(257, 257);
        // Makes the white picture with the initial brush, so that blank is a drawn image and not
        // an empty one.
        r.fillRect(0, 0, 257, 257);
        const QImage blank = r.image();
        r.setPenWidth(8);
        r.setPenColor(clSilver);
        r.setBrushColor(clSilver);
        c.draw(r);
        // Guards the final comparison, which would also pass if the shape painted nothing.
        EXPECT_GT(countColor(r, clSilver), 100) << c.name;
        // No mixed colours at the edges: a smoothed rim would not go away when the shape is
        // redrawn in white.
        for (int y = 0; y < 257; ++y)
            for (int x = 0; x < 257; ++x)
                ASSERT_TRUE(r.pixel(x, y) == clSilver || r.pixel(x, y) == clWhite) << c.name;
        r.setPenColor(clWhite);
        r.setBrushColor(clWhite);
        c.draw(r);
        EXPECT_EQ(r.image(), blank) << c.name;
    }
}

TEST(Raster, WidePenStrokesCentredOnThePath) {
    Raster r(64, 64);
    r.setPenWidth(8);
    r.moveTo(12, 20);
    r.lineTo(44, 20);
    // Centred: four pixels on each side of the path.
    EXPECT_EQ(r.pixel(28, 16), clBlack);
    // A width of 8 around y = 20 covers rows 16 to 23; rows 15 and 24 stay white.
    EXPECT_EQ(r.pixel(28, 23), clBlack);
    EXPECT_EQ(r.pixel(28, 15), clWhite);
    EXPECT_EQ(r.pixel(28, 24), clWhite);
    // Round caps reach beyond both ends.
    EXPECT_EQ(r.pixel(9, 20), clBlack);
    // The caps have a radius of 4, half the width, so 9 and 46 lie within reach of the ends at 12
    // and 44.
    EXPECT_EQ(r.pixel(46, 20), clBlack);
}

TEST(Raster, FloodFillIsFourConnectedAndOnlyOverTheGivenColour) {
    Raster r(5, 5);
    r.setBrushColor(clWhite);
    r.fillRect(0, 0, 5, 5);
    // A diagonal of red splits nothing for 4-connectivity only at corners.
    for (int i = 0; i < 5; ++i)
        r.setPixel(i, i, clRed);
    r.setBrushColor(clBlue);
    r.floodFill(0, 0, clRed);
    EXPECT_EQ(r.pixel(0, 0), clBlue);
    EXPECT_EQ(r.pixel(1, 1), clRed) << "diagonal neighbours are not joined";
    r.floodFill(4, 0, clRed); // start pixel not of the colour: nothing
    EXPECT_EQ(r.pixel(4, 0), clWhite);
    r.floodFill(4, 0, clWhite); // the white triangle above the diagonal
    // One pixel from the first fill, and 4 + 3 + 2 + 1 above the diagonal.
    EXPECT_EQ(countColor(r, clBlue), 1 + 10);
    // The lower triangle touches the filled one only across corners, so it keeps its white.
    EXPECT_EQ(r.pixel(0, 4), clWhite);
    r.floodFill(-1, 0, clWhite); // outside: nothing
    EXPECT_EQ(countColor(r, clBlue), 11);
}

TEST(Raster, DrawCopiesTopLeftAndEmptySourceDrawsNothing) {
    Raster src(4, 4), dst(6, 6), empty(4, 4);
    src.setPixel(3, 3, clRed);
    dst.setPixel(5, 5, clLime);
    dst.draw(empty);
    EXPECT_EQ(dst.pixel(0, 0), clWhite);
    dst.draw(src);
    EXPECT_EQ(dst.pixel(3, 3), clRed);
    EXPECT_EQ(dst.pixel(5, 5), clLime);
    Raster copy(1, 1);
    // The target takes on the source's size as well, here from 1 x 1 to 4 x 4.
    copy.assign(src);
    src.setPixel(0, 0, clBlue);
    EXPECT_EQ(copy.pixel(0, 0), clWhite) << "assign keeps an independent copy";
    EXPECT_EQ(copy.width(), 4);
    copy.assign(empty);
    EXPECT_TRUE(copy.isEmpty());
}

TEST(Raster, DrawMaskUsesTheBrushForWhite) {
    Raster mask(2, 1), dst(2, 1);
    // This first drawing also makes the mask's other pixel white, which is the one the brush
    // replaces.
    mask.setPixel(0, 0, clBlack);
    dst.setBrushColor(clYellow);
    dst.drawMask(mask);
    EXPECT_EQ(dst.pixel(0, 0), clBlack);
    EXPECT_EQ(dst.pixel(1, 0), clYellow);
}

TEST(Raster, DrawMaskCoversTheSmallerOfBothLineByLine) {
    // A diagonal of black in a 64 × 64 mask drawn on a 40 × 70 picture: every line its own, the
    // picture beyond the mask kept.
    Raster mask(64, 64), dst(40, 70);
    mask.fillRect(0, 0, 64, 64);
    for (int k = 0; k < 64; ++k)
        mask.setPixel(k, k, clBlack);
    // Teal marks the pixels the mask must not reach. The brush turns yellow only afterwards, since
    // drawMask uses the brush set when it is called.
    dst.setBrushColor(clTeal);
    dst.fillRect(0, 0, 40, 70);
    dst.setBrushColor(clYellow);
    dst.drawMask(mask);
    // Both share 40 columns and 64 rows, so rows 64 to 69 stay teal and the diagonal ends at
    // column 39.
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(dst.pixel(x, y), y >= 64  ? clTeal
                                       : x == y ? clBlack
                                                : clYellow)
                << x << ", " << y;
}

TEST(Raster, DrawIconXorsWhereTheMaskIsWhite) {
    QImage color(2, 1, QImage::Format_RGB32), mask(2, 1, QImage::Format_RGB32);
    color.setPixel(0, 0, toQRgb(clRed));
    color.setPixel(1, 0, toQRgb(clBlack));
    mask.setPixel(0, 0, toQRgb(clBlack));
    mask.setPixel(1, 0, toQRgb(clWhite));
    Raster dst(2, 1);
    dst.setBrushColor(clTeal);
    dst.fillRect(0, 0, 2, 1);
    dst.drawIcon(IconImage(color, mask));
    EXPECT_EQ(dst.pixel(0, 0), clRed);
    // Black under a white mask changes nothing, as XOR with 0 keeps the teal: this is a
    // transparent pixel.
    EXPECT_EQ(dst.pixel(1, 0), clTeal);
    color.setPixel(1, 0, toQRgb(clWhite));
    dst.drawIcon(IconImage(color, mask));
    // White under a white mask inverts what is there: 0x808000 becomes 0x7F7FFF.
    EXPECT_EQ(dst.pixel(1, 0), clTeal ^ clWhite);
}

TEST(Raster, WholeRasterDrawStaysIndependentOfItsSource) {
    Raster src(4, 4), dst(4, 4);
    src.setPixel(0, 0, clRed);
    // Equal sizes let the whole picture be taken over at once, so writes on either side afterwards
    // must not show on the other.
    dst.draw(src);
    dst.setPixel(0, 0, clBlue);
    dst.setBrushColor(clLime);
    dst.fillRect(1, 1, 2, 2);
    EXPECT_EQ(src.pixel(0, 0), clRed);
    EXPECT_EQ(src.pixel(1, 1), clWhite);
    src.setPixel(3, 3, clNavy);
    EXPECT_EQ(dst.pixel(3, 3), clWhite);
}

// Several rectangles at once are the same as one fillRect each, widths of one to nine pixels
// included (runs of four to eight take another path), clipped at the edges; none at all leaves a
// raster not yet drawn on empty.
TEST(Raster, FillRectsIsFillRectForEach) {
    const Rect rects[] = {{1, 1, 8, 8},    {12, 3, 11, 9},   {20, 0, 24, 2},
                          {3, 20, 11, 21}, {30, 30, 40, 40}, {-3, 25, 2, 27},
                          {5, 5, 5, 9},    {14, 14, 17, 15}, {9, 24, 18, 26}};
    Raster many(32, 32), one(32, 32);
    many.setBrushColor(clRed);
    one.setBrushColor(clRed);
    many.fillRects(rects);
    for (const Rect& r : rects)
        one.fillRect(r.left, r.top, r.right, r.bottom);
    EXPECT_EQ(many.image(), one.image());
    // One term for each rectangle that paints, after clipping: {30, 30, 40, 40} keeps 2 x 2 and
    // {-3, 25, 2, 27} keeps 2 x 2. The one of zero width, {5, 5, 5, 9}, adds nothing.
    EXPECT_EQ(countColor(many, clRed), 49 + 6 + 8 + 8 + 4 + 4 + 3 + 18);

    Raster untouched(8, 8);
    untouched.fillRects({});
    EXPECT_TRUE(untouched.isEmpty());
}
