// The grid's layout on device pixels: even lines, whole cells, and one table both ways.
#include "grid/geometry.h"
#include "view/device_placement.h"
#include "view/grid_axis.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using view::GridAxis;

// Checks the table that maps raster pixels to device pixels, where start(p) is the first device
// pixel of p and pixelAt goes back the other way. Each axis is built from a device span, a line
// width and a pixel count, and later also a cell layout. The parameterised suites derive the first
// two from a display scale and test line widths, cell widths and the round trip. The remaining
// tests cover whole scales, a span below full scale, and agreement with a separate calculation of
// the 32 x 32 table.
class GridAxisAtScale : public ::testing::TestWithParam<double> {
  protected:
    double scale() const { return GetParam(); }
    int span() const { return static_cast<int>(std::lround(grid::kSize * scale())); }
    // The span stays that of the 256-pixel raster even when the overlay's count is passed; the
    // overlay's additional pixel lies beyond it.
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
    // The set is sorted, so its ends are the narrowest and widest cells. At 1.1 the span is 282,
    // or 8.8125 per cell, and widths of 8 and 9 are both expected.
    EXPECT_LE(*cellWidths.rbegin() - *cellWidths.begin(), 1);
    EXPECT_EQ(a.length(), span());
}

TEST_P(GridAxisAtScale, EveryDevicePixelShowsThePixelDrawnThere) {
    const GridAxis a = axis();
    for (int p = 0; p < grid::kSize; ++p) {
        ASSERT_LT(a.start(p), a.start(p + 1)) << "pixel " << p << " has no device pixel";
        // A pixel owns the half-open range from its own start to the next one's, so the ranges of
        // all pixels together leave no gap or overlap.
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
    // At 1.5 the cells take 384 device pixels and the overlay 385, because a line is one pixel
    // wide there.
    EXPECT_EQ(overlay.length() - cells.length(), view::lineWidthFor(scale()));
}

// No scale is below 1: with fewer device pixels than raster pixels, the test that each pixel has a
// device pixel could not hold.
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
    // Two raster pixels compete for each device pixel here, so some have none. The lookup must
    // still answer for every device pixel.
    const GridAxis a(128, 1, grid::kSize);
    EXPECT_EQ(a.length(), 128);
    for (int d = 0; d < a.length(); ++d)
        EXPECT_GE(a.pixelAt(d), 0);
}

} // namespace

namespace {

// Every size the grid draws at the display scales that matter: whole cells and equal lines for
// each, the frame around the smaller ones centred, and presses mapped back cell for cell.
class GridAxisOfLayout : public ::testing::TestWithParam<std::tuple<int, double>> {
  protected:
    // The result is dereferenced unchecked, so the side must be one the grid draws; the suite
    // takes its sides from kDrawnSides.
    grid::CellLayout layout() const { return *grid::layoutOfSide(std::get<0>(GetParam())); }
    double scale() const { return std::get<1>(GetParam()); }
    int span() const { return static_cast<int>(std::lround(grid::kSize * scale())); }
    int line() const { return view::lineWidthFor(scale()); }
    GridAxis axis(int pixels = grid::kSize) const {
        return GridAxis(span(), line(), pixels, layout());
    }
};

TEST_P(GridAxisOfLayout, CellsAreWholeDevicePixelsAndLinesEquallyWide) {
    const grid::CellLayout l = layout();
    const GridAxis a = axis();
    EXPECT_EQ(a.length(), span());
    EXPECT_EQ(a.layout(), l);
    std::set<int> cellWidths;
    for (int c = 0; c < l.cells; ++c) {
        const int left = a.start(l.lineOf(c));
        EXPECT_EQ(a.start(l.lineOf(c) + 1) - left, line()) << "cell " << c;
        cellWidths.insert(a.start(l.lineOf(c + 1)) - left);
    }
    EXPECT_LE(*cellWidths.rbegin() - *cellWidths.begin(), 1);
    // The cells share their part of the span: at most a pixel from the exact width.
    const double exact = l.pitch * scale();
    // A pitch of 5 at 1.5, for example, is exactly 7.5 device pixels, so cells of 7 and 8 both
    // pass. This catches cells that are even among themselves but share the wrong span.
    EXPECT_LE(*cellWidths.rbegin() - exact, 1.0);
    EXPECT_LE(exact - *cellWidths.begin(), 1.0);
    // The raster pixel just after the last cell. In a closed layout it is the closing grid line,
    // which the check below counts as part of the frame after the cells.
    const int end = l.origin + l.span();
    if (l.closed()) {
        EXPECT_EQ(a.start(end + 1) - a.start(end), line()) << "the closing grid line";
    }
    // The frame: as wide before the cells as after them, so the cells stay centred.
    EXPECT_EQ(a.start(l.origin), a.length() - a.start(std::min(end, grid::kSize)));
    EXPECT_EQ(a.start(l.origin), std::lround(l.origin * scale()));
}

TEST_P(GridAxisOfLayout, EveryPixelIsDrawnAndAPressOnACellsLastDevicePixelIsThatCells) {
    const grid::CellLayout l = layout();
    const GridAxis a = axis();
    for (int p = 0; p < grid::kSize; ++p) {
        ASSERT_LT(a.start(p), a.start(p + 1)) << "pixel " << p << " has no device pixel";
        // Testing the first and last device pixel of each range is enough to catch a boundary that
        // is off by one.
        ASSERT_EQ(a.pixelAt(a.start(p)), p);
        ASSERT_EQ(a.pixelAt(a.start(p + 1) - 1), p);
    }
    for (int c = 0; c < l.cells; ++c) {
        const int last = a.start(l.lineOf(c + 1)) - 1;
        // In the 32 x 32 layout, cell 3 starts at raster pixel 24, so its last device pixel must
        // map to 24 + 8 - 1 = 31.
        EXPECT_EQ(a.pixelAt(last), l.lineOf(c) + l.pitch - 1) << "cell " << c;
        EXPECT_EQ(l.cellOf(a.pixelAt(last)), c);
        // A grid line belongs to the cell that follows it, so a press on the line's first device
        // pixel lands in that cell.
        EXPECT_EQ(l.cellOf(a.pixelAt(a.start(l.lineOf(c)))), c);
    }
    EXPECT_EQ(a.pixelAt(-1), -1);
    EXPECT_EQ(a.pixelAt(a.length()), -1);
}

TEST_P(GridAxisOfLayout, TheOverlaysLastPixelIsOneMoreGridLine) {
    const GridAxis cells = axis();
    const GridAxis overlay = axis(grid::kOverlaySize);
    for (int p = 0; p <= grid::kSize; ++p)
        ASSERT_EQ(overlay.start(p), cells.start(p)) << p;
    EXPECT_EQ(overlay.length() - cells.length(), line());
}

TEST_P(GridAxisOfLayout, PlacedAxesCarryTheLayout) {
    const view::DevicePlacement placement = view::placementAt(scale(), QPointF(0, 0));
    // The two pixel counts differ on purpose: swapped directions would give unequal axes.
    const view::GridAxes axes =
        view::gridAxesOf(placement, grid::kOverlaySize, grid::kSize, layout());
    EXPECT_EQ(axes.across, axis(grid::kOverlaySize));
    EXPECT_EQ(axes.down, axis());
}

INSTANTIATE_TEST_SUITE_P(SidesAndScales, GridAxisOfLayout,
                         ::testing::Combine(::testing::ValuesIn(grid::kDrawnSides),
                                            ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // scale is written as a whole percentage, such as 32_at_125.
                             return std::to_string(std::get<0>(info.param)) + "_at_" +
                                    std::to_string(std::lround(std::get<1>(info.param) * 100));
                         });

TEST(GridAxis, WholeScalesRepeatEachPixelOfEverySize) {
    for (const int side : grid::kDrawnSides)
        for (const int scale : {1, 2, 3}) {
            // The span is that of the raster, yet the division holds over the overlay's last pixel
            // too, because the line width equals the scale.
            const GridAxis a(grid::kSize * scale, scale, grid::kOverlaySize,
                             *grid::layoutOfSide(side));
            for (int d = 0; d < a.length(); ++d)
                ASSERT_EQ(a.pixelAt(d), d / scale) << side << " at " << scale << ", device " << d;
        }
}

// The 32 x 32 as the grid laid it out before there were other sizes: 32 cells sharing the span
// by rounding, each line `line` pixels, the seven inside pixels sharing the rest.
std::vector<int> iconLayoutStarts(int span, int line, int pixels) {
    // Rounds cell * span / 32 to the nearest whole number in integers. For a span of 282, cell 1
    // starts at (564 + 32) / 64 = 9.
    const auto cellStart = [span](int cell) {
        return (2 * cell * span + grid::kCells) / (2 * grid::kCells);
    };
    std::vector<int> starts;
    for (int p = 0; p <= pixels; ++p) {
        const int cell = p / grid::kPitch, k = p % grid::kPitch, left = cellStart(cell);
        // Clamped at zero for a cell narrower than its line, which has no room left for inside
        // pixels.
        const int inside = std::max(cellStart(cell + 1) - left - line, 0);
        // With a span of 384 and a line of 1, a cell is 12 wide and 11 remain for seven pixels,
        // which start at offsets 1, 2, 4, 5, 7, 8 and 10.
        starts.push_back(k == 0 ? left : left + line + (k - 1) * inside / (grid::kPitch - 1));
    }
    // Keeps the table from stepping back: a line of 3 in a cell of 2 would put inside pixels at
    // offset 3 but the next cell at 2.
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] = std::max(starts[i], starts[i - 1]);
    return starts;
}

TEST(GridAxis, TheIconLayoutIsLaidOutAsItAlwaysWas) {
    // Spans and line widths are combined freely, not derived from one scale, so the table is also
    // compared for pairs that no single scale gives, such as 128 with a line of 3.
    for (const int span : {128, 256, 282, 307, 320, 333, 341, 358, 384, 416, 448, 512, 640, 768})
        for (const int pixels : {grid::kSize, grid::kOverlaySize})
            for (const int line : {1, 2, 3}) {
                const GridAxis a(span, line, pixels);
                EXPECT_EQ(a, GridAxis(span, line, pixels, grid::kIconLayout));
                const std::vector<int> expected = iconLayoutStarts(span, line, pixels);
                // The loop includes p equal to the pixel count, whose start is the end of the
                // axis.
                for (int p = 0; p <= pixels; ++p)
                    ASSERT_EQ(a.start(p), expected[static_cast<std::size_t>(p)])
                        << span << " " << pixels << " " << line << ": pixel " << p;
            }
}

} // namespace
