// The title marks unsaved changes as desktop editors do (windowModified), exactly while closing
// would ask about them; with nothing unsaved it reads as it always has.
#include "desktop/identity.h"
#include "widgets/image_view.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <functional>

using namespace surface;
using app_test::penClick;
using app_test::ScriptedQuestion;
using app_test::ScriptedWindow;
using app_test::shownTitle;
using desktop::SaveChangesAnswer;

namespace {

const QString kTitle = QStringLiteral("Veldo's Icon Editor 1.5");

// The title unmarked, exactly as it always read, for the window system and a screen reader;
// and nothing for closing to ask about.
void expectUnmarked(ScriptedWindow& s) {
    EXPECT_FALSE(s.w.isWindowModified());
    EXPECT_EQ(shownTitle(s.w), kTitle);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&s.w)->text(QAccessible::Name), kTitle);
    EXPECT_FALSE(s.w.hasUnsavedChanges());
}

void expectMarked(ScriptedWindow& s) {
    EXPECT_TRUE(s.w.isWindowModified());
    EXPECT_EQ(shownTitle(s.w), QStringLiteral("*") + kTitle);
    EXPECT_TRUE(s.w.hasUnsavedChanges());
}

TEST(ModifiedTitle, ReadsAsAlwaysWhileNothingIsUnsaved) {
    QTemporaryDir dir;
    const QString path = app_test::iconWithOneCell(dir.filePath("a.ico"), 10, 3, 3);
    {
        ScriptedWindow fresh;
        expectUnmarked(fresh);
    }
    ScriptedWindow started({QStringLiteral("iconedit"), path});
    expectUnmarked(started);
    EXPECT_EQ(started.w.windowTitle(), QStringLiteral("[*]") + desktop::windowCaption());
}

// Every kind of change marks the title; undone back to the picture saved, it is unmarked again,
// and Redo marks it once more.
TEST(ModifiedTitle, EveryChangeMarksItAndUndoingBackUnmarksIt) {
    struct Case {
        const char* name;
        std::function<void(ScriptedWindow&)> change;
    };
    const Case cases[] = {
        {"a cell drawn with the pen", [](ScriptedWindow& s) { penClick(s.w, 3, 3); }},
        {"a box on the overlay",
         [](ScriptedWindow& s) {
             s.w.BuBoxClick();
             s.w.ImOvrMouseDown(tools::MouseButton::Left, tools::ssLeft, 20, 28);
             s.w.ImOvrMouseMove(tools::ssLeft, 44, 52);
             s.w.ImOvrMouseUp(tools::MouseButton::Left, 0, 44, 52);
         }},
        {"a fill",
         [](ScriptedWindow& s) {
             s.w.BuFillClick();
             s.w.ImOvrMouseDown(tools::MouseButton::Left, tools::ssLeft, 200, 200);
             s.w.ImOvrMouseUp(tools::MouseButton::Left, 0, 200, 200);
         }},
        {"a paste",
         [](ScriptedWindow& s) {
             QImage red(8, 8, QImage::Format_RGB32);
             red.fill(qRgb(255, 0, 0));
             QGuiApplication::clipboard()->setImage(red);
             s.w.pasteIcon();
         }},
        {"a size added", [](ScriptedWindow& s) { s.w.addSize(48); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ScriptedWindow s;
        s.w.sleep = [](int) {};
        // Saved with one red cell: the picture that counts as unchanged.
        s.w.ShapeMouseDown(10);
        penClick(s.w, 10, 10);
        s.dialogs->answer = dir.filePath("a.ico");
        s.w.BuSaveClick();
        expectUnmarked(s);
        s.w.ShapeMouseDown(13); // blue, unlike anything drawn
        c.change(s);
        expectMarked(s);
        s.w.BuUndoClick();
        expectUnmarked(s);
        s.w.redo();
        expectMarked(s);
    }
}

// After a change: each way of making the icon the one on the disk, or a fresh one, unmarks it.
TEST(ModifiedTitle, SaveNewOpenAndADropUnmarkIt) {
    struct Case {
        const char* name;
        std::function<void(ScriptedWindow&, const QString& other)> after;
    };
    const Case cases[] = {
        {"saved",
         [](ScriptedWindow& s, const QString& other) {
             s.dialogs->answer = QString(other).replace("other", "saved");
             s.w.BuSaveClick();
         }},
        {"saved when closing",
         [](ScriptedWindow& s, const QString& other) {
             s.dialogs->answer = QString(other).replace("other", "saved");
             ScriptedQuestion save(s, SaveChangesAnswer::Save);
             s.w.close();
         }},
        {"a new icon", [](ScriptedWindow& s, const QString&) { s.w.BuNewClick(); }},
        {"another icon opened",
         [](ScriptedWindow& s, const QString& other) {
             s.dialogs->answer = other;
             ScriptedQuestion discard(s, SaveChangesAnswer::Discard);
             s.w.BuOpenClick();
         }},
        {"another icon dropped",
         [](ScriptedWindow& s, const QString& other) { s.w.openDroppedFile(other); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString other = app_test::iconWithOneCell(dir.filePath("other.ico"), 12, 1, 1);
        ScriptedWindow s;
        s.w.ShapeMouseDown(10);
        penClick(s.w, 3, 3);
        expectMarked(s);
        c.after(s, other);
        expectUnmarked(s);
        // And the next change marks it again.
        penClick(s.w, 4, 4);
        expectMarked(s);
    }
}

} // namespace
