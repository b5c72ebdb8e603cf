// The grid raster and the art as device pixels.
#include "grid/geometry.h"
#include "surface/raster.h"
#include "view/device_picture.h"
#include "view/grid_axis.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Turns small known images into device pixels and compares the results with ones that can be
// worked out beforehand. The grid tests start from this raster, whose one red cell is told apart
// from its black lines and white neighbours, and lay it out through one GridAxis used for both
// directions, as the raster is square. The art tests pass 16 x 16 images straight to crispScaled.
// Whole scales must equal Qt's pixel-repeating scaling; fractional ones are held to a property
// instead: the cell's colour, or the ink of a line.
QImage freshGrid() {
    surface::Raster image1(grid::kSize, grid::kSize);
    grid::DrawGrid(image1);
    image1.setBrushColor(surface::clRed);
    grid::fillCell(image1, grid::cellIndexOf(3, 4));
    return image1.image();
}

TEST(GridPicture, AtFullScaleItIsTheRasterItself) {
    const QImage raster = freshGrid();
    const view::GridAxis axis(grid::kSize, 1, grid::kSize);
    EXPECT_EQ(view::gridPicture(raster, axis, axis), raster);
}

TEST(GridPicture, AtWholeScalesItRepeatsEachPixel) {
    const QImage raster = freshGrid();
    const view::GridAxis axis(2 * grid::kSize, 2, grid::kSize);
    EXPECT_EQ(view::gridPicture(raster, axis, axis),
              raster.scaled(raster.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

TEST(GridPicture, EachCellsInsideShowsItsColourAtEveryScale) {
    const QImage raster = freshGrid();
    for (const double scale : {1.2, 1.5, 1.75, 2.5}) {
        const view::GridAxis axis(static_cast<int>(grid::kSize * scale + 0.5),
                                  view::lineWidthFor(scale), grid::kSize);
        const QImage shown = view::gridPicture(raster, axis, axis);
        // Device coordinates below come from the axis, so the picture must have exactly its length
        // before any pixel is read.
        ASSERT_EQ(shown.width(), axis.length());
        // Cell (3, 4): its whole inside red, its line black, its neighbour white.
        for (int y = axis.start(4 * 8 + 1); y < axis.start(5 * 8); ++y)
            for (int x = axis.start(3 * 8 + 1); x < axis.start(4 * 8); ++x)
                ASSERT_EQ(shown.pixel(x, y), raster.pixel(28, 36)) << scale;
        EXPECT_EQ(shown.pixel(axis.start(3 * 8), axis.start(4 * 8 + 1)), raster.pixel(24, 33));
        // Raster pixel 33 is the first inside pixel of column 4, since 4 * 8 = 32 is that column's
        // line.
        EXPECT_EQ(shown.pixel(axis.start(4 * 8 + 1), axis.start(4 * 8 + 1)), raster.pixel(33, 33));
    }
}

QImage checkerArt() {
    QImage art(16, 16, QImage::Format_ARGB32);
    // Neighbouring pixels always differ, so a shift or a blend of even one pixel changes the
    // image.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            art.setPixel(x, y, (x + y) % 2 ? 0xFF000000u : 0xFFFFFFFFu);
    return art;
}

TEST(CrispScaled, ItsOwnSizeGivesTheArtBack) {
    const QImage art = checkerArt();
    EXPECT_EQ(view::crispScaled(art, art.size()), art);
}

TEST(CrispScaled, WholeFactorsRepeatPixels) {
    const QImage art = checkerArt();
    const QImage big = view::crispScaled(art, QSize(48, 48));
    EXPECT_EQ(big, art.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Between whole factors no pixel row comes out doubled beside single ones: a one-pixel line
// carries about the same ink wherever it lies, where repeating pixels would draw some lines one
// device pixel high and others two.
TEST(CrispScaled, FractionsAreSmoothedEvenly) {
    // These sides are factors of 1.25, 1.5 and 1.75. Repeating pixels would give ink of 1 or 2 for
    // different rows, a ratio of 2, well over the limit of 1.25.
    for (const int side : {20, 24, 28}) {
        double least = 1e9, most = 0;
        // The two outermost rows at each edge are left out, so smoothing at the border does not
        // enter the comparison.
        for (int row = 2; row < 14; ++row) {
            QImage art(16, 16, QImage::Format_ARGB32);
            art.fill(Qt::white);
            for (int x = 0; x < 16; ++x)
                art.setPixel(x, row, 0xFF000000u);
            const QImage scaled = view::crispScaled(art, QSize(side, side));
            ASSERT_EQ(scaled.size(), QSize(side, side));
            // Ink is the summed darkness down one column, a fully black pixel counting 1 and a
            // half grey one about 0.5. One column is enough because the line runs the full width.
            double ink = 0;
            for (int y = 0; y < side; ++y)
                ink += (255 - qGray(scaled.pixel(side / 2, y))) / 255.0;
            least = std::min(least, ink);
            most = std::max(most, ink);
        }
        EXPECT_LT(most / least, 1.25) << side;
    }
}

} // namespace
