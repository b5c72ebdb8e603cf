// The grid's layout on device pixels: even lines, whole cells, and one table both ways.
#include "grid/geometry.h"
#include "view/grid_axis.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using view::GridAxis;

class GridAxisAtScale : public ::testing::TestWithParam<double> {
  protected:
    double scale() const { return GetParam(); }
    int span() const { return static_cast<int>(std::lround(grid::kSize * scale())); }
    GridAxis axis(int pixels = grid::kSize) const {
        return GridAxis(span(), view::lineWidthFor(scale()), pixels);
    }
};

TEST_P(GridAxisAtScale, LinesAreEquallyWideAndCellsDifferByAtMostOnePixel) {
    const GridAxis a = axis();
    const int line = view::lineWidthFor(scale());
    std::set<int> cellWidths;
    for (int c = 0; c < grid::kCells; ++c) {
        const int left = a.start(c * grid::kPitch);
        EXPECT_EQ(a.start(c * grid::kPitch + 1) - left, line) << "cell " << c;
        cellWidths.insert(a.start((c + 1) * grid::kPitch) - left);
    }
    EXPECT_LE(*cellWidths.rbegin() - *cellWidths.begin(), 1);
    EXPECT_EQ(a.length(), span());
}

TEST_P(GridAxisAtScale, EveryDevicePixelShowsThePixelDrawnThere) {
    const GridAxis a = axis();
    for (int p = 0; p < grid::kSize; ++p) {
        ASSERT_LT(a.start(p), a.start(p + 1)) << "pixel " << p << " has no device pixel";
        for (int d = a.start(p); d < a.start(p + 1); ++d)
            ASSERT_EQ(a.pixelAt(d), p) << "device " << d;
    }
    EXPECT_EQ(a.pixelAt(-1), -1);
    EXPECT_EQ(a.pixelAt(a.length()), -1);
}

TEST_P(GridAxisAtScale, TheOverlaysLastPixelIsOneMoreGridLine) {
    const GridAxis cells = axis();
    const GridAxis overlay = axis(grid::kOverlaySize);
    for (int p = 0; p <= grid::kSize; ++p)
        EXPECT_EQ(overlay.start(p), cells.start(p));
    EXPECT_EQ(overlay.length() - cells.length(), view::lineWidthFor(scale()));
}

INSTANTIATE_TEST_SUITE_P(Scales, GridAxisAtScale,
                         ::testing::Values(1.0, 1.1, 1.2, 1.25, 4.0 / 3, 1.4, 1.5, 1.75, 2.0, 2.5,
                                           3.0));

TEST(GridAxis, WholeScalesRepeatEachPixel) {
    for (const int scale : {1, 2, 3}) {
        const GridAxis a(grid::kSize * scale, scale, grid::kSize);
        for (int d = 0; d < a.length(); ++d)
            ASSERT_EQ(a.pixelAt(d), d / scale) << "scale " << scale << ", device " << d;
    }
}

TEST(GridAxis, LineWidthIsTheWholePartOfTheScale) {
    const struct {
        double scale;
        int width;
    } cases[] = {{0.5, 1}, {1.0, 1}, {1.75, 1}, {1.9999999, 2}, {2.0, 2}, {2.5, 2}, {3.0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(view::lineWidthFor(c.scale), c.width) << c.scale;
}

TEST(GridAxis, BelowFullScaleEveryDevicePixelStillShowsAPixel) {
    const GridAxis a(128, 1, grid::kSize);
    EXPECT_EQ(a.length(), 128);
    for (int d = 0; d < a.length(); ++d)
        EXPECT_GE(a.pixelAt(d), 0);
}

} // namespace
