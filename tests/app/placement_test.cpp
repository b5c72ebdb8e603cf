// Where the window is put from the stored position.
#include "window_test_support.h"

#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

QString storePath() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit").fileName();
}

TEST(Placement, AStoredTopWithoutALeftKeepsTheDefaultLeft) {
    QFile::remove(storePath());
    int defaultLeft = 0;
    {
        app_test::ScriptedWindow plain;
        plain.w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain.w));
        defaultLeft = plain.w.pos().x();
    }
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit");
        store.setValue("formtop", 77);
        store.setValue("InitialDir", "/pictures/last.ico");
    }
    app_test::ScriptedWindow s;
    s.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.w));
    EXPECT_EQ(s.w.pos(), QPoint(defaultLeft, 77));
    EXPECT_EQ(s.w.dialogs().openInitialDir(), QString()) << "the reading stopped at formleft";
    QFile::remove(storePath());
}

} // namespace
