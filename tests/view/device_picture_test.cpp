// The grid raster and the art as device pixels.
#include "grid/geometry.h"
#include "surface/raster.h"
#include "view/device_picture.h"
#include "view/grid_axis.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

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

// A picture of sixteen colours, each pixel differing from its neighbours, two of them see-through.
QImage sixteenColours(const QSize& size) {
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int k = (x + 3 * y) % 16;
            picture.setPixel(x, y, k < 2 ? qRgba(k, 0, 0, 0) : qRgb(16 * k, 255 - 16 * k, 7 * k));
        }
    return picture;
}

// The runs of device pixels showing each picture pixel along the centre row, left to right.
std::vector<int> runsAcross(const QImage& picture, const QImage& shown) {
    std::vector<int> runs;
    const int y = shown.height() / 2;
    const int row = (2 * y + 1) * picture.height() / (2 * shown.height());
    int x = 0;
    for (int p = 0; p < picture.width(); ++p) {
        int run = 0;
        for (; x < shown.width() && shown.pixel(x, y) == picture.pixel(p, row); ++x)
            ++run;
        runs.push_back(run);
    }
    EXPECT_EQ(x, shown.width()) << "every device pixel shows a picture pixel, in order";
    return runs;
}

// At 125 %, 150 %, 175 %, whole scales and smaller: only the picture's own colours (alpha too),
// every picture pixel on one or more whole device pixels when larger, runs differing by one at
// most, in order; at whole factors each pixel a block of scale × scale.
TEST(InPixelSteps, EachDevicePixelShowsOnePicturePixel) {
    const QImage picture = sixteenColours(QSize(16, 12));
    std::set<QRgb> own;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            own.insert(picture.pixel(x, y));
    ASSERT_EQ(own.size(), 16u);
    for (const double scale : {1.25, 1.5, 1.75, 2.0, 3.0, 0.5, 0.75}) {
        SCOPED_TRACE(scale);
        const QSize size((QSizeF(picture.size()) * scale).toSize());
        const QImage shown = view::inPixelSteps(picture, size);
        ASSERT_EQ(shown.size(), size);
        std::set<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                colours.insert(shown.pixel(x, y));
        EXPECT_TRUE(std::includes(own.begin(), own.end(), colours.begin(), colours.end()));
        if (scale < 1)
            continue;
        EXPECT_EQ(colours, own);
        const std::vector<int> runs = runsAcross(picture, shown);
        const auto [least, most] = std::minmax_element(runs.begin(), runs.end());
        EXPECT_GE(*least, int(scale));
        EXPECT_LE(*most - *least, 1);
        if (scale != int(scale))
            continue;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ASSERT_EQ(shown.pixel(x, y), picture.pixel(x / int(scale), y / int(scale)))
                    << x << "," << y;
    }
    EXPECT_EQ(view::inPixelSteps(picture, picture.size()).cacheKey(), picture.cacheKey());
    EXPECT_TRUE(view::inPixelSteps(picture, QSize()).isNull());
    EXPECT_TRUE(view::inPixelSteps(QImage(), QSize(4, 4)).isNull());
}

// A picture of another depth is shown in its colours just the same.
TEST(InPixelSteps, IndexedPicturesKeepTheirColours) {
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    indexed.fill(0);
    indexed.setPixel(1, 2, 1);
    const QImage shown = view::inPixelSteps(indexed, QSize(6, 6));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(shown.pixel(2, 3), qRgb(200, 100, 50));
    EXPECT_EQ(shown.pixel(3, 4), qRgb(1, 2, 3)) << "pixel (1, 2) takes device pixels 1-2, 3";
}

} // namespace
