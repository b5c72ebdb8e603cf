// The frame around the grid in the window, at the display scale the test runs at (QT_SCALE_FACTOR
// 1, and 1.25 to 2 from ctest): even on all four sides for the sizes whose cells leave a frame,
// and the 32 x 32's as it always was.
#include "widgets/grid_frame.h"
#include "widgets/shape.h"
#include "window_test_support.h"

#include <cmath>

using app_test::ScriptedWindow;

namespace {

const QRgb kWindow = qRgb(0, 0, 128), kFrame = qRgb(128, 128, 128), kLine = qRgb(0, 0, 0);

// The device pixels of the frame along a device row or column from `from` (in the window's
// navy, outside the frame), a step at a time, up to the first grid line, which must follow.
int frameRun(const QImage& shown, QPoint from, QPoint step) {
    EXPECT_EQ(shown.pixel(from), kWindow) << "starts outside the frame";
    while (shown.pixel(from) == kWindow)
        from += step;
    int run = 0;
    for (; shown.pixel(from) == kFrame; from += step)
        ++run;
    EXPECT_EQ(shown.pixel(from), kLine) << "the frame ends on the grid's outer line";
    return run;
}

// The window's picture in device pixels, as the screen shows it.
QImage devicePicture(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(GridFrame, EvenOnAllFourSidesOfTheFramedSizes) {
    ScriptedWindow s;
    s.w.refresh();
    const double scale = s.w.devicePixelRatioF();
    const auto device = [scale](double logical) {
        return static_cast<int>(std::floor(logical * scale));
    };
    // Device rows and columns a quarter into the grid, clear of the scroll buttons; they start
    // in the navy between the frame and its neighbours.
    const int row = device(100), column = device(100);
    const QRect frameArea(QPoint(device(64), device(48)), QPoint(device(337), device(321)));
    const QImage alone = devicePicture(s.w).copy(frameArea);

    for (const int side : {24, 48}) {
        SCOPED_TRACE(side);
        s.w.addSize(side);
        ASSERT_EQ(s.w.chosenSide(), side);
        EXPECT_FALSE(s.w.Frame->isHidden());
        EXPECT_TRUE(s.w.Shape17->isHidden());
        const QImage shown = devicePicture(s.w);
        const int left = frameRun(shown, {device(60), row}, {1, 0});
        EXPECT_GT(left, 0);
        EXPECT_EQ(frameRun(shown, {device(340), row}, {-1, 0}), left) << "right";
        EXPECT_EQ(frameRun(shown, {column, device(44)}, {0, 1}), left) << "top";
        EXPECT_EQ(frameRun(shown, {column, device(324)}, {0, -1}), left) << "bottom";
    }

    // Back on the 32 x 32 (and on the 16 x 16, which fills the area as it does), the frame of
    // whole pixels, pixel for pixel as before.
    s.w.chooseSize(32);
    EXPECT_TRUE(s.w.Frame->isHidden());
    EXPECT_EQ(devicePicture(s.w).copy(frameArea), alone);
    s.w.addSize(16);
    EXPECT_TRUE(s.w.Frame->isHidden());
    EXPECT_FALSE(s.w.Shape17->isHidden());
}

} // namespace
