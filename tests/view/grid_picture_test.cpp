// The laid-out grid kept between paints gives, after every kind of change, exactly the picture a
// fresh layout gives.
#include "grid/cell_layout.h"
#include "grid/geometry.h"
#include "surface/raster.h"
#include "view/device_picture.h"
#include "view/grid_axis.h"
#include "view/grid_picture.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

view::GridAxis axisAt(double scale, int pixels = grid::kSize) {
    return view::GridAxis(static_cast<int>(grid::kSize * scale + 0.5), view::lineWidthFor(scale),
                          pixels);
}

} // namespace

TEST(KeptGridPicture, EveryPaintShowsWhatAFreshLayoutShows) {
    surface::Raster image1(grid::kSize, grid::kSize);
    grid::DrawGrid(image1);
    surface::Raster overlay(grid::kOverlaySize, grid::kOverlaySize);
    overlay.fillRect(0, 0, grid::kOverlaySize, grid::kOverlaySize);
    view::GridPicture kept;
    QImage heldByACaller;

    // Each step changes something, then paints; some paint twice with nothing changed between.
    struct Step {
        const char* what;
        double scale;
        bool onOverlay = false;
        bool paletted = false;
    };
    const Step steps[] = {
        {"first paint", 2.0},
        {"one cell", 2.0},
        {"nothing changed", 2.0},
        {"a caller drew on its copy", 2.0},
        {"several cells", 2.0},
        {"another scale", 1.5},
        {"one cell", 1.5},
        {"the whole grid", 1.5},
        {"a third scale", 1.25},
        {"three times", 3.0},
        {"one cell", 3.0},
        {"another raster size", 1.25, true},
        {"one pixel", 1.25, true},
        {"back to the grid", 2.0},
        {"a paletted raster", 2.0, false, true},
        {"one cell", 2.0, false, true},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string what = step.what;
        image1.setBrushColor(static_cast<surface::Color>(0x102030u * ++n) & 0xFFFFFFu);
        if (what == "one cell")
            grid::fillCell(image1, (n * 37) % grid::kCellCount);
        if (what == "several cells")
            for (int i = 0; i < 40; ++i)
                grid::fillCell(image1, (i * 101) % grid::kCellCount);
        if (what == "the whole grid")
            for (int i = 0; i < grid::kCellCount; ++i)
                grid::fillCell(image1, i);
        if (what == "one pixel")
            overlay.setPixel(256, 17, surface::clSilver);
        if (what == "a caller drew on its copy") {
            QPainter painter(&heldByACaller);
            painter.fillRect(0, 0, 40, 40, Qt::green);
        }
        QImage raster = step.onOverlay ? overlay.image() : image1.image();
        if (step.paletted)
            raster = raster.convertToFormat(QImage::Format_Indexed8);
        const int pixels = raster.width();
        const view::GridAxis across = axisAt(step.scale, pixels), down = axisAt(step.scale, pixels);

        const QImage fresh = view::gridPicture(raster, across, down);
        ASSERT_EQ(kept.picture(raster, across, down), fresh);
        heldByACaller = kept.picture(raster, across, down);
        ASSERT_EQ(heldByACaller, fresh) << "asked again with nothing changed";
    }
}

// At scales such as 130 % the grid's device width and height can differ by a pixel: each
// direction keeps its own table, after edits as at the first paint.
TEST(KeptGridPicture, WidthAndHeightLaidOutEachByItsOwnAxis) {
    const struct {
        int width, height;
        double scale;
    } cases[] = {{332, 333, 1.3}, {333, 332, 1.3}, {300, 320, 1.25}, {416, 415, 1.625}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        surface::Raster image1(grid::kSize, grid::kSize);
        grid::DrawGrid(image1);
        const view::GridAxis across(c.width, view::lineWidthFor(c.scale), grid::kSize);
        const view::GridAxis down(c.height, view::lineWidthFor(c.scale), grid::kSize);
        view::GridPicture kept;
        ASSERT_EQ(kept.picture(image1.image(), across, down),
                  view::gridPicture(image1.image(), across, down));
        // Cells in every row, the first and the last among them.
        image1.setBrushColor(surface::clRed);
        for (int row = 0; row < grid::kCells; ++row)
            grid::fillCell(image1, row * grid::kCells + (row * 7) % grid::kCells);
        const QImage fresh = view::gridPicture(image1.image(), across, down);
        ASSERT_EQ(fresh.size(), QSize(c.width, c.height));
        EXPECT_EQ(kept.picture(image1.image(), across, down), fresh);
    }
}

// Another size on the grid at the same scale lays the raster out by its own cells: at once, while
// the raster is still the old size's, and after it is drawn anew, as a fresh layout does.
TEST(KeptGridPicture, AnotherCellLayoutIsLaidOutAnew) {
    const double scale = 1.5;
    const int span = static_cast<int>(grid::kSize * scale + 0.5);
    view::GridPicture kept;
    surface::Raster image1(grid::kSize, grid::kSize);
    grid::DrawGrid(image1);
    for (const int side : {32, 48, 16, 24, 32}) {
        SCOPED_TRACE(side);
        const grid::CellLayout layout = *grid::layoutOfSide(side);
        const view::GridAxis axis(span, view::lineWidthFor(scale), grid::kSize, layout);
        ASSERT_EQ(kept.picture(image1.image(), axis, axis),
                  view::gridPicture(image1.image(), axis, axis))
            << "the raster unchanged";
        grid::drawGridOf(image1, layout);
        ASSERT_EQ(kept.picture(image1.image(), axis, axis),
                  view::gridPicture(image1.image(), axis, axis))
            << "drawn anew";
    }
}
