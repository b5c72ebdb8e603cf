// The window itself: caption, fixed size, title-bar buttons, colours, fonts, the link bar's
// wording, the icon, and how the two file dialogs are set up.
#include "desktop/identity.h"
#include "desktop/qt_dialogs.h"
#include "widgets/panel.h"
#include "widgets/ui_font.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs on a window that has not been shown until near the end, so the title, size and flags are
// those set while it was made. The minimum, the maximum and the current size all have to be 403 ×
// 394; changing the window's size means changing every one of them here.
TEST(WindowSettings, CaptionSizeAndTitleBar) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    EXPECT_EQ(app_test::shownTitle(w), QStringLiteral("Veldo's Icon Editor 1.5"));
    EXPECT_TRUE(w.isWindow());
    EXPECT_EQ(w.size(), QSize(403, 394));
    // Fixed: nothing to drag, nothing to maximise.
    EXPECT_EQ(w.minimumSize(), QSize(403, 394));
    EXPECT_EQ(w.maximumSize(), QSize(403, 394));
    // With CustomizeWindowHint Qt adds no title-bar parts by default, so the system menu, minimise
    // and close each have to be asked for by their own flag.
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    w.show();
    // Measured again because showing a widget can still adjust its size.
    EXPECT_EQ(w.size(), QSize(403, 394));
}

TEST(WindowSettings, NavyWithWhiteElevenPixelText) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(w.palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(w.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(w.font().pixelSize(), 11);
    EXPECT_FALSE(w.font().bold());
    // The face stands in with one that is installed.
    EXPECT_TRUE(
        QFont::substitutes(QStringLiteral("MS Sans Serif"))
            .contains(QString::fromLatin1(widgets::kUiFontSubstitute), Qt::CaseInsensitive));
    // QFont::family() gives back the name asked for, while QFontInfo gives the face actually
    // matched, so this holds only where the substitute is installed.
    EXPECT_EQ(QFontInfo(w.font()).family(), QString::fromLatin1(widgets::kUiFontSubstitute));
    // Labels inherit the window's white text.
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(w.Panel3->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST(WindowSettings, WindowIconIsOurDiscs) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    const QImage icon = w.windowIcon().pixmap(32, 32).toImage();
    // A QIcon may hand back a smaller pixmap than asked for; stopping here keeps the reads up to
    // (31, 31) inside the image.
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // Alpha 0 at two opposite corners and 255 in the middle: the picture has a see-through
    // surround, not a filled square.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

TEST(WindowSettings, LinkBarKeepsNineSpacesBeforeTheAddressWithoutItsSlash) {
    const QString address = desktop::makerAddress();
    // Stops the test early, since chopped(1) below drops the last character whatever it is.
    ASSERT_TRUE(address.endsWith(u'/'));
    const QString caption = desktop::linkCaption();
    EXPECT_EQ(caption, QStringLiteral("Icon Editor V1.5         ") + address.chopped(1));
    // A tenth space fails at [^ ]+, and a slash left at the end fails at [^/ ].
    const QRegularExpression shape(QStringLiteral("^Icon Editor V1\\.5 {9}[^ ]+[^/ ]$"));
    EXPECT_TRUE(shape.match(caption).hasMatch()) << caption.toStdString();
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    EXPECT_EQ(w.Panel3->caption(), caption);
}

TEST(FileDialogs, TheWindowUsesTheDialogsItIsGiven) {
    auto scripted = std::make_unique<app_test::ScriptedDialogs>();
    // Taken before the move, which leaves `scripted` null; the window owns the dialogs from then
    // on.
    app_test::ScriptedDialogs* given = scripted.get();
    window::TZumbel w(std::move(scripted));
    EXPECT_EQ(&w.dialogs(), given);
    window::TZumbel plain;
    EXPECT_NE(dynamic_cast<desktop::QtDialogs*>(&plain.dialogs()), nullptr);
}

} // namespace
