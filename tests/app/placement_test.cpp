// Where the window is put from the stored position.
#include "window_test_support.h"

#include <QFile>
#include <QSettings>
#include <QTest>
#include <QWindow>

namespace {

QString storePath() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit").fileName();
}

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

} // namespace
