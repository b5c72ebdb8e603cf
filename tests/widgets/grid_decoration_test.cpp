// A grid image paints what it is handed over its picture, on the pixels the grid is laid out
// on, and never into its raster.
#include "grid/geometry.h"
#include "view/device_placement.h"
#include "widgets/grid_decoration.h"
#include "widgets/image_view.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using widgets::TImage;

// Fills the first cell's inside in red, wherever the axes lay it out, and remembers the axes.
class FirstCellDecoration : public widgets::GridDecoration {
  public:
    bool isShown() const override { return shown; }
    void paint(QPainter& painter, const view::GridAxes& axes) const override {
        ++painted;
        lineWidth = axes.across.lineWidth();
        const int left = axes.across.start(1);
        const int top = axes.down.start(1);
        painter.fillRect(QRect(left, top, axes.across.start(grid::kPitch) - left,
                               axes.down.start(grid::kPitch) - top),
                         Qt::red);
    }
    bool shown = true;
    mutable int painted = 0;
    mutable int lineWidth = 0;
};

// At the whole display scale the test runs at (QT_SCALE_FACTOR 1 and 2).
TEST(GridDecoration, PaintedOverThePictureOnDevicePixels) {
    QWidget window;
    TImage grid(&window, QRect(0, 0, 256, 256));
    grid.setScaling(TImage::Scaling::Grid);
    grid::DrawGrid(grid.raster());
    const QImage raster = grid.raster().image();
    FirstCellDecoration decoration;
    grid.setDecoration(&decoration);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int scale = qRound(grid.devicePixelRatioF());
    // A device pixel inside the first cell, and one of the grid line right of it.
    const QPoint inside(4 * scale, 4 * scale);
    const QPoint line(8 * scale, 4 * scale);

    decoration.painted = 0;
    const QImage picture = grid.grab().toImage();
    EXPECT_EQ(decoration.painted, 1);
    EXPECT_EQ(decoration.lineWidth, scale) << "the lines are as wide as the grid's";
    EXPECT_EQ(picture.pixel(inside), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(line), qRgb(0, 0, 0));
    EXPECT_EQ(grid.raster().image(), raster) << "never drawn into the raster";

    decoration.shown = false;
    decoration.painted = 0;
    EXPECT_EQ(grid.grab().toImage().pixel(inside), qRgb(255, 255, 255));
    EXPECT_EQ(decoration.painted, 0) << "a hidden decoration is not painted";
}

} // namespace
