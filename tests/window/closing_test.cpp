// Closing: the question about unsaved changes, and a settings store that cannot be written.
#include "desktop/save_changes_question.h"
#include "formats/ico_writer.h"
#include "grid/geometry.h"
#include "test_settings.h"
#include "tools/shift_state.h"
#include "widgets/image_view.h"
#include "window_test_support.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

using namespace surface;
using app_test::fileBytes;
using app_test::penClick;
using app_test::ScriptedQuestion;
using app_test::ScriptedWindow;
using desktop::SaveChangesAnswer;

namespace {

TEST(Closing, TheQuestionLooksAsItShould) {
    const auto box = desktop::makeSaveChangesBox(nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Icon Editor"));
    EXPECT_EQ(box->text(), QStringLiteral("Save changes to the icon?"));
    EXPECT_EQ(box->standardButtons(),
              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
}

// Nothing to lose: the window closes without a question.
TEST(Closing, NothingToAskAbout) {
    // A step runs on a shown window with an empty folder of its own, and must leave that window
    // with nothing to save.
    struct Case {
        const char* name;
        std::function<void(ScriptedWindow&, const QString& dir)> before;
    };
    const Case cases[] = {
        {"fresh window", [](ScriptedWindow&, const QString&) {}},
        {"drawn, then saved",
         [](ScriptedWindow& s, const QString& dir) {
             s.w.ShapeMouseDown(10);
             penClick(s.w, 3, 3);
             s.dialogs->answer = dir + "/a.ico";
             s.w.BuSaveClick();
         }},
        {"drawn, then another icon opened",
         [](ScriptedWindow& s, const QString& dir) {
             // A second window makes the file, so the first one has neither saved nor opened it
             // before this step.
             ScriptedWindow other;
             other.w.ShapeMouseDown(12);
             penClick(other.w, 1, 1);
             other.dialogs->answer = dir + "/other.ico";
             other.w.BuSaveClick();
             s.w.ShapeMouseDown(10);
             penClick(s.w, 3, 3);
             s.dialogs->answer = dir + "/other.ico";
             // The red cell is unsaved, so Open asks before it replaces the picture. The loop
             // below makes its own question after this step, so this one is not in its count.
             ScriptedQuestion discard(s, SaveChangesAnswer::Discard);
             s.w.BuOpenClick();
         }},
        {"saved, drawn, undone back to the saved picture",
         [](ScriptedWindow& s, const QString& dir) {
             s.w.ShapeMouseDown(10);
             penClick(s.w, 3, 3);
             s.dialogs->answer = dir + "/a.ico";
             s.w.BuSaveClick();
             // Two strokes and two Undos lead back to the picture with just cell (3, 3), the one
             // in the file. Having drawn since the save is not enough to count as unsaved.
             penClick(s.w, 4, 4);
             penClick(s.w, 5, 5);
             s.w.BuUndoClick();
             s.w.BuUndoClick();
         }},
        {"drawn and undone on a fresh window",
         [](ScriptedWindow& s, const QString&) {
             s.w.ShapeMouseDown(10);
             penClick(s.w, 3, 3);
             s.w.BuUndoClick();
         }},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ScriptedWindow s;
        s.w.show();
        c.before(s, dir.path());
        // Cancel is the answer that would keep the window open, so a question asked by mistake
        // fails both the close and the count.
        ScriptedQuestion question(s, SaveChangesAnswer::Cancel);
        EXPECT_FALSE(s.w.hasUnsavedChanges()) << c.name;
        EXPECT_TRUE(s.w.close()) << c.name;
        EXPECT_EQ(question.asked(), 0) << c.name;
    }
}

TEST(Closing, EachAnswer) {
    struct Case {
        const char* name;
        SaveChangesAnswer answer;
        std::optional<QString> saveAs; // the Save dialog's answer, a name in the folder
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"Cancel keeps the window", SaveChangesAnswer::Cancel, "x.ico", false, false},
        {"Discard closes, writing nothing", SaveChangesAnswer::Discard, "x.ico", true, false},
        {"Save writes the icon and closes", SaveChangesAnswer::Save, "x.ico", true, true},
        {"Save, the dialog cancelled", SaveChangesAnswer::Save, std::nullopt, false, false},
        {"Save into a folder that cannot be written", SaveChangesAnswer::Save,
         "missing/folder/x.ico", false, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ScriptedWindow s;
        s.w.show();
        s.w.ShapeMouseDown(10);
        penClick(s.w, 3, 3);
        // A cancelled dialog gives no name, so x.ico is used here and the check for a file still
        // has a path to look at. The name missing/folder/x.ico lies in a folder that does not
        // exist, so creating the file fails.
        const QString path = dir.filePath(c.saveAs.value_or("x.ico"));
        s.dialogs->answer = c.saveAs ? std::optional<QString>(path) : std::nullopt;
        ScriptedQuestion question(s, c.answer);
        app_test::ReportRecorder recorder(s);

        EXPECT_EQ(s.w.close(), c.closes) << c.name;
        EXPECT_EQ(question.asked(), 1) << c.name;
        EXPECT_EQ(s.w.isVisible(), !c.closes) << c.name;
        EXPECT_EQ(QFile::exists(path), c.written) << c.name;
        if (c.written) {
            EXPECT_EQ(fileBytes(path), formats::encodeIco(s.w.ImIcon->icon())) << c.name;
        }
        // Of the five rows only the last expects a report: a name was given, Save was answered,
        // and still nothing was written. A cancelled dialog is the user's choice and stays silent.
        const QStringList expectedReports =
            c.saveAs && !c.written && c.answer == SaveChangesAnswer::Save
                ? QStringList{"Icon Editor | Cannot create file " + path + "."}
                : QStringList{};
        EXPECT_EQ(recorder.reports, expectedReports) << c.name;
        // After Discard the window is closed but still has unsaved changes: the answer lets them
        // go without marking them as saved.
        EXPECT_EQ(s.w.hasUnsavedChanges(), !c.written) << c.name;
    }
}

// No cell is painted here. What changes is which cells are transparent, and that alone has to
// bring up the question.
TEST(Closing, ChangingTheTransparentColourChangesTheIconToSave) {
    ScriptedWindow s;
    s.w.show();
    s.w.ShapeMouseDown(12);
    s.w.STransparentMouseDown(); // yellow: the white picture becomes an opaque icon
    EXPECT_TRUE(s.w.hasUnsavedChanges());
    ScriptedQuestion question(s, SaveChangesAnswer::Discard);
    EXPECT_TRUE(s.w.close());
    EXPECT_EQ(question.asked(), 1);
}

// A store that cannot be written is reported once; the window closes all the same.
TEST(Closing, AStoreThatCannotBeWrittenStillLetsTheWindowClose) {
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("file");
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Below a plain file no store can be made, not even by the administrator.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, notAFolder + "/store");
    {
        // QSettings::setPath does not reach QSettings objects that already exist, so the window is
        // made after it. The block ends the window's life before the store is put back.
        ScriptedWindow s;
        s.w.show();
        app_test::ReportRecorder recorder(s);
        EXPECT_TRUE(s.w.close());
        EXPECT_FALSE(s.w.isVisible());
        EXPECT_EQ(recorder.reports,
                  QStringList{"Icon Editor | Failed to set data for 'InitialDir'"});
    }
    // The settings path holds for the whole process, so without this later tests would go on using
    // the path below the plain file.
    useTestSettingsStore();
}

} // namespace
