// A full-colour raster's cells read straight from its rows: the very pixel at every cell centre,
// alpha and all, on every size the grid draws; nothing read where a centre is not there.
#include "grid/cell_layout.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A picture whose every pixel differs, alpha included.
QImage numbered(int width, int height, QImage::Format format) {
    QImage p(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.setPixel(x, y, qRgba(x, y, (x * 7 + y) % 256, (x * 3 + y * 5) % 256));
    return p;
}

} // namespace

TEST(CellCentres, AreThePixelsAtTheCentresOfEverySize) {
    const QImage picture = numbered(grid::kSize, grid::kSize, QImage::Format_ARGB32);
    for (const int side : grid::kFullColourSides) {
        const grid::CellLayout l = *grid::fullColourLayoutOfSide(side);
        // A gap after each row of cells, left as it was.
        const qsizetype stride = l.cells + 3;
        std::vector<QRgb> out(std::size_t(stride * l.cells), 0x12345678u);
        ASSERT_TRUE(grid::readCellCentres(picture, l, out.data(), stride)) << side;
        for (int r = 0; r < l.cells; ++r) {
            for (int c = 0; c < l.cells; ++c)
                ASSERT_EQ(out[std::size_t(r * stride + c)],
                          picture.pixel(l.centreOf(c), l.centreOf(r)))
                    << side << ": " << c << ", " << r;
            for (qsizetype k = l.cells; k < stride; ++k)
                ASSERT_EQ(out[std::size_t(r * stride + k)], 0x12345678u);
        }
    }
}

TEST(CellCentres, ReadNothingWhereTheCentresAreNotThere) {
    const grid::CellLayout l64 = *grid::fullColourLayoutOfSide(64);
    struct Case {
        const char* name;
        QImage picture;
        bool read;
    };
    const int last = l64.centreOf(63); // 254
    const Case cases[] = {
        {"null", QImage(), false},
        {"eight bits", QImage(256, 256, QImage::Format_Indexed8), false},
        {"one column short", numbered(last, 256, QImage::Format_ARGB32), false},
        {"one row short", numbered(256, last, QImage::Format_ARGB32), false},
        {"just large enough", numbered(last + 1, last + 1, QImage::Format_ARGB32), true},
        {"opaque colours", numbered(256, 256, QImage::Format_RGB32), true},
    };
    for (const Case& c : cases) {
        std::vector<QRgb> out(64 * 64, 7u);
        EXPECT_EQ(grid::readCellCentres(c.picture, l64, out.data(), 64), c.read) << c.name;
        if (!c.read)
            EXPECT_EQ(out, std::vector<QRgb>(64 * 64, 7u)) << c.name;
        else
            EXPECT_EQ(out[64 * 63 + 63], c.picture.pixel(last, last)) << c.name;
    }
}
