// Which component a press reaches, what it reports, and how long it keeps the mouse.
#include "widgets/panel.h"
#include "widgets/pointer.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QTest>
#include <QWindow>

using tools::MouseButton;

namespace {

// Sends mouse events to the shown window and compares what its four images report. A log line
// gives the component, the event, the button if there is one, the shift state as a sum of bits,
// and the position within the component. The grid image starts at (72, 56) in the window, so a
// press at (100, 100) reads as 28 44.
class PointerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The window has to be shown before events are sent: windowHandle() is null until the
        // native window exists.
        window.show();
        log.watch(window.Image1);
        log.watch(window.ImOvr);
        log.watch(window.ImPre);
        log.watch(window.ImUndoTo);
    }
    // Events go to the native window and not to a widget, so that Qt itself picks the component
    // under the pointer and applies the mouse grab, which is what these tests are about.
    QWindow* handle() { return window.windowHandle(); }
    // The pointer arrives somewhere before anything is pressed there; what that move reports is
    // not part of the case.
    void pointTo(QPoint at) {
        QTest::mouseMove(handle(), at);
        log.lines.clear();
    }

    app_test::ScriptedWindow scripted;

    // A reference into scripted, which must therefore stay declared before it.
    window::TZumbel& window = scripted.w;
    app_test::PointerLog log;
};

// With the overlay visible, it takes the press even where the grid image lies beneath. It spans
// 257 pixels each way, so x = 328 is its column 256, while the grid image ends at 327 and leaves
// that press unreported. The click is reported before the release, and the release no longer
// carries the left button's bit, 8.
TEST_F(PointerTest, PressesOverTheGridReachTheVisibleImage) {
    struct Case {
        bool overlay;
        QPoint at; // in the window
        QStringList expected;
    };
    const Case cases[] = {
        // The overlay reaches one pixel beyond the grid to the right and below.
        {true, {328, 100}, {"ImOvr down L 8 256 44", "ImOvr click", "ImOvr up L 0 256 44"}},
        {true, {100, 312}, {"ImOvr down L 8 28 256", "ImOvr click", "ImOvr up L 0 28 256"}},
        {true, {72, 56}, {"ImOvr down L 8 0 0", "ImOvr click", "ImOvr up L 0 0 0"}},
        {false, {72, 56}, {"Image1 down L 8 0 0", "Image1 click", "Image1 up L 0 0 0"}},
        {false, {327, 311}, {"Image1 down L 8 255 255", "Image1 click", "Image1 up L 0 255 255"}},
        {false, {328, 100}, {}},
    };
    for (const Case& c : cases) {
        window.ImOvr->setVisible(c.overlay);
        pointTo(c.at);
        QTest::mouseClick(handle(), Qt::LeftButton, {}, c.at);
        EXPECT_EQ(log.lines, c.expected) << c.overlay << " " << c.at.x() << "," << c.at.y();
    }
}

// The left button holds the mouse, so moves outside still reach the image, with positions that are
// not clamped: -20 - 72 = -92 and -30 - 56 = -86. No click is expected, since the release is not
// over the image.
TEST_F(PointerTest, LeftDragKeepsReportingOutsideTheImage) {
    pointTo({100, 100});
    QTest::mousePress(handle(), Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(handle(), {-20, 100});
    QTest::mouseMove(handle(), {150, -30});
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, {150, -30});
    EXPECT_EQ(log.lines, QStringList({"Image1 down L 8 28 44", "Image1 move 8 -92 44",
                                      "Image1 move 8 78 -86", "Image1 up L 0 78 -86"}));
}

TEST_F(PointerTest, RightAndMiddleDragsDoNotHoldTheMouse) {
    struct Case {
        Qt::MouseButton button;
        QString name;
        int bit;
    };
    const Case cases[] = {{Qt::RightButton, "R", tools::ssRight},
                          {Qt::MiddleButton, "M", tools::ssMiddle}};
    for (const Case& c : cases) {
        pointTo({100, 100});
        QTest::mousePress(handle(), c.button, {}, {100, 100});
        QTest::mouseMove(handle(), {110, 100});
        // This move leaves the image and must be missing from the log, while the one before it,
        // still inside, is there.
        QTest::mouseMove(handle(), {-20, 100});
        QTest::mouseRelease(handle(), c.button, {}, {-20, 100});
        // Moves outside are not reported; the release is, so that it still refreshes.
        EXPECT_EQ(log.lines,
                  QStringList({QStringLiteral("Image1 down %1 %2 28 44").arg(c.name).arg(c.bit),
                               QStringLiteral("Image1 move %1 38 44").arg(c.bit),
                               QStringLiteral("Image1 up %1 0 -92 44").arg(c.name)}))
            << c.name.toStdString();
        // Released over the image, the release is reported, and no click.
        pointTo({100, 100});
        QTest::mouseClick(handle(), c.button, {}, {100, 100});
        EXPECT_EQ(log.lines,
                  QStringList({QStringLiteral("Image1 down %1 %2 28 44").arg(c.name).arg(c.bit),
                               QStringLiteral("Image1 up %1 0 28 44").arg(c.name)}));
    }
}

// Only the last line is compared, as the first move may report something of its own. With no
// button or key held the shift state is 0, and 101 - 72 = 29, 102 - 56 = 46.
TEST_F(PointerTest, MovesWithoutAButtonAreReported) {
    QTest::mouseMove(handle(), {100, 100});
    QTest::mouseMove(handle(), {101, 102});
    ASSERT_FALSE(log.lines.isEmpty());
    EXPECT_EQ(log.lines.back(), QStringLiteral("Image1 move 0 29 46"));
}

// The state adds up its bits: 21 is 16 for the right button plus 5 for Shift and Ctrl, and the
// release keeps the 5 because the keys are still down. With Alt, 10 is 8 + 2, and the second press
// of a double click adds 64 to make 74.
TEST_F(PointerTest, ModifiersAndDoubleClicksInTheShiftState) {
    pointTo({100, 100});
    QTest::mouseClick(handle(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                      {100, 100});
    EXPECT_EQ(log.lines, QStringList({"Image1 down R 21 28 44", "Image1 up R 5 28 44"}));
    log.lines.clear();
    QTest::mouseDClick(handle(), Qt::LeftButton, Qt::AltModifier, {100, 100});
    // The second press of a double click is a press with the double-click bit, and no click.
    EXPECT_EQ(log.lines,
              QStringList({"Image1 down L 10 28 44", "Image1 click", "Image1 up L 2 28 44",
                           "Image1 down L 74 28 44", "Image1 up L 2 28 44"}));
}

// Keys and buttons without a bit of their own are dropped: Meta, the keypad flag and the Back
// button together give 0. As a single button, Back has no MouseButton value and gives nullopt.
TEST(ShiftState, FromModifiersAndButtons) {
    struct Case {
        Qt::KeyboardModifiers modifiers;
        Qt::MouseButtons buttons;
        bool doubleClick;
        int expected;
    };
    const Case cases[] = {
        {{}, Qt::NoButton, false, 0},
        {{}, Qt::LeftButton, false, tools::ssLeft},
        {Qt::ShiftModifier, Qt::LeftButton, false, tools::ssShift | tools::ssLeft},
        {Qt::ControlModifier | Qt::AltModifier, Qt::RightButton, false,
         tools::ssCtrl | tools::ssAlt | tools::ssRight},
        {{}, Qt::LeftButton | Qt::MiddleButton, false, tools::ssLeft | tools::ssMiddle},
        {{}, Qt::LeftButton, true, tools::ssLeft | tools::ssDouble},
        {Qt::MetaModifier | Qt::KeypadModifier, Qt::BackButton, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(widgets::shiftStateOf(c.modifiers, c.buttons, c.doubleClick), c.expected)
            << c.expected;
    EXPECT_EQ(widgets::mouseButtonOf(Qt::LeftButton), MouseButton::Left);
    EXPECT_EQ(widgets::mouseButtonOf(Qt::RightButton), MouseButton::Right);
    EXPECT_EQ(widgets::mouseButtonOf(Qt::MiddleButton), MouseButton::Middle);
    EXPECT_EQ(widgets::mouseButtonOf(Qt::BackButton), std::nullopt);
}

// Three gestures differ from each other in one thing: a left press and release in place clicks,
// the same with the right button does not, and neither does a left press let go outside the image.
TEST_F(PointerTest, ImageClickIsALeftPressAndReleaseOverIt) {
    const QPoint on = window.ImPre->mapTo(&window, QPoint(5, 5));
    const QPoint off = window.ImPre->mapTo(&window, QPoint(5, 60));
    QTest::mouseClick(handle(), Qt::LeftButton, {}, on);
    EXPECT_TRUE(log.lines.contains("ImPre click"));
    log.lines.clear();
    QTest::mouseClick(handle(), Qt::RightButton, {}, on);
    EXPECT_FALSE(log.lines.contains("ImPre click"));
    // Without this, lines from the gesture before would be searched along with those of the next.
    log.lines.clear();
    QTest::mousePress(handle(), Qt::LeftButton, {}, on);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, off);
    EXPECT_FALSE(log.lines.contains("ImPre click"));
}

// The labels and previews lying on the panel keep presses to themselves, so the panel does not
// count them as its own clicks. The points are in panel coordinates and are mapped to the window
// because the events are sent there.
TEST_F(PointerTest, PanelClicksComeOnlyFromItsFreeArea) {
    int panelClicks = 0;
    QObject::connect(window.Panel1, &widgets::TPanel::clicked, [&] { ++panelClicks; });
    struct Case {
        QPoint inPanel;
        Qt::MouseButton button;
        int expected;
    };
    const Case cases[] = {
        {{20, 90}, Qt::LeftButton, 1},  // free
        {{20, 90}, Qt::RightButton, 0}, // not a click
        {{20, 40}, Qt::LeftButton, 0},  // "Bitmap"
        {{20, 10}, Qt::LeftButton, 0},  // "Preview"
        {{20, 280}, Qt::LeftButton, 0}, // the undo preview
        {{20, 60}, Qt::LeftButton, 0},  // the bitmap preview has its own click
    };
    for (const Case& c : cases) {
        // Each case counts from zero, so that a stray click in one does not spoil the cases after
        // it.
        panelClicks = 0;
        QTest::mouseClick(handle(), c.button, {}, window.Panel1->mapTo(&window, c.inPanel));
        EXPECT_EQ(panelClicks, c.expected) << c.inPanel.x() << "," << c.inPanel.y();
    }
}

} // namespace
