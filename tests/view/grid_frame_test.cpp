// The frame around the sizes whose cells leave a frame on the grid: laid out with the grid on
// device pixels, it is as wide on every side at every display scale.
#include "grid/cell_layout.h"
#include "surface/raster.h"
#include "view/device_picture.h"
#include "view/device_placement.h"
#include "view/grid_frame.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

const QRgb kGround = qRgb(0, 0, 128), kFrame = qRgb(128, 128, 128), kLine = qRgb(0, 0, 0);

// The frame's top left and the raster's place inside it, in logical pixels, as the window has
// them.
const QPointF kFrameAt(64, 48);
const QPoint kRasterIn(8, 8);

// A device row or column of the picture from `from`, a step at a time: the frame's pixels from
// its outer edge to the first grid line, which must follow them.
int frameRun(const QImage& picture, QPoint from, QPoint step) {
    while (picture.pixel(from) == kGround)
        from += step;
    int run = 0;
    for (; picture.pixel(from) == kFrame; from += step)
        ++run;
    EXPECT_EQ(picture.pixel(from), kLine) << "the frame ends on a grid line";
    return run;
}

class FrameOfLayout : public ::testing::TestWithParam<std::tuple<int, double>> {
  protected:
    grid::CellLayout layout() const { return *grid::layoutOfSide(std::get<0>(GetParam())); }
    double scale() const { return std::get<1>(GetParam()); }

    // The frame and the grid drawn over it, as the window's two widgets draw them.
    QImage picture(const QPointF& frameAt) const {
        const view::DevicePlacement frame = view::placementAt(scale(), frameAt);
        const view::DevicePlacement raster = view::placementAt(scale(), frameAt + kRasterIn);
        surface::Raster image1(grid::kSize, grid::kSize);
        grid::drawGridOf(image1, layout());
        const view::GridAxes axes = view::gridAxesOf(raster, grid::kSize, grid::kSize, layout());
        QImage shown(std::lround(400 * scale()), std::lround(400 * scale()), QImage::Format_RGB32);
        shown.fill(kGround);
        QPainter painter(&shown);
        painter.fillRect(view::frameAround(frame, kRasterIn, layout()).translated(frame.origin),
                         QColor::fromRgb(kFrame));
        painter.drawImage(raster.origin, view::gridPicture(image1.image(), axes.across, axes.down));
        return shown;
    }
};

TEST_P(FrameOfLayout, EveryFrameSideIsAsWideAsTheOthers) {
    for (const QPointF& at : {kFrameAt, QPointF(63, 47), QPointF(65, 50)}) {
        SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
        const QImage shown = picture(at);
        // Through the middle of the grid, from outside the frame inwards.
        const int middleX = std::lround((at.x() + 136) * scale());
        const int middleY = std::lround((at.y() + 136) * scale());
        const int last = shown.width() - 1;
        const int left = frameRun(shown, {0, middleY}, {1, 0});
        EXPECT_GT(left, 0);
        EXPECT_EQ(frameRun(shown, {last, middleY}, {-1, 0}), left) << "right";
        EXPECT_EQ(frameRun(shown, {middleX, 0}, {0, 1}), left) << "top";
        EXPECT_EQ(frameRun(shown, {middleX, last}, {0, -1}), left) << "bottom";
    }
}

INSTANTIATE_TEST_SUITE_P(FramedSidesAndScales, FrameOfLayout,
                         ::testing::Combine(::testing::Values(24, 48),
                                            ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "_at_" +
                                    std::to_string(std::lround(std::get<1>(info.param) * 100));
                         });

// Where the window's places are whole device pixels at a whole scale, the frame covers exactly
// the frame of whole logical pixels around the grid's area.
TEST(GridFrame, AtWholeScalesItIsTheFrameOfWholePixels) {
    for (const int scale : {1, 2, 3})
        for (const int side : {24, 48}) {
            const view::DevicePlacement frame = view::placementAt(scale, kFrameAt);
            EXPECT_EQ(view::frameAround(frame, kRasterIn, *grid::layoutOfSide(side)),
                      QRect(0, 0, 273 * scale, 273 * scale))
                << side << " at " << scale;
        }
}

} // namespace
