// The Open and Save dialogs: their filters, what they propose and what they remember.
#include "desktop/file_dialogs.h"
#include "scripted_dialogs.h"

#include <QFileDialog>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

TEST(FileDialogs, FiltersInQtForm) {
    struct Case {
        QString filter;
        QStringList expected;
    };
    // A pair such as "Pictures|*.bmp;*.ico" becomes "Pictures (*.bmp *.ico)": semicolons turn into
    // spaces, and a pattern already in the name is not written twice. "*.*" becomes "*", which as
    // a glob also matches names without a dot.
    const Case cases[] = {
        {QString::fromLatin1(desktop::kSaveFilter), {"Icons (*.ico)", "All Files (*)"}},
        {QString::fromLatin1(desktop::kOpenFilter),
         {"Icons (*.ico)", "Bitmaps (*.bmp)", "All Files (*)"}},
        {"Pictures|*.bmp;*.ico", {"Pictures (*.bmp *.ico)"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::nameFiltersFrom(c.filter), c.expected) << c.filter.toStdString();
    EXPECT_STREQ(desktop::kSaveFilter, "Icons (*.ico)|*.ico|All Files (*.*)|*.*");
    EXPECT_STREQ(desktop::kOpenFilter,
                 "Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*");
}

TEST(FileDialogs, SaveDialogProposesIcoAndAsksBeforeOverwriting) {
    QTemporaryDir dir;
    const QString proposed = dir.filePath(QStringLiteral("picture.ico"));
    const auto d = desktop::makeSaveDialog(nullptr, proposed);
    EXPECT_EQ(d->objectName(), QStringLiteral("SaveDialog1"));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->defaultSuffix(), QStringLiteral("ico"));
    EXPECT_EQ(d->nameFilters(), QStringList({"Icons (*.ico)", "All Files (*)"}));
    EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("Icons (*.ico)"));
    // A false DontConfirmOverwrite means that the dialog does ask before replacing a file.
    EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_FALSE(d->testOption(QFileDialog::ReadOnly));
    // The proposed file does not exist in the fresh directory, and is still preselected.
    EXPECT_EQ(d->selectedFiles(), QStringList{proposed});
}

TEST(FileDialogs, OpenDialogStartsAtTheLastFileOpened) {
    QTemporaryDir dir;
    const QString last = dir.filePath(QStringLiteral("last.ico"));
    const auto d = desktop::makeOpenDialog(nullptr, last);
    EXPECT_EQ(d->objectName(), QStringLiteral("OpenDialog1"));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist, so a last file that has since gone can still be
    // proposed, as it is here.
    EXPECT_EQ(d->fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(d->defaultSuffix().isEmpty());
    // The three entries of old come first, as they were; the other files that hold icons follow.
    EXPECT_EQ(d->nameFilters().mid(0, 3),
              QStringList({"Icons (*.ico)", "Bitmaps (*.bmp)", "All Files (*)"}));
    // The expected tail is computed from this machine's image formats, because the Qt plugins
    // installed differ from one system to another.
    EXPECT_EQ(d->nameFilters().mid(3), desktop::nameFiltersFrom(desktop::moreOpenFilters(
                                           QImageReader::supportedImageFormats())));
    EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("Icons (*.ico)"));
    EXPECT_FALSE(d->testOption(QFileDialog::ReadOnly));
    EXPECT_EQ(d->directory().absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(d->selectedFiles(), QStringList{last});
}

// After the other files that hold icons, one entry for every kind the editor opens; a picture
// format is offered only where Qt reads it.
TEST(FileDialogs, OpenOffersEveryKindTogetherAndOnlyPicturesQtReads) {
    struct Case {
        QList<QByteArray> formats;
        QStringList expected;
    };
    const QString programs = "Programs and Icon Libraries (*.exe *.dll *.cpl *.ocx *.scr *.icl)";
    // Left without its closing parenthesis on purpose: each case appends its own picture patterns
    // and then closes it.
    const QString every =
        "All Icons and Pictures (*.ico *.bmp *.exe *.dll *.cpl *.ocx *.scr *.icl *.cur";
    // The patterns keep a fixed order whatever the order of the formats: "gif" comes before "png"
    // in the first input but after it in the result. "jpeg" yields both *.jpg and *.jpeg, and
    // "bmp" and "ico" add nothing to Pictures. With no formats the Pictures entry is dropped
    // altogether, while the entry for everything remains.
    const Case cases[] = {
        {{"bmp", "gif", "ico", "jpeg", "png", "svg", "webp"},
         {programs, "Cursors (*.cur)", "Pictures (*.png *.gif *.jpg *.jpeg *.webp *.svg)",
          every + " *.png *.gif *.jpg *.jpeg *.webp *.svg)"}},
        {{"png", "jpeg", "svg"},
         {programs, "Cursors (*.cur)", "Pictures (*.png *.jpg *.jpeg *.svg)",
          every + " *.png *.jpg *.jpeg *.svg)"}},
        {{"gif"}, {programs, "Cursors (*.cur)", "Pictures (*.gif)", every + " *.gif)"}},
        {{}, {programs, "Cursors (*.cur)", every + ")"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::nameFiltersFrom(desktop::moreOpenFilters(c.formats)), c.expected)
            << c.formats.join(' ').toStdString();

    // Here: the three entries of old first, the first chosen, and WebP as Qt reads it.
    const auto d = desktop::makeOpenDialog(nullptr, QString());
    const QStringList filters = d->nameFilters();
    // Three fixed entries and at least one more, so last() below is not one of the three.
    ASSERT_GE(filters.size(), 4);
    EXPECT_TRUE(filters.last().startsWith(every));
    // Compares two booleans, so the test holds with or without the WebP plugin.
    EXPECT_EQ(filters.last().contains("*.webp"),
              QImageReader::supportedImageFormats().contains("webp"));
    EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("Icons (*.ico)"));
}

TEST(FileDialogs, ChosenNamesAreRemembered) {
    app_test::ScriptedDialogs d;
    d.setOpenInitialDir(QStringLiteral("/pictures/old.ico"));
    d.setSaveFileName(QStringLiteral("/pictures/start.ico"));

    // The answer stands for what the user picks, and nullopt further down for cancelling. A
    // cancelled dialog must leave the remembered name alone.
    d.answer = QStringLiteral("/pictures/a.ico");
    EXPECT_EQ(d.openFile(), d.answer);
    EXPECT_EQ(d.openFileName(), QStringLiteral("/pictures/a.ico"));
    d.answer = std::nullopt;
    EXPECT_EQ(d.openFile(), std::nullopt);
    EXPECT_EQ(d.openFileName(), QStringLiteral("/pictures/a.ico"));

    EXPECT_EQ(d.saveFile(), std::nullopt);
    EXPECT_EQ(d.saveFileName(), QStringLiteral("/pictures/start.ico"));
    d.answer = QStringLiteral("/pictures/b.ico");
    EXPECT_EQ(d.saveFile(), d.answer);
    EXPECT_EQ(d.saveFileName(), QStringLiteral("/pictures/b.ico"));

    // Each entry records the name a dialog started from. The second open still starts from old.ico
    // although a.ico was chosen in between, so openFile changes openFileName but not the initial
    // directory. The second save starts from start.ico because the first was cancelled.
    EXPECT_EQ(d.shownWith, QStringList({"open /pictures/old.ico", "open /pictures/old.ico",
                                        "save /pictures/start.ico", "save /pictures/start.ico"}));
}

} // namespace
