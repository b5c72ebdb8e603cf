// Files dropped on the window, and where the Open dialog starts.
#include "desktop/dropped_file.h"
#include "grid/geometry.h"
#include "tools/shift_state.h"
#include "widgets/image_view.h"
#include "widgets/shape.h"
#include "window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

using namespace surface;
using app_test::cellOf;
using app_test::penClick;
using app_test::ScriptedWindow;
using tools::MouseButton;

namespace {

// Sends made-up drag and drop events to the window and checks which are accepted and what the
// picture, the history and the dialogs hold afterwards. The payload comes from urls(); drop()
// plays the enter event, the drop and the pending events in that order, so a test can look at the
// result as soon as it returns. DropFixture supplies the window and a temporary folder for the
// files. The last test drags nothing: it follows the starting place of the Open dialog through a
// series of answers.
std::unique_ptr<QMimeData> urls(const QList<QUrl>& list) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(list);
    return data;
}

// Sends a drag over the window and, when it is accepted, drops it; true when it was accepted.
bool drop(window::TZumbel& w, const QMimeData& data) {
    const QPointF at(200, 200);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    // Qt sends no drop to a widget that refused the enter event, so a refusal ends the sequence
    // here too.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &dropped);
    QApplication::processEvents(); // the file opens once the drop is over
    return dropped.isAccepted();
}

// Members are destroyed in reverse order, so the window goes before the folder that holds its
// files.
struct DropFixture {
    QTemporaryDir dir;
    ScriptedWindow s;
    // The file closes when f goes out of scope, so its bytes are written out before the caller
    // uses the path.
    QString file(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // An icon with a red cell at (2, 2), the rest transparent.
    QString savedIcon() { return app_test::iconWithOneCell(dir.filePath("saved.ico"), 10, 2, 2); }
};

TEST(Drop, AnIconOpensAsOpenOpensItAndCanBeUndone) {
    DropFixture f;
    const QString icon = f.savedIcon();
    window::TZumbel& w = f.s.w;
    w.ShapeMouseDown(13);
    penClick(w, 9, 9);
    w.BuLineClick();
    // Taken with the blue cell at (9, 9) in place: this is the picture Undo has to bring back
    // after the drop.
    const QImage before = w.Image1->raster().image();

    // The payload is a temporary that lives to the end of the full expression, so it outlasts both
    // events inside drop().
    ASSERT_TRUE(drop(w, *urls({QUrl::fromLocalFile(icon)})));
    EXPECT_EQ(cellOf(w, 2, 2), clRed);
    EXPECT_EQ(cellOf(w, 9, 9), clWhite);
    EXPECT_EQ(w.Tool, 1);
    EXPECT_EQ(w.SaLMB->brushColor(), clBlack);
    EXPECT_EQ(w.OpenDialogTag, 1);
    EXPECT_EQ(w.ImPre->raster().pixel(2, 2), clRed);
    EXPECT_EQ(w.dialogs().openFileName(), icon);
    EXPECT_FALSE(w.hasUnsavedChanges()) << "just opened";

    w.BuUndoClick();
    EXPECT_EQ(w.Image1->raster().image(), before);
    w.redo();
    EXPECT_EQ(cellOf(w, 2, 2), clRed);
}

TEST(Drop, ABitmapOpensAndABadFileKeepsThePicture) {
    DropFixture f;
    window::TZumbel& w = f.s.w;
    ASSERT_TRUE(
        drop(w, *urls({QUrl::fromLocalFile(QStringLiteral(ICON_FIXTURES_DIR "/bmp_24bit.bmp"))})));
    EXPECT_EQ(cellOf(w, 0, 0), clRed);
    EXPECT_EQ(cellOf(w, 31, 31), clWhite);

    // Maroon is chosen because a successful open would reset the colour to black; finding maroon
    // at the end shows that the failed one changed nothing.
    w.ShapeMouseDown(2);
    penClick(w, 5, 5);
    const QImage picture = w.Image1->raster().image();
    const QImage snapshot = w.ImUndo1->raster().image();
    // The length is given because the data contains zero bytes, at which a plain string would end.
    const QString bad = f.file("bad.ico", QByteArray("\0\0\2\0\1\0", 6));
    app_test::ReportRecorder recorder(f.s);
    // The drop is accepted although the file is bad: it is opened only after the drop is over, so
    // the failure appears as a report and not as a refusal.
    ASSERT_TRUE(drop(w, *urls({QUrl::fromLocalFile(bad)})));
    EXPECT_EQ(recorder.reports, QStringList{"Icon Editor | Icon image is not valid."});
    EXPECT_EQ(w.Image1->raster().image(), picture);
    EXPECT_EQ(w.ImUndo1->raster().image(), snapshot) << "a failed drop is no step";
    EXPECT_EQ(w.SaLMB->brushColor(), clMaroon);
}

TEST(Drop, SeveralFilesOrNoFileAreRefused) {
    DropFixture f;
    window::TZumbel& w = f.s.w;
    w.ShapeMouseDown(10);
    penClick(w, 1, 1);
    const QImage picture = w.Image1->raster().image();
    const QString a = f.savedIcon();
    const QString b = f.file("b.bmp", "BM");
    EXPECT_FALSE(drop(w, *urls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)})));
    EXPECT_FALSE(drop(w, *urls({QUrl("https://example.org/a.ico")})));
    // The text is the path of a valid icon, so it is refused for not being a file URL, not for
    // what it names.
    QMimeData text;
    text.setText(a);
    EXPECT_FALSE(drop(w, text));
    EXPECT_EQ(w.Image1->raster().image(), picture);
}

TEST(Drop, NotWhileAButtonIsHeldOnTheGrid) {
    DropFixture f;
    window::TZumbel& w = f.s.w;
    const QString icon = f.savedIcon();
    w.ShapeMouseDown(10);
    // Pixel 12 lies in cell 1 (12 / 8), so this press concerns cell (1, 1) and leaves (2, 2), the
    // icon's red cell, white until a drop is accepted.
    emit w.Image1->mouseDown(MouseButton::Right, tools::ssRight, 12, 12);
    EXPECT_FALSE(drop(w, *urls({QUrl::fromLocalFile(icon)})));
    emit w.Image1->mouseUp(MouseButton::Right, 0, 12, 12);
    EXPECT_EQ(cellOf(w, 2, 2), clWhite);
    EXPECT_TRUE(drop(w, *urls({QUrl::fromLocalFile(icon)})));
    EXPECT_EQ(cellOf(w, 2, 2), clRed);
}

// The Open dialog starts at the file opened or saved last, the stored one until then.
TEST(OpenDialog, StartsAtTheFileUsedLast) {
    DropFixture f;
    const QString icon = f.savedIcon();
    window::TZumbel& w = f.s.w;
    w.dialogs().setOpenInitialDir("/pictures/stored.ico");
    // An empty answer stands for a cancelled dialog, which must not move the starting place.
    f.s.dialogs->answer = std::nullopt;
    w.BuOpenClick();
    f.s.dialogs->answer = icon;
    w.BuOpenClick();
    w.BuOpenClick();
    const QString saved = f.dir.filePath("new.ico");
    f.s.dialogs->answer = saved;
    w.BuSaveClick();
    f.s.dialogs->answer = std::nullopt;
    w.BuOpenClick();
    // The first two Opens start at the stored path, since the first was cancelled. The third
    // starts at the icon the second one opened, and the last at the file just saved. Opening
    // through the dialog proposes no name for Save, hence the empty text after "save ".
    EXPECT_EQ(f.s.dialogs->shownWith,
              QStringList({"open /pictures/stored.ico", "open /pictures/stored.ico", "open " + icon,
                           "save " + QString(), "open " + saved}));
    // What is stored at close stays the file last chosen in the Open dialog.
    EXPECT_EQ(w.dialogs().openFileName(), icon);
}

} // namespace
