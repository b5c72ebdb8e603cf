// The keyboard's cell cursor reaches the grid as a decoration, and paints the device pixels it
// always painted: the pictures beside this test were taken of the grid and its cursor before
// the cursor became one, at 100 %, 150 % and 200 % (the test runs at each, QT_SCALE_FACTOR).
#include "access/cell_cursor.h"
#include "grid/geometry.h"
#include "widgets/image_view.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using widgets::TImage;

// A grid and its overlay in a window with the keyboard focus, the cursor moved to cell (3, 1).
struct FocusedGrid {
    FocusedGrid() {
        window.resize(300, 300);
        grid->setScaling(TImage::Scaling::Grid);
        overlay->setOverlay(true);
        overlay->setScaling(TImage::Scaling::Grid);
        overlay->hide();
        grid::DrawGrid(grid->raster());
        grid->setFocusPolicy(Qt::StrongFocus);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right})
            QTest::keyClick(grid, Qt::Key(k));
    }

    // The grid as the screen shows it, one pixel of the picture for each device pixel.
    QImage shown() const { return grid->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget window;
    TImage* grid = new TImage(&window, QRect(10, 10, 256, 256));
    TImage* overlay = new TImage(&window, QRect(10, 10, 257, 257));
    accessibility::CellCursor* cursor = new accessibility::CellCursor(grid, overlay);
};

TEST(CellCursorDecoration, PaintsTheSameDevicePixelsAsBefore) {
    FocusedGrid f;
    ASSERT_TRUE(f.cursor->isShown());
    ASSERT_EQ(f.cursor->column(), 3);
    ASSERT_EQ(f.cursor->row(), 1);
    const QImage gridBefore = f.grid->raster().image();
    const int percent = qRound(f.grid->devicePixelRatioF() * 100);
    const QImage expected = QImage(QStringLiteral(FIXTURES_DIR "/cell_cursor_%1.png").arg(percent))
                                .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no picture for " << percent << " %";
    EXPECT_EQ(f.shown(), expected) << percent << " %";
    EXPECT_EQ(f.grid->raster().image(), gridBefore) << "never drawn into the raster";
}

TEST(CellCursorDecoration, GoneWithTheFocus) {
    FocusedGrid f;
    const QImage framed = f.shown();
    f.grid->clearFocus();
    ASSERT_FALSE(f.cursor->isShown());
    const QImage plain = f.shown();
    EXPECT_NE(plain, framed);
    // Only the pixels around cell (3, 1) differ.
    const double scale = f.grid->devicePixelRatioF();
    const QRect around(QRectF(3 * grid::kPitch * scale, 1 * grid::kPitch * scale,
                              (grid::kPitch + 1) * scale + 1, (grid::kPitch + 1) * scale + 1)
                           .toAlignedRect());
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (!around.contains(x, y)) {
                ASSERT_EQ(plain.pixel(x, y), framed.pixel(x, y)) << x << "," << y;
            }
}

} // namespace
