// Every language the program speaks: its catalogue loads, and every caption of the window fits
// its component, so the window keeps its size and layout in each.
#include "access/spoken_text.h"
#include "desktop/error_report.h"
#include "desktop/file_dialogs.h"
#include "desktop/identity.h"
#include "desktop/save_changes_question.h"
#include "desktop/translations.h"
#include "surface/editor_error.h"
#include "text/language.h"
#include "widgets/speed_button.h"
#include "window_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The catalogues to check: the ones compiled into the program, or the one file named by
// ICONEDIT_CATALOGUE (a catalogue being written, checked before it is compiled in).
QStringList cataloguePaths() {
    if (const QString one = qEnvironmentVariable("ICONEDIT_CATALOGUE"); !one.isEmpty())
        return {one};
    QStringList paths;
    const QDir folder(QString::fromLatin1(text::kCatalogueFolder));
    for (const QString& name : folder.entryList({QStringLiteral("iconedit_*.qm")}))
        paths << folder.filePath(name);
    return paths;
}

// A catalogue installed for as long as it lives.
class Installed {
  public:
    explicit Installed(const QString& path) {
        loaded = catalogue.load(path);
        if (loaded)
            QCoreApplication::installTranslator(&catalogue);
    }
    ~Installed() { QCoreApplication::removeTranslator(&catalogue); }
    bool loaded = false;

  private:
    QTranslator catalogue;
};

// Takes back every catalogue the program installed for itself: the next test reads English.
void removeInstalledTranslations() {
    for (QTranslator* catalogue : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(catalogue);
        delete catalogue;
    }
}

// A drawing of a few cells in some colours, saved; the file's bytes.
QByteArray savedDrawing(const QString& path) {
    app_test::ScriptedWindow s;
    s.w.setCurrentColor(surface::clRed);
    app_test::penClick(s.w, 3, 4);
    s.w.setCurrentColor(surface::clNavy);
    app_test::penClick(s.w, 30, 31);
    s.w.setTransparentColor(surface::clBlack);
    s.dialogs->answer = path;
    s.w.dispatch([&] { s.w.BuSaveClick(); });
    return app_test::fileBytes(path);
}

TEST(Translations, EveryLanguageTheProgramSpeaksIsCompiledIn) {
    if (qEnvironmentVariableIsSet("ICONEDIT_CATALOGUE"))
        GTEST_SKIP() << "one catalogue given";
    QStringList names;
    for (const QString& path : cataloguePaths())
        names << path.section(u'/', -1);
    EXPECT_EQ(names.join(u' '), QStringLiteral("iconedit_de.qm iconedit_es.qm iconedit_fr.qm "
                                               "iconedit_it.qm iconedit_pl.qm iconedit_pt_BR.qm "
                                               "iconedit_ru.qm"));
}

TEST(Translations, EveryCaptionFitsItsComponent) {
    const QStringList paths = cataloguePaths();
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        Installed installed(path);
        ASSERT_TRUE(installed.loaded);
        app_test::ScriptedWindow scripted;
        window::TZumbel& w = scripted.w;
        int captions = 0;
        for (QLabel* label : w.findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
            ASSERT_FALSE(label->text().isEmpty());
            // A label does not wrap: whatever lies beyond its width is cut off.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
            EXPECT_LE(label->fontMetrics().height(), label->height() + 2);
            ++captions;
        }
        for (auto* button : w.findChildren<widgets::TSpeedButton*>()) {
            if (button->text().isEmpty())
                continue;
            SCOPED_TRACE(button->objectName().toStdString() + ": " + button->text().toStdString());
            // What the button needs for its glyph, the caption beside it and its margins.
            EXPECT_LE(button->sizeHint().width(), button->width());
            ++captions;
        }
        EXPECT_EQ(captions, 12);
    }
}

// The texts a person reads are the catalogue's, not the English ones they are made from.
TEST(Translations, TheWindowAndItsMessagesSpeakTheLanguage) {
    for (const QString& path : cataloguePaths()) {
        SCOPED_TRACE(path.toStdString());
        Installed installed(path);
        ASSERT_TRUE(installed.loaded);
        app_test::ScriptedWindow scripted;
        window::TZumbel& w = scripted.w;
        EXPECT_NE(w.BuSave->text(), QStringLiteral("Save"));
        EXPECT_NE(w.BuSave->toolTip(), QStringLiteral("Save Icon"));
        EXPECT_NE(w.Image1->accessibleName(), QStringLiteral("Icon grid"));
        EXPECT_NE(accessibility::colorName(surface::clRed), QStringLiteral("Red"));
        EXPECT_NE(surface::messages::iconNotValid(), QStringLiteral("Icon image is not valid"));
        const auto box = desktop::makeSaveChangesBox(nullptr);
        EXPECT_NE(box->text(), QStringLiteral("Save changes to the icon?"));
        // The program's name stays in every language.
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Icon Editor"));
        EXPECT_EQ(app_test::shownTitle(w), desktop::windowCaption());
    }
}

// Qt's own catalogue for the language of the program's catalogue at `path`, loaded on its own.
std::unique_ptr<QTranslator> qtCatalogueFor(const QString& path) {
    const QString language = path.section(u'/', -1).section(u'.', 0, 0).mid(9);
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        ADD_FAILURE() << "Qt has no catalogue for " << language.toStdString();
    return qt;
}

// Qt's own texts follow: the buttons of the close question and the file dialogs speak the
// language, as does the message of an error report, in every language the program speaks.
TEST(Translations, QtsOwnTextsFollowTheLanguage) {
    const QStringList paths = cataloguePaths();
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString language = path.section(u'/', -1).section(u'.', 0, 0).mid(9);
        // As the user's desktop names it: "pt-BR".
        ASSERT_EQ(desktop::installTranslations(
                      {QString(language).replace(u'_', u'-'), QStringLiteral("en")}),
                  language);
        const std::unique_ptr<QTranslator> qt = qtCatalogueFor(path);
        const auto question = desktop::makeSaveChangesBox(nullptr);
        EXPECT_EQ(question->text(),
                  QCoreApplication::translate("Dialogs", "Save changes to the icon?"));
        const struct {
            QMessageBox::StandardButton button;
            const char* english;
        } buttons[] = {{QMessageBox::Save, "Save"},
                       {QMessageBox::Discard, "Discard"},
                       {QMessageBox::Cancel, "Cancel"}};
        for (const auto& b : buttons) {
            const QString text = question->button(b.button)->text();
            EXPECT_EQ(text, qt->translate("QPlatformTheme", b.english)) << b.english;
            EXPECT_NE(QString(text).remove(u'&'), QString::fromLatin1(b.english));
        }

        const auto report = desktop::makeErrorBox(
            desktop::applicationTitle(),
            desktop::errorReportText(surface::messages::cannotOpenFile(QStringLiteral("/a.ico"))));
        EXPECT_TRUE(report->text().startsWith(
            QCoreApplication::translate("Messages", "Cannot open file %1").section(u'%', 0, 0)));
        EXPECT_TRUE(report->text().contains(QStringLiteral("/a.ico")));
        EXPECT_NE(report->text(), QStringLiteral("Cannot open file /a.ico."));

        const auto open = desktop::makeOpenDialog(nullptr, {});
        EXPECT_EQ(open->nameFilters().first(),
                  QCoreApplication::translate("Dialogs", "Icons") + QStringLiteral(" (*.ico)"));
        EXPECT_NE(open->nameFilters().first(), QStringLiteral("Icons (*.ico)"));
        removeInstalledTranslations();
        EXPECT_EQ(desktop::makeSaveChangesBox(nullptr)->button(QMessageBox::Save)->text(),
                  QStringLiteral("Save"));
    }
}

// No caption of the window says the same as another beside it: the undo preview is not the
// Undo button, and Undo is not the Cancel of Qt's buttons in the same language.
TEST(Translations, EveryCaptionSaysSomethingOfItsOwn) {
    for (const QString& path : cataloguePaths()) {
        SCOPED_TRACE(path.toStdString());
        Installed installed(path);
        ASSERT_TRUE(installed.loaded);
        const std::unique_ptr<QTranslator> qt = qtCatalogueFor(path);
        app_test::ScriptedWindow scripted;
        window::TZumbel& w = scripted.w;
        QStringList captions;
        for (QLabel* label : w.findChildren<QLabel*>())
            captions << label->text();
        for (auto* button : w.findChildren<widgets::TSpeedButton*>())
            if (!button->text().isEmpty())
                captions << button->text();
        for (const QString& caption : captions)
            EXPECT_EQ(captions.count(caption), 1) << caption.toStdString();
        EXPECT_NE(w.Label7->text(), w.BuUndo->text());
        for (const char* qtCommand : {"Cancel", "Close", "Discard", "Reset", "Abort"})
            EXPECT_NE(w.BuUndo->text(), qt->translate("QPlatformTheme", qtCommand).remove(u'&'))
                << qtCommand;
    }
}

// What is saved is the same in every language.
TEST(Translations, SavedFilesAreTheSameInEveryLanguage) {
    QTemporaryDir dir;
    const QByteArray english = savedDrawing(dir.filePath(QStringLiteral("en.ico")));
    ASSERT_EQ(english.size(), 766);
    for (const QString& path : cataloguePaths()) {
        SCOPED_TRACE(path.toStdString());
        Installed installed(path);
        EXPECT_EQ(savedDrawing(dir.filePath(QStringLiteral("translated.ico"))), english);
    }
}

} // namespace
