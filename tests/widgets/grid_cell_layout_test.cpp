// A grid image of any size presses the cell drawn under the pointer: a press on the last device
// pixel of a cell is that cell's, the first one of the next grid line the next cell's (the test
// runs at the display scale it is given, QT_SCALE_FACTOR 1, 1.5 and 2).
#include "grid/cell_layout.h"
#include "widgets/image_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

using widgets::TImage;

// The device pixels where each grid line starts along a device row through the insides of the
// first row of cells, read off the picture the grid shows: the cells as they are drawn.
std::vector<int> lineStartsOn(const QImage& picture, int y) {
    std::vector<int> starts;
    bool onLine = false;
    for (int x = 0; x < picture.width(); ++x) {
        const bool black = picture.pixel(x, y) == qRgb(0, 0, 0);
        if (black && !onLine)
            starts.push_back(x);
        onLine = black;
    }
    return starts;
}

TEST(GridCellLayout, APressOnACellsLastDevicePixelIsThatCells) {
    QWidget window;
    window.resize(300, 300);
    // A top left on whole device pixels at every scale tested, so the picture is the screen's.
    TImage grid(&window, QRect(10, 10, 256, 256));
    grid.setScaling(TImage::Scaling::Grid);
    QPoint pressed(-1, -1);
    QObject::connect(&grid, &TImage::mouseDown,
                     [&](tools::MouseButton, int, int x, int y) { pressed = QPoint(x, y); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double scale = grid.devicePixelRatioF();
    const auto press = [&](int deviceX, int deviceY) {
        const QPointF at((deviceX + 0.5) / scale, (deviceY + 0.5) / scale);
        QMouseEvent event(QEvent::MouseButtonPress, at, grid.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&grid, &event);
        QMouseEvent up(QEvent::MouseButtonRelease, at, grid.mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&grid, &up);
        return pressed;
    };

    for (const int side : grid::kDrawnSides) {
        SCOPED_TRACE(side);
        const grid::CellLayout layout = *grid::layoutOfSide(side);
        grid.setCellLayout(layout);
        ASSERT_EQ(grid.cellLayout(), layout);
        grid::drawGridOf(grid.raster(), layout);
        const QImage picture = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A device row inside the first row of cells: past the frame and the first line.
        const int y = qRound((layout.origin + 1) * scale);
        const std::vector<int> lines = lineStartsOn(picture, y);
        ASSERT_EQ(lines.size(),
                  static_cast<std::size_t>(layout.closed() ? layout.cells + 1 : layout.cells));
        for (int c = 0; c < layout.cells; ++c) {
            const std::size_t next = static_cast<std::size_t>(c + 1);
            const int last = next < lines.size() ? lines[next] - 1 : picture.width() - 1;
            const int lastPixel = layout.lineOf(c) + layout.pitch - 1;
            const QPoint onLast = press(last, y);
            ASSERT_EQ(onLast.x(), lastPixel) << "cell " << c;
            ASSERT_EQ(layout.cellOf(onLast.y()), 0) << "cell " << c;
            ASSERT_EQ(press(lines[static_cast<std::size_t>(c)], last),
                      QPoint(layout.lineOf(c), lastPixel))
                << "its own grid line, on its last device row: cell " << c;
        }
    }
}

TEST(GridCellLayout, TheDefaultIsTheIconsAndAnotherLayoutIsDrawnByItsCells) {
    QWidget window;
    TImage grid(&window, QRect(10, 10, 256, 256));
    grid.setScaling(TImage::Scaling::Grid);
    EXPECT_EQ(grid.cellLayout(), grid::kIconLayout);
    grid::DrawGrid(grid.raster());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage asIcon = grid.grab().toImage();
    grid.setCellLayout(*grid::layoutOfSide(48));
    const QImage as48 = grid.grab().toImage();
    if (grid.devicePixelRatioF() == qRound(grid.devicePixelRatioF()))
        EXPECT_EQ(as48, asIcon) << "at whole scales every pixel is repeated alike";
    else
        EXPECT_NE(as48, asIcon) << "laid out by the 48 x 48's cells";
    grid.setCellLayout(grid::kIconLayout);
    EXPECT_EQ(grid.grab().toImage(), asIcon);
}

} // namespace
