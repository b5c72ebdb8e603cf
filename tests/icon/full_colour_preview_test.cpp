// The previews of a full-colour image, made from its cells in a pass over the rows: the cells'
// pixels as they are, the bitmap preview opaque, and the file's mask (alpha below 128) and
// colour image; each the same as working a pixel at a time.
#include "icon/full_colour_preview.h"
#include "icon/full_colour_sheet.h"

#include <gtest/gtest.h>

using surface::Raster;

namespace {

// Every alpha, 127 and 128 beside each other, and see-through pixels with colour bits.
QImage everyAlpha(int side) {
    QImage p(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            p.setPixel(x, y, qRgba(x * 4, 255 - y * 3, (x * y) % 256, (x + y * side) % 256));
    p.setPixel(0, 0, qRgba(9, 9, 9, 127));
    p.setPixel(1, 0, qRgba(9, 9, 9, 128));
    p.setPixel(side - 1, side - 1, qRgba(9, 9, 9, 3)); // the last pixel soft too
    return p;
}

} // namespace

TEST(FullColourPreview, CellsPreviewAndPartsAreThePixelsOneByOne) {
    for (const int side : grid::kFullColourSides) {
        const grid::CellLayout l = *grid::fullColourLayoutOfSide(side);
        Raster image1(grid::kSize, grid::kSize);
        icon::drawFullColourSheet(image1, everyAlpha(side));

        const QImage cells = icon::fullColourCells(image1, l);
        ASSERT_EQ(cells.format(), QImage::Format_ARGB32);
        Raster pre(side, side);
        icon::updateFullColourPreview(image1, pre, l);
        const icon::IconParts parts = icon::fullColourParts(cells);
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                const QRgb p = image1.image().pixel(l.centreOf(c), l.centreOf(r));
                ASSERT_EQ(cells.pixel(c, r), p) << side << ": " << c << ", " << r;
                // The stored pixel itself: an opaque picture's pixel() would hide its alpha.
                ASSERT_EQ(reinterpret_cast<const QRgb*>(pre.image().constScanLine(r))[c],
                          p | 0xFF000000u)
                    << side;
                const bool clear = qAlpha(p) < 128;
                ASSERT_EQ(parts.mask.pixel(c, r), clear ? surface::clWhite : surface::clBlack);
                ASSERT_EQ(parts.color.pixel(c, r), clear ? surface::clBlack : surface::fromQRgb(p));
                // The stored pixels too, alpha byte included.
                ASSERT_EQ(reinterpret_cast<const QRgb*>(parts.color.image().constScanLine(r))[c],
                          clear ? 0xFF000000u : p | 0xFF000000u);
                ASSERT_EQ(reinterpret_cast<const QRgb*>(parts.mask.image().constScanLine(r))[c],
                          clear ? 0xFFFFFFFFu : 0xFF000000u);
            }
        EXPECT_EQ(parts.mask.brushColor(), surface::clWhite);
        EXPECT_EQ(parts.color.brushColor(), surface::clBlack);
    }
}

TEST(FullColourPreview, OfAGridNotYetInFullColourIsItsCellsOpaque) {
    const grid::CellLayout l = *grid::fullColourLayoutOfSide(24);
    Raster image1(grid::kSize, grid::kSize);
    grid::drawGridOf(image1, l);
    image1.setBrushColor(surface::clRed);
    grid::fillCellOf(image1, l, l.cellIndexOf(3, 4));
    const QImage cells = icon::fullColourCells(image1, l);
    EXPECT_EQ(cells.pixel(3, 4), qRgb(255, 0, 0));
    EXPECT_EQ(cells.pixel(0, 0), qRgb(255, 255, 255));
}
