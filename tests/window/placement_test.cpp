// Where the window is put from the stored position.
#include "desktop/window_position.h"
#include "window_test_support.h"

#include "test_settings.h"
#include <QFile>

#include <QSettings>
#include <QTest>
#include <QWindow>

namespace {

using app_test::storePath;

// The window system's own place for a new window shows only once the window is shown; here it
// is played by a move of the platform window as the window is shown.
class PlacedOnShow : public QObject {
  public:
    explicit PlacedOnShow(QPoint place) : place_(place) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->windowHandle()->setFramePosition(place_);
        return false;
    }

  private:
    QPoint place_;
};

TEST(Placement, AStoredTopWithoutALeftKeepsTheDefaultLeft) {
    QFile::remove(storePath());
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit");
        store.setValue("formtop", 77);
        store.setValue("InitialDir", "/pictures/last.ico");
    }
    app_test::ScriptedWindow s;
    PlacedOnShow system(QPoint(150, 5));
    s.w.winId();
    s.w.installEventFilter(&system);
    s.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.w));
    QCoreApplication::processEvents();
    EXPECT_EQ(s.w.pos(), QPoint(150, 77));
    EXPECT_EQ(s.w.dialogs().openInitialDir(), QString()) << "the reading stopped at formleft";
    s.w.removeEventFilter(&system);
    QFile::remove(storePath());
}

TEST(Placement, OnlyWaylandCannotTellWherePositionsAre) {
    const struct {
        const char* platform;
        bool knows;
    } cases[] = {{"xcb", true},       {"windows", true},  {"cocoa", true},
                 {"offscreen", true}, {"wayland", false}, {"wayland-egl", false},
                 {"Wayland", false},  {"eglfs", true}};
    for (const auto& c : cases)
        EXPECT_EQ(desktop::windowSystemKnowsPositions(QString::fromLatin1(c.platform)), c.knows)
            << c.platform;
}

// Where the window system cannot tell the window's position, closing writes the file the user
// worked on but keeps the stored position instead of the one Qt made up.
TEST(Placement, ClosingWhereThePositionIsUnknownKeepsTheStoredOne) {
    for (const bool known : {true, false}) {
        QFile::remove(storePath());
        {
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit");
            store.setValue("formtop", 120);
            store.setValue("formleft", 340);
        }
        app_test::ScriptedWindow s;
        s.w.windowPositionKnown = known;
        s.w.dialogs().setOpenFileName(QStringLiteral("/pictures/now.ico"));
        s.w.show();
        s.w.move(10, 20);
        EXPECT_TRUE(s.w.close());
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit");
        EXPECT_EQ(store.value("InitialDir").toString(), "/pictures/now.ico") << known;
        EXPECT_EQ(store.value("formtop").toInt(), known ? s.w.pos().y() : 120) << known;
        EXPECT_EQ(store.value("formleft").toInt(), known ? s.w.pos().x() : 340) << known;
    }
    QFile::remove(storePath());
}

} // namespace
