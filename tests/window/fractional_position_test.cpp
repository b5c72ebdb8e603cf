// Pointer positions between pixels, as a scaled display delivers them through the window: each
// becomes the pixel it lies in, also where Qt rounds the position it hands the widget.
#include "window/main_window.h"
#include "window_test_support.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

namespace {

// Through the window system's door, as the platform delivers a pointer event.
void send(QWindow* window, QPointF at, Qt::MouseButtons held, Qt::MouseButton button,
          QEvent::Type type) {
    const QPointF global = QPointF(window->mapToGlobal(QPoint(0, 0))) + at;
    qt_handleMouseEvent(window, at, global, held, button, type, Qt::NoModifier, 0);
    QCoreApplication::processEvents();
}

// The x and y of each report, in order.
QStringList positions(const QStringList& lines) {
    static const QRegularExpression tail(QStringLiteral("^(\\S+ \\S+).* (-?\\d+) (-?\\d+)$"));
    QStringList out;
    for (const QString& line : lines) {
        const auto m = tail.match(line);
        if (m.hasMatch())
            out << m.captured(1) + QLatin1Char(' ') + m.captured(2) + QLatin1Char(' ') +
                       m.captured(3);
    }
    return out;
}

TEST(FractionalPosition, EveryPositionBecomesThePixelItLiesIn) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& window = scripted.w;
    window.show();
    app_test::PointerLog log;
    log.watch(window.Image1);
    QWindow* handle = window.windowHandle();
    const QPointF grid(72, 56); // Image1's top left in the window
    const double y = 20.5;

    send(handle, grid + QPointF(7.5, y), Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
    log.lines.clear();
    send(handle, grid + QPointF(7.5, y), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    // While the left button is held, the grid follows the pointer beyond its edges.
    for (const double x : {7.99, 8.0, -0.5, 255.9})
        send(handle, grid + QPointF(x, y), Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    // A release somewhere new arrives after a move there.
    send(handle, grid + QPointF(255.9, -0.5), Qt::NoButton, Qt::LeftButton,
         QEvent::MouseButtonRelease);

    EXPECT_EQ(positions(log.lines),
              QStringList({"Image1 down 7 20", "Image1 move 7 20", "Image1 move 8 20",
                           "Image1 move -1 20", "Image1 move 255 20", "Image1 move 255 -1",
                           "Image1 up 255 -1"}));
}

TEST(FractionalPosition, APressOnTheLastPixelOfACellMarksThatCell) {
    app_test::ScriptedWindow s;
    s.w.show();
    // The cell (0, 0) holds pixels 1 to 7; 7.9 is inside its last pixel, not in the next cell.
    const QPointF at = QPointF(72, 56) + QPointF(7.9, 7.9);
    send(s.w.windowHandle(), at, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    send(s.w.windowHandle(), at, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    const QImage& cells = s.w.Image1->raster().image();
    EXPECT_EQ(app_test::colorAt(cells, 4, 4), surface::clBlack);
    EXPECT_EQ(app_test::colorAt(cells, 12, 12), surface::clWhite);
}

} // namespace
