// The window itself: caption, fixed size, title-bar buttons, colours, fonts, the link bar's
// wording, the icon, and how the two file dialogs are set up.
#include "app/file_dialogs.h"
#include "app/main_window.h"
#include "app/maker_link.h"
#include "app/panel.h"
#include "app/ui_font.h"
#include "window_test_support.h"

#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

TEST(WindowSettings, CaptionSizeAndTitleBar) {
    app::TZumbel w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Veldo's Icon Editor 1.5"));
    EXPECT_TRUE(w.isWindow());
    EXPECT_EQ(w.size(), QSize(403, 394));
    // Fixed: nothing to drag, nothing to maximise.
    EXPECT_EQ(w.minimumSize(), QSize(403, 394));
    EXPECT_EQ(w.maximumSize(), QSize(403, 394));
    // CustomizeWindowHint switches off the default title bar set, so each wanted button needs its
    // own flag and the maximise button is gone by being left out.
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    w.show();
    // Asked again because showing a window can still change its size.
    EXPECT_EQ(w.size(), QSize(403, 394));
}

TEST(WindowSettings, NavyWithWhiteElevenPixelText) {
    app::TZumbel w;
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(w.palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // font().family() gives the name that was asked for, installed or not. The face really used
    // shows only through QFontInfo further down, so both are checked.
    EXPECT_EQ(w.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(w.font().pixelSize(), 11);
    EXPECT_FALSE(w.font().bold());
    // The face stands in with one that is installed.
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("MS Sans Serif"))
                    .contains(QString::fromLatin1(app::kUiFontSubstitute), Qt::CaseInsensitive));
    EXPECT_EQ(QFontInfo(w.font()).family(), QString::fromLatin1(app::kUiFontSubstitute));
    // Labels inherit the window's white text.
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(w.Panel3->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST(WindowSettings, WindowIconIsOurDiscs) {
    app::TZumbel w;
    // Only the alpha is judged: two opposite corners clear and the middle opaque, which a square
    // picture without transparency would fail.
    const QImage icon = w.windowIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

TEST(WindowSettings, LinkBarKeepsNineSpacesBeforeTheAddressWithoutItsSlash) {
    const QString address = app::makerAddress();
    ASSERT_TRUE(address.endsWith(u'/'));
    const QString caption = app::linkCaption();
    // chopped(1) takes off the closing slash, which the assertion above has made sure is there.
    EXPECT_EQ(caption, QStringLiteral("Icon Editor V1.5         ") + address.chopped(1));
    // States the form without the address: exactly nine spaces, then text without spaces whose
    // last character is no slash. It would catch a wrong count that is hard to see in the literal
    // above.
    const QRegularExpression shape(QStringLiteral("^Icon Editor V1\\.5 {9}[^ ]+[^/ ]$"));
    EXPECT_TRUE(shape.match(caption).hasMatch()) << caption.toStdString();
    app::TZumbel w;
    EXPECT_EQ(w.Panel3->caption(), caption);
}

TEST(FileDialogs, FiltersInQtForm) {
    struct Case {
        QString filter;
        QStringList expected;
    };
    // The source text is label and pattern in turn, split at '|', and each pair makes one Qt
    // filter. The pattern in the label is not doubled, semicolons become spaces, and "*.*" becomes
    // "*", since in Qt the former would miss names without a dot.
    const Case cases[] = {
        {QString::fromLatin1(app::kSaveFilter), {"Icons (*.ico)", "All Files (*)"}},
        {QString::fromLatin1(app::kOpenFilter),
         {"Icons (*.ico)", "Bitmaps (*.bmp)", "All Files (*)"}},
        {"Pictures|*.bmp;*.ico", {"Pictures (*.bmp *.ico)"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::nameFiltersFrom(c.filter), c.expected) << c.filter.toStdString();
    EXPECT_STREQ(app::kSaveFilter, "Icons (*.ico)|*.ico|All Files (*.*)|*.*");
    EXPECT_STREQ(app::kOpenFilter, "Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*");
}

TEST(FileDialogs, SaveDialogProposesIcoAndAsksBeforeOverwriting) {
    QTemporaryDir dir;
    const QString proposed = dir.filePath(QStringLiteral("picture.ico"));
    // The dialog is built but not run, so its settings can be read without a user.
    const auto d = app::QtFileDialogs::makeSaveDialog(nullptr, proposed);
    EXPECT_EQ(d->objectName(), QStringLiteral("SaveDialog1"));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->defaultSuffix(), QStringLiteral("ico"));
    EXPECT_EQ(d->nameFilters(), QStringList({"Icons (*.ico)", "All Files (*)"}));
    EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("Icons (*.ico)"));
    // The option is a negative one: false means that the dialog does ask before it overwrites.
    EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_FALSE(d->testOption(QFileDialog::ReadOnly));
    EXPECT_EQ(d->selectedFiles(), QStringList{proposed});
}

TEST(FileDialogs, OpenDialogStartsAtTheLastFileOpened) {
    QTemporaryDir dir;
    // The file is not created; its name alone has to set both the folder and the selected file.
    const QString last = dir.filePath(QStringLiteral("last.ico"));
    const auto d = app::QtFileDialogs::makeOpenDialog(nullptr, last);
    EXPECT_EQ(d->objectName(), QStringLiteral("OpenDialog1"));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    // AnyFile also accepts the name of a file that does not exist.
    EXPECT_EQ(d->fileMode(), QFileDialog::AnyFile);
    // No suffix here, unlike in the save dialog: a name typed without one is taken as it stands.
    EXPECT_TRUE(d->defaultSuffix().isEmpty());
    EXPECT_EQ(d->nameFilters(), QStringList({"Icons (*.ico)", "Bitmaps (*.bmp)", "All Files (*)"}));
    EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("Icons (*.ico)"));
    EXPECT_FALSE(d->testOption(QFileDialog::ReadOnly));
    EXPECT_EQ(d->directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(d->selectedFiles(), QStringList{last});
}

TEST(FileDialogs, ChosenNamesAreRemembered) {
    app_test::ScriptedDialogs d;
    d.setOpenInitialDir(QStringLiteral("/pictures/old.ico"));
    d.setSaveFileName(QStringLiteral("/pictures/start.ico"));

    d.answer = QStringLiteral("/pictures/a.ico");
    EXPECT_EQ(d.openFile(), d.answer);
    EXPECT_EQ(d.openFileName(), QStringLiteral("/pictures/a.ico"));
    // No answer plays the user cancelling. The call then returns nothing and the name chosen
    // before stays.
    d.answer = std::nullopt;
    EXPECT_EQ(d.openFile(), std::nullopt);
    EXPECT_EQ(d.openFileName(), QStringLiteral("/pictures/a.ico"));

    EXPECT_EQ(d.saveFile(), std::nullopt);
    EXPECT_EQ(d.saveFileName(), QStringLiteral("/pictures/start.ico"));
    d.answer = QStringLiteral("/pictures/b.ico");
    EXPECT_EQ(d.saveFile(), d.answer);
    EXPECT_EQ(d.saveFileName(), QStringLiteral("/pictures/b.ico"));

    // The second open still starts at old.ico, not at the a.ico just chosen: choosing a file does
    // not move the initial folder. The second save proposes start.ico again because the first was
    // cancelled.
    EXPECT_EQ(d.shownWith, QStringList({"open /pictures/old.ico", "open /pictures/old.ico",
                                        "save /pictures/start.ico", "save /pictures/start.ico"}));
}

TEST(FileDialogs, TheWindowUsesTheDialogsItIsGiven) {
    auto scripted = std::make_unique<app_test::ScriptedDialogs>();
    // The plain pointer is taken before the move, after which `scripted` is empty. Equal addresses
    // then show that the window uses this very object.
    app_test::ScriptedDialogs* given = scripted.get();
    app::TZumbel w(std::move(scripted));
    EXPECT_EQ(&w.dialogs(), given);
    // Without an argument the window makes the real dialogs for itself.
    app::TZumbel plain;
    EXPECT_NE(dynamic_cast<app::QtFileDialogs*>(&plain.dialogs()), nullptr);
}

} // namespace
