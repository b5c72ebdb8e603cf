// What the handlers do to the picture, the previews, the history and the files.
#include "formats/ico_writer.h"
#include "grid/geometry.h"
#include "surface/editor_error.h"
#include "tools/shift_state.h"
#include "url_recorder.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "window_test_support.h"

#include "desktop/identity.h"

#include "test_settings.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace surface;
using app_test::cellOf;
using app_test::fileBytes;
using app_test::penClick;
using app_test::ScriptedWindow;
using tools::MouseButton;

namespace {

using app_test::storePath;

// Three buttons times three sets of modifier keys give nine runs. A press paints and takes its
// snapshot whatever the button or modifier, unlike a move, which the next test shows to be strict.
TEST(Pen, EveryPressSnapshotsAndPaints) {
    for (MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        for (int shift : {0, int(tools::ssShift), int(tools::ssCtrl | tools::ssAlt)}) {
            // The window is new for each run, because the checks need a history and a preview that
            // are still empty before the press.
            ScriptedWindow s;
            s.w.ShapeMouseDown(10); // red
            // A cell is 8 pixels wide and high, so the point (0, 255) lies in column 0 / 8 = 0 and
            // row 255 / 8 = 31, the bottom left corner. A press on the outer line at 0 does paint.
            s.w.Image1MouseDown(b, shift, 0, 255);
            EXPECT_EQ(cellOf(s.w, 0, 31), clRed);
            EXPECT_FALSE(s.w.ImUndo1->raster().isEmpty());
            EXPECT_TRUE(s.w.ImPre->raster().isEmpty()) << "the refresh waits for the release";
            s.w.Image1MouseUp(b, shift, 0, 255);
            EXPECT_EQ(s.w.ImPre->raster().pixel(0, 31), clRed);
        }
    }
}

TEST(Pen, MovesPaintOnlyWithTheLeftButtonAloneInsideTheGrid) {
    // The flag is the value of OpenDialogTag before the move, and flagAfter the value expected
    // after it. The point is in pixels of the 256 × 256 raster.
    struct Case {
        const char* name;
        int shift, x, y, tool, flag;
        bool paints;
        int flagAfter;
    };
    // A move paints when the shift state is exactly ssLeft, both coordinates are from 1 to 255,
    // the tool is 1 and the flag is 0. A move inside the grid clears a set flag and paints
    // nothing, with or without a button. A move at x = 0 leaves the flag alone, so it is still
    // there for the next move inside.
    const Case cases[] = {
        {"left drag", tools::ssLeft, 20, 30, 1, 0, true, 0},
        {"left edge line", tools::ssLeft, 0, 30, 1, 0, false, 0},
        {"top edge line", tools::ssLeft, 20, 0, 1, 0, false, 0},
        {"outside right", tools::ssLeft, 256, 30, 1, 0, false, 0},
        {"outside below", tools::ssLeft, 20, 300, 1, 0, false, 0},
        {"negative", tools::ssLeft, -5, 30, 1, 0, false, 0},
        {"last pixel", tools::ssLeft, 255, 255, 1, 0, true, 0},
        {"with shift", tools::ssLeft | tools::ssShift, 20, 30, 1, 0, false, 0},
        {"with ctrl", tools::ssLeft | tools::ssCtrl, 20, 30, 1, 0, false, 0},
        {"with alt", tools::ssLeft | tools::ssAlt, 20, 30, 1, 0, false, 0},
        {"right", tools::ssRight, 20, 30, 1, 0, false, 0},
        {"left and right", tools::ssLeft | tools::ssRight, 20, 30, 1, 0, false, 0},
        {"hover", 0, 20, 30, 1, 0, false, 0},
        {"other tool", tools::ssLeft, 20, 30, 3, 0, false, 0},
        {"swallowed after load", tools::ssLeft, 20, 30, 1, 1, false, 0},
        {"hover clears the flag", 0, 20, 30, 1, 1, false, 0},
        {"outside keeps the flag", tools::ssLeft, 0, 30, 1, 1, false, 1},
    };
    for (const Case& c : cases) {
        ScriptedWindow s;
        s.w.ShapeMouseDown(13); // blue
        s.w.Tool = c.tool;
        // Set by hand, this is the state an Open leaves behind. The first move on the grid after
        // it is swallowed, so a drag left over from the file dialog draws nothing.
        s.w.OpenDialogTag = c.flag;
        s.w.Image1MouseMove(c.shift, c.x, c.y);
        // Points off the raster are moved to the nearest cell so that there is one to look at: x =
        // 256 becomes 255 / 8 = 31 and x = -5 becomes 0. The usual point (20, 30) is cell (2, 3).
        const int col = std::clamp(c.x, 0, 255) / 8, row = std::clamp(c.y, 0, 255) / 8;
        EXPECT_EQ(cellOf(s.w, col, row) == clBlue, c.paints) << c.name;
        EXPECT_EQ(s.w.OpenDialogTag, c.flagAfter) << c.name;
        // The snapshot belongs to the press, which is why a whole stroke is one step to undo. A
        // move that took one as well would split the stroke.
        EXPECT_TRUE(s.w.ImUndo1->raster().isEmpty()) << "moves take no snapshot: " << c.name;
    }
}

// However far the pointer jumps between two reported positions, the stroke leaves no cell out.
TEST(Pen, RealEventsPaintTheCellsOfTheLineBetweenReportedPositions) {
    ScriptedWindow s;
    s.w.show();
    s.w.ShapeMouseDown(11); // lime
    QWindow* win = s.w.windowHandle();
    const QPoint origin = s.w.Image1->geometry().topLeft();
    // Events sent to the window use its coordinates, so the place of the image is added. The point
    // (12, 12) of the image is cell (1, 1).
    QTest::mousePress(win, Qt::LeftButton, {}, origin + QPoint(12, 12));
    // The move names no changed button but the left one as held, as in a drag. It jumps from x =
    // 12 to x = 100 in one go, from column 1 to column 100 / 8 = 12.
    QMouseEvent move(QEvent::MouseMove, QPointF(origin + QPoint(100, 12)),
                     QPointF(s.w.mapToGlobal(origin + QPoint(100, 12))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win, &move);
    QTest::mouseRelease(win, Qt::LeftButton, {}, origin + QPoint(100, 12));
    for (int c = 0; c < 32; ++c) {
        // The events touch just columns 1 and 12, so columns 2 to 11 can only come from the line
        // drawn between the two positions. The rows above and below show that the line is one cell
        // thick.
        EXPECT_EQ(cellOf(s.w, c, 1), c >= 1 && c <= 12 ? clLime : clWhite) << c;
        EXPECT_EQ(cellOf(s.w, c, 0), clWhite) << c;
        EXPECT_EQ(cellOf(s.w, c, 2), clWhite) << c;
    }
    EXPECT_EQ(s.w.ImPre->raster().pixel(12, 1), clLime);
}

// A stroke that leaves the grid, or goes on without the left button, draws nothing along the way
// and starts anew where it comes back.
TEST(Pen, AStrokeOffTheGridStartsAnewWhereItComesBack) {
    struct Case {
        const char* name;
        int shift, x, y; // the move between
    };
    // The third move stays inside the grid, at column 60 / 8 = 7, but reports no held button. It
    // breaks the stroke just as leaving the raster does.
    const Case cases[] = {{"off the raster", tools::ssLeft, 300, 12},
                          {"on the outer line", tools::ssLeft, 0, 12},
                          {"without the left button", 0, 60, 12}};
    for (const Case& c : cases) {
        ScriptedWindow s;
        s.w.ShapeMouseDown(11); // lime
        s.w.Image1MouseDown(tools::MouseButton::Left, tools::ssLeft, 12, 12);
        s.w.Image1MouseMove(c.shift, c.x, c.y);
        // The pointer comes back at column 84 / 8 = 10. If the stroke still remembered column 1,
        // this move would fill columns 2 to 9 too.
        s.w.Image1MouseMove(tools::ssLeft, 84, 12);
        s.w.Image1MouseUp(tools::MouseButton::Left, 0, 84, 12);
        for (int col = 0; col < 32; ++col)
            EXPECT_EQ(cellOf(s.w, col, 1) == clLime, col == 1 || col == 10) << c.name << " " << col;
    }
}

TEST(Tools, ButtonsSetTheirCodesTheOverlayAndTheIndicator) {
    ScriptedWindow s;
    // The handlers and buttons are pointers to members, so one loop can click each button and
    // compare its own glyph with the indicator.
    struct Case {
        void (window::TZumbel::*click)();
        widgets::TSpeedButton* window::TZumbel::*button;
        int code;
    };
    // The pen comes last, so its row also checks the way back from another tool, when the overlay
    // has to disappear again. The codes are fixed numbers and do not follow the order of the rows.
    const Case cases[] = {
        {&window::TZumbel::BuLineClick, &window::TZumbel::BuLine, 3},
        {&window::TZumbel::BuRectClick, &window::TZumbel::BuRect, 2},
        {&window::TZumbel::BuBoxClick, &window::TZumbel::BuBox, 4},
        {&window::TZumbel::BuOvalClick, &window::TZumbel::BuOval, 5},
        {&window::TZumbel::BuOval2Click, &window::TZumbel::BuOval2, 6},
        {&window::TZumbel::BuFillClick, &window::TZumbel::BuFill, 7},
        {&window::TZumbel::BuDrawClick, &window::TZumbel::BuDraw, 1},
    };
    // Taken before the clicks and compared at the end: choosing a tool must not touch the picture.
    const QImage grid = s.w.Image1->raster().image();
    for (const Case& c : cases) {
        (s.w.*c.click)();
        EXPECT_EQ(s.w.Tool, c.code);
        // The overlay lies on the grid for shapes and fill, which get their mouse events through
        // it. The pen, code 1, works on the image below, so there it is hidden.
        EXPECT_EQ(s.w.ImOvr->isHidden(), c.code == 1);
        const QImage shown = s.w.ImTool->raster().image();
        const QImage glyph = (s.w.*c.button)->glyph();
        // Images of different formats do not compare as equal pixel by pixel, so the glyph is
        // converted to the format of the indicator. Equality also needs the same size, so the
        // glyph has to be 28 × 28.
        EXPECT_EQ(shown.copy(0, 0, 28, 28), glyph.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_EQ(s.w.Image1->raster().image(), grid);
}

TEST(Shapes, AGestureOnTheOverlayCommitsCellsAndRefreshes) {
    ScriptedWindow s;
    int paused = 0;
    // The pause of the gesture goes through this hook. Adding up the milliseconds lets the test
    // check their sum without waiting.
    s.w.sleep = [&](int ms) { paused += ms; };
    s.w.ShapeMouseDown(6); // purple
    s.w.BuBoxClick();
    // The drag runs from cell (20 / 8, 28 / 8) = (2, 3) to cell (44 / 8, 52 / 8) = (5, 6). The box
    // includes both corners and is filled, so 4 × 4 = 16 cells turn purple.
    s.w.ImOvrMouseDown(MouseButton::Left, tools::ssLeft, 20, 28);
    s.w.ImOvrMouseMove(tools::ssLeft, 44, 52);
    EXPECT_TRUE(s.w.ImPre->raster().isEmpty());
    s.w.ImOvrMouseUp(MouseButton::Left, 0, 44, 52);
    EXPECT_EQ(paused, 100);
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
            ASSERT_EQ(cellOf(s.w, c, r) == clPurple, c >= 2 && c <= 5 && r >= 3 && r <= 6);
    EXPECT_EQ(s.w.ImPre->raster().pixel(5, 6), clPurple);
    EXPECT_FALSE(s.w.ImUndo1->raster().isEmpty());

    // A fill with the right button: all the white ground.
    s.w.ShapeMouseDown(12); // yellow
    s.w.BuFillClick();
    // The point (200, 200) is cell (25, 25), on the white ground outside the box. The fill spreads
    // from there to the corner (0, 0) and stops at the purple cells.
    s.w.ImOvrMouseDown(MouseButton::Right, tools::ssRight, 200, 200);
    EXPECT_EQ(s.w.ImPre->raster().pixel(31, 31), clWhite) << "previews follow at the release";
    s.w.ImOvrMouseUp(MouseButton::Right, 0, 200, 200);
    EXPECT_EQ(cellOf(s.w, 0, 0), clYellow);
    EXPECT_EQ(cellOf(s.w, 3, 4), clPurple);
    EXPECT_EQ(s.w.ImPre->raster().pixel(31, 31), clYellow);
}

TEST(Colours, SwatchesSetTheCurrentColourWithAnyButton) {
    ScriptedWindow s;
    for (int i = 1; i <= 16; ++i) {
        s.w.ShapeMouseDown(i);
        EXPECT_EQ(s.w.Image1->raster().brushColor(), s.w.swatch(i)->brushColor()) << i;
        EXPECT_EQ(s.w.SaLMB->brushColor(), s.w.swatch(i)->brushColor()) << i;
    }
    // Picking a current colour is not yet a change: the transparent colour, the preview's
    // background, the history and the previews stay as they were.
    EXPECT_EQ(s.w.TransColor, clWhite);
    EXPECT_EQ(s.w.Panel1->color(), clBlack);
    EXPECT_TRUE(s.w.ImUndo1->raster().isEmpty());
    EXPECT_TRUE(s.w.ImPre->raster().isEmpty());
}

TEST(Colours, TransparentColourRefreshesTheMaskAtOnce) {
    ScriptedWindow s;
    s.w.ShapeMouseDown(10); // red
    penClick(s.w, 3, 3);
    // In the mask white stands for transparent and black for opaque. With white as the transparent
    // colour the red cell is black and the ground white; once red is chosen the two change places.
    EXPECT_EQ(s.w.ImAnd->raster().pixel(3, 3), clBlack);
    EXPECT_EQ(s.w.ImAnd->raster().pixel(0, 0), clWhite);
    s.w.STransparentMouseDown();
    EXPECT_EQ(s.w.TransColor, clRed);
    EXPECT_EQ(s.w.STransparent->brushColor(), clRed);
    // No press or release on the grid comes between, so the refresh has to come from the click on
    // the transparent swatch itself.
    EXPECT_EQ(s.w.ImAnd->raster().pixel(3, 3), clWhite);
    EXPECT_EQ(s.w.ImAnd->raster().pixel(0, 0), clBlack);
    EXPECT_TRUE(s.w.ImIcon->icon().transparentAt(3, 3));
    EXPECT_EQ(s.w.Image1->raster().brushColor(), clRed) << "the current colour stays";
}

TEST(Colours, PreviewClicksTakeTheCurrentColour) {
    ScriptedWindow s;
    s.w.ShapeMouseDown(7); // teal
    // The panel and the preview image lead to the same result: a click on either gives the panel
    // the current colour.
    s.w.Panel1Click();
    EXPECT_EQ(s.w.Panel1->color(), clTeal);
    s.w.ShapeMouseDown(4); // olive
    s.w.ImPreClick();
    EXPECT_EQ(s.w.Panel1->color(), clOlive);
}

TEST(Undo, BeforeAnyPressKeepsThePictureAndShowsABlackThumbnail) {
    ScriptedWindow s;
    const QImage before = s.w.Image1->raster().image();
    s.w.BuUndoClick();
    EXPECT_EQ(s.w.Image1->raster().image(), before);
    // The thumbnail takes up the top left 32 × 32 pixels of its image. With no snapshot it is
    // black up to (31, 31), while the neighbours at column 32 and row 32 stay white.
    EXPECT_EQ(s.w.ImUndoTo->raster().pixel(31, 31), clBlack);
    EXPECT_EQ(s.w.ImUndoTo->raster().pixel(32, 31), clWhite);
    EXPECT_EQ(s.w.ImUndoTo->raster().pixel(31, 32), clWhite);
    EXPECT_EQ(s.w.ImPre->raster().pixel(0, 0), clWhite) << "refreshed";
}

TEST(Undo, StrokesNewAndUndoThroughTheWindow) {
    ScriptedWindow s;
    s.w.ShapeMouseDown(10);
    penClick(s.w, 1, 1);
    EXPECT_EQ(s.w.ImUndoTo->raster().pixel(1, 1), clWhite) << "shows the picture before";
    // Red becomes the transparent colour before New, so the empty white picture is opaque
    // afterwards and its mask is black.
    s.w.STransparentMouseDown();
    s.w.BuNewClick();
    EXPECT_EQ(cellOf(s.w, 1, 1), clWhite);
    EXPECT_EQ(s.w.SaLMB->brushColor(), clRed) << "New keeps the current colour";
    EXPECT_EQ(s.w.ImAnd->raster().pixel(5, 5), clBlack) << "white is opaque now";
    // New is a step in the history like a stroke, so one Undo brings back the red cell. The mask
    // is worked out again with red still transparent, which makes that cell white in it.
    s.w.BuUndoClick();
    EXPECT_EQ(cellOf(s.w, 1, 1), clRed);
    EXPECT_EQ(s.w.TransColor, clRed) << "undo keeps the transparent colour";
    EXPECT_EQ(s.w.ImAnd->raster().pixel(1, 1), clWhite);
}

TEST(Scroll, ShiftsRefreshesAndKeepsTheCurrentColour) {
    ScriptedWindow s;
    s.w.ShapeMouseDown(3); // green
    penClick(s.w, 31, 5);
    // Another colour is picked after the stroke, so a scroll that left a different colour in the
    // brush would show in the last two checks.
    s.w.ShapeMouseDown(9); // silver
    // Cells pushed out on one side come in on the other: column 31 moves to column 0. The later
    // step to the left takes it back, and the steps down and up cancel out.
    s.w.ButtonRoRightClick();
    EXPECT_EQ(cellOf(s.w, 0, 5), clGreen);
    EXPECT_EQ(s.w.ImPre->raster().pixel(0, 5), clGreen);
    s.w.ButtonRoDownClick();
    s.w.ButtonRoUpClick();
    s.w.ButtonRoLeftClick();
    EXPECT_EQ(cellOf(s.w, 31, 5), clGreen);
    EXPECT_EQ(s.w.SaLMB->brushColor(), clSilver);
    EXPECT_EQ(s.w.Image1->raster().brushColor(), clSilver);
}

TEST(Save, WritesTheRefreshedIconAndFailuresKeepTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pic.ico");
    // The file already has contents, so a failed or cancelled save that emptied or replaced it
    // would be noticed.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();

    ScriptedWindow s;
    app_test::ReportRecorder recorder(s);
    s.dialogs->answer = path;
    // A new window has had no refresh yet, so there is no icon to write. The error passes through
    // dispatch, which turns it into a report; the plain calls below expect no error.
    s.w.dispatch([&] { s.w.BuSaveClick(); });
    EXPECT_EQ(recorder.reports, QStringList{"Icon Editor | Icon image is not valid."});
    EXPECT_EQ(fileBytes(path), QByteArray("previous"));

    s.dialogs->answer = std::nullopt; // cancelled: nothing written
    s.w.ShapeMouseDown(5);
    // The release at the end of the click refreshes the previews and with them the icon. From here
    // on there is something valid to save.
    penClick(s.w, 0, 0);
    s.w.BuSaveClick();
    EXPECT_EQ(fileBytes(path), QByteArray("previous"));

    s.dialogs->answer = path;
    s.w.BuSaveClick();
    const QByteArray saved = fileBytes(path);
    ASSERT_EQ(saved.size(), 766);
    EXPECT_EQ(saved, formats::encodeIco(s.w.ImIcon->icon()));
    s.w.BuSaveClick();
    EXPECT_EQ(fileBytes(path), saved) << "saving twice gives the same file";
    EXPECT_EQ(s.w.dialogs().saveFileName(), path);

    s.dialogs->answer = dir.filePath("no/such/folder/x.ico");
    s.w.dispatch([&] { s.w.BuSaveClick(); });
    // The recorder still holds the report of the first failed save, so the newest one is taken.
    EXPECT_EQ(recorder.reports.last(),
              "Icon Editor | Cannot create file " + dir.filePath("no/such/folder/x.ico") + ".");
}

// The order of the members matters: the question needs the window to exist, and members go in
// reverse order, so the folder outlives the window and its files stay until the end.
struct OpenFixture {
    QTemporaryDir dir;
    ScriptedWindow s;
    // Open over changes not yet saved asks first; these tests let them go.
    app_test::ScriptedQuestion discard{s, desktop::SaveChangesAnswer::Discard};

    // A saved icon with a red cell at (2, 2) and everything else white (transparent).
    QString savedIcon() {
        // The icon is drawn in a window of its own, so the fixture's window keeps its picture,
        // history and file names.
        ScriptedWindow other;
        other.w.ShapeMouseDown(10);
        penClick(other.w, 2, 2);
        other.dialogs->answer = dir.filePath("saved.ico");
        other.w.BuSaveClick();
        return *other.dialogs->answer;
    }
    // The file is closed when the function returns, so its bytes are written before the caller
    // uses the name. A folder in the name has to exist already.
    QString file(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
};

TEST(Open, LoadsIntoTheCellsSelectsThePenAndBlack) {
    OpenFixture f;
    const QString path = f.savedIcon();
    window::TZumbel& w = f.s.w;
    // Colour, tool and transparent colour are set away from their defaults first. Otherwise the
    // checks for the pen and for black could pass without Open having done anything.
    w.ShapeMouseDown(13);
    w.BuFillClick();
    w.ShapeMouseDown(12);
    w.STransparentMouseDown(); // yellow: the icon's transparent cells come back yellow
    penClick(w, 9, 9);         // with the fill tool the pen does not paint
    const QImage snapshot = w.ImUndo1->raster().image();
    f.s.dialogs->answer = path;
    w.BuOpenClick();
    EXPECT_EQ(cellOf(w, 2, 2), clRed);
    EXPECT_EQ(cellOf(w, 0, 0), clYellow);
    EXPECT_EQ(w.Tool, 1);
    EXPECT_TRUE(w.ImOvr->isHidden());
    EXPECT_EQ(w.SaLMB->brushColor(), clBlack);
    EXPECT_EQ(w.Image1->raster().brushColor(), clBlack);
    // The flag makes the next move on the grid draw nothing.
    EXPECT_EQ(w.OpenDialogTag, 1);
    EXPECT_EQ(w.ImUndo1->raster().image(), snapshot) << "opening takes no snapshot";
    EXPECT_TRUE(w.ImIcon->icon().transparentAt(0, 0));
    EXPECT_EQ(w.dialogs().openFileName(), path);
}

TEST(Open, AFailedOpenLeavesEverythingAsItWas) {
    OpenFixture f;
    window::TZumbel& w = f.s.w;
    // A red cell, the line tool and maroon as current colour form a state that would show an Open
    // that went halfway before it failed.
    w.ShapeMouseDown(10);
    penClick(w, 4, 4);
    w.ShapeMouseDown(2);
    w.BuLineClick();
    const QImage picture = w.Image1->raster().image();
    const QStringList bad = {
        f.dir.filePath("missing.ico"),
        f.file("empty.ico", {}),
        f.file("cursor.ico", QByteArray("\0\0\2\0\1\0", 6)),
        f.file("random.bmp", QByteArray(300, '\x5a')),
        f.dir.filePath("folder.ico"),
    };
    // The list above holds just the name. The folder has to be there before the loop, so that
    // opening it fails as a folder and not as a missing file.
    QDir(f.dir.path()).mkdir("folder.ico");
    for (const QString& path : bad) {
        // The recorder is made anew for each file, so a size of one means exactly one report for
        // this file.
        app_test::ReportRecorder recorder(f.s);
        f.s.dialogs->answer = path;
        EXPECT_FALSE(w.dispatch([&] { w.BuOpenClick(); })) << path.toStdString();
        EXPECT_EQ(recorder.reports.size(), 1);
        EXPECT_EQ(w.Image1->raster().image(), picture) << path.toStdString();
        EXPECT_EQ(w.Tool, 3);
        EXPECT_EQ(w.SaLMB->brushColor(), clMaroon);
        // A failed Open must not set the flag, or the next stroke would lose its first move.
        EXPECT_EQ(w.OpenDialogTag, 0);
    }
}

TEST(Open, CancelledRefreshesAndAFileNothingReadsKeepsThePicture) {
    OpenFixture f;
    window::TZumbel& w = f.s.w;
    // The scripted dialog has no answer yet, which counts as cancelled. The previews and the icon
    // are made all the same, though the picture did not change.
    w.BuOpenClick(); // cancelled
    EXPECT_EQ(w.ImPre->raster().pixel(0, 0), clWhite);
    EXPECT_FALSE(w.ImIcon->icon().isNull());
    EXPECT_EQ(w.OpenDialogTag, 0);

    w.ShapeMouseDown(10);
    penClick(w, 1, 1);
    const QImage picture = w.Image1->raster().image();
    const QString notes = f.file("notes.txt", "hello");
    f.s.dialogs->answer = notes;
    app_test::ReportRecorder recorder(f.s);
    EXPECT_FALSE(w.dispatch([&] { w.BuOpenClick(); }));
    ASSERT_EQ(recorder.reports.size(), 1);
    // Only the start of the message is compared, up to the file's name; what follows is left open.
    EXPECT_TRUE(recorder.reports[0].startsWith("Icon Editor | Cannot read file " + notes))
        << recorder.reports[0].toStdString();
    EXPECT_EQ(w.Image1->raster().image(), picture) << "the drawing stays";
    EXPECT_EQ(cellOf(w, 1, 1), clRed);
    EXPECT_EQ(w.OpenDialogTag, 0);
    EXPECT_TRUE(w.hasUnsavedChanges()) << "and is still the one to save";
}

TEST(StartupFile, OpensAnIconNamedAfterTheProgram) {
    OpenFixture f;
    const QString path = f.savedIcon();
    // The first argument is the program's name. The path comes in quotation marks, which have to
    // be removed before the file is opened and its name kept for saving.
    app_test::ScriptedWindow s({"iconedit", "\"" + path + "\""});
    window::TZumbel& w = s.w;
    EXPECT_EQ(cellOf(w, 2, 2), clRed);
    EXPECT_EQ(cellOf(w, 0, 0), clWhite);
    EXPECT_EQ(w.OpenDialogTag, 1);
    EXPECT_EQ(w.ImPre->raster().pixel(2, 2), clRed);
    EXPECT_EQ(w.dialogs().saveFileName(), path);
    EXPECT_EQ(w.dialogs().openFileName(), QString()) << "not opened through the dialog";
}

// A file named relative to the folder the program was started in is saved there, not to a
// namesake in the folder the dialog happens to show.
TEST(StartupFile, ARelativeNameIsSavedInTheFolderItWasNamedIn) {
    OpenFixture f;
    ASSERT_TRUE(QDir(f.dir.path()).mkdir("work"));
    const QString icon = f.savedIcon();
    ASSERT_TRUE(QFile::rename(icon, f.dir.filePath("work/fam2.ico")));
    f.file("work/pic.bmp", app_test::fileBytes(ICON_FIXTURES_DIR "/bmp_24bit.bmp"));
    // The current folder belongs to the whole process, so it is kept here and put back at the end.
    // It has to be changed before the windows are made, because they open their file while
    // starting.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(f.dir.path()));
    struct Case {
        const char* named;
        const char* savedAs;
        int red; // the red cell (red, red) of what it holds, opened
    };
    // The icon keeps its own name for saving, while the bitmap gets the ending .ico in the same
    // folder. The saved icon has its red cell at (2, 2), the bitmap one at (0, 0).
    const Case cases[] = {{"work/fam2.ico", "work/fam2.ico", 2},
                          {"work/pic.bmp", "work/pic.ico", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        app_test::ScriptedWindow s({"iconedit", QString::fromLatin1(c.named)});
        EXPECT_EQ(cellOf(s.w, c.red, c.red), clRed);
        // The expected name is absolute, so a later change of folder cannot send the save
        // elsewhere.
        EXPECT_EQ(s.w.dialogs().saveFileName(), f.dir.filePath(c.savedAs));
    }
    QDir::setCurrent(before);
}

TEST(StartupFile, OtherFilesOpenAsOpenOpensThemAndAMissingIconIsReported) {
    OpenFixture f;
    const QString bmp = f.file("pic.bmp", app_test::fileBytes(ICON_FIXTURES_DIR "/bmp_24bit.bmp"));
    app_test::ScriptedWindow s({"iconedit", bmp});
    window::TZumbel& w = s.w;
    // Saving proposes an icon beside the picture, never the picture itself.
    EXPECT_EQ(w.dialogs().saveFileName(), f.dir.filePath("pic.ico"));
    EXPECT_EQ(cellOf(w, 0, 0), clRed);
    EXPECT_EQ(cellOf(w, 31, 31), clWhite);
    EXPECT_EQ(w.OpenDialogTag, 1);
    EXPECT_EQ(w.ImPre->raster().pixel(0, 0), clRed);
    EXPECT_FALSE(w.hasUnsavedChanges());

    // The failed start-up file is reported, and the stored settings are still read, so the
    // next close does not overwrite them with defaults.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit");
    store.setValue("formtop", 21);
    store.setValue("formleft", 12);
    store.setValue("InitialDir", "/pictures/kept.ico");
    store.sync();
    // The report comes while the window is being made. The recorder therefore exists first and is
    // handed in; one attached afterwards would miss it.
    app_test::ReportRecorder recorder;
    const QString missing = f.dir.filePath("gone.ICO");
    app_test::ScriptedWindow started(recorder, {"iconedit", missing});
    window::TZumbel& m = started.w;
    EXPECT_EQ(recorder.reports, QStringList{"Icon Editor | Cannot open file " + missing + "."});
    // The name is kept for saving although nothing could be opened. Its ending .ICO counts as an
    // icon's in capitals too, so it is not replaced.
    EXPECT_EQ(m.dialogs().saveFileName(), missing);
    EXPECT_EQ(cellOf(m, 0, 0), clWhite);
    EXPECT_EQ(m.pos(), QPoint(12, 21));
    EXPECT_EQ(m.dialogs().openInitialDir(), "/pictures/kept.ico");
    // Without this the next window to read the store would start at this place and with this
    // folder.
    store.clear();
}

} // namespace

namespace {

// A file nobody may change, the administrator included, while this lives.
class ImmutableFile {
  public:
    // The result is kept because setting the attribute may fail. A caller has to ask ok() before
    // relying on the lock.
    explicit ImmutableFile(const QString& path) : path_(path) { ok_ = set(true); }
    ~ImmutableFile() { release(); }
    bool ok() const { return ok_; }
    // This may be called early and again by the destructor: after the first call ok_ is false and
    // the second does nothing. While the attribute is set the file can be neither written nor
    // removed.
    void release() {
        if (ok_)
            set(false);
        ok_ = false;
    }

  private:
    // Returns false if the file cannot be opened, its file system does not support these flags, or
    // the process lacks the right to change them.
    bool set(bool on) {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Just the one bit is changed, and the flags read before are written back with it, so
            // the file's other attributes survive.
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QString path_;
    bool ok_ = false;
};

TEST(Settings, StartPlacesTheWindowAndTheOpenDialog) {
    QFile::remove(storePath());
    {
        // The block ends the life of this object, which writes the values out before the window
        // reads them.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit");
        store.setValue("formtop", 77);
        store.setValue("formleft", 55);
        store.setValue("InitialDir", "/pictures/last.ico");
    }
    ScriptedWindow s;
    // The left edge comes first in a point, the top edge second, so 55 and 77 appear here in the
    // opposite order to the store's lines above.
    EXPECT_EQ(s.w.pos(), QPoint(55, 77));
    EXPECT_EQ(s.w.dialogs().openInitialDir(), "/pictures/last.ico");
    EXPECT_EQ(s.w.dialogs().openFileName(), QString());
    QFile::remove(storePath());
}

TEST(Settings, CloseWritesAndAFailedWriteIsReportedOnce) {
    QFile::remove(storePath());
    OpenFixture f;
    window::TZumbel& w = f.s.w;
    w.show();
    // A file that opens: the one last opened is what the store keeps.
    f.s.dialogs->answer = f.file("a.bmp", app_test::fileBytes(ICON_FIXTURES_DIR "/bmp_24bit.bmp"));
    w.BuOpenClick();
    w.move(40, 60);

    // A store that can be read but not written, even by the administrator.
    ImmutableFile locked(storePath());
    // Where the attribute cannot be set the write would succeed and no report would come, so the
    // test is skipped and not failed.
    if (!locked.ok())
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    app_test::ReportRecorder recorder(f.s);
    // The window closes all the same: otherwise the editor could not be quit at all.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(recorder.reports, QStringList{"Icon Editor | Failed to set data for 'InitialDir'"});

    // The lock has to go before the second close, which is expected to write. The window is shown
    // again because the first close hid it.
    locked.release();
    w.show();
    EXPECT_TRUE(w.close());
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quobi", "IconEdit");
    EXPECT_EQ(store.value("InitialDir").toString(), *f.s.dialogs->answer);
    // The stored place is compared with where the window is, not with 40 and 60, since the
    // platform may put it elsewhere.
    EXPECT_EQ(store.value("formtop").toInt(), w.pos().y());
    EXPECT_EQ(store.value("formleft").toInt(), w.pos().x());
    QFile::remove(storePath());
}

} // namespace

namespace {

TEST(Shortcuts, TheUsualKeysRunTheCommandButtons) {
    ScriptedWindow s;
    app_test::ScriptedQuestion discard(s, desktop::SaveChangesAnswer::Discard);
    s.w.show();
    // The keys are sent to the native window, so the test waits until that is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.w));
    s.w.activateWindow();
    QWindow* win = s.w.windowHandle();
    s.w.ShapeMouseDown(10);
    penClick(s.w, 5, 5);
    QTest::keyClick(win, Qt::Key_N, Qt::ControlModifier); // New
    EXPECT_EQ(cellOf(s.w, 5, 5), clWhite);
    QTest::keyClick(win, Qt::Key_Z, Qt::ControlModifier); // Undo
    EXPECT_EQ(cellOf(s.w, 5, 5), clRed);
    QTest::keyClick(win, Qt::Key_O, Qt::ControlModifier); // Open, answered "cancel"
    QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier); // Save, answered "cancel"
    // Both dialogs came up once and in this order. Open got past the question about the red cell
    // because it was answered with Discard.
    EXPECT_EQ(s.dialogs->shownWith, QStringList({"open ", "save "}));
}

TEST(Link, TheBarOpensTheMakersAddress) {
    ScriptedWindow s;
    UrlRecorder recorder;
    // Both schemes go to the recorder, so no browser starts and the test does not depend on which
    // of them the address uses.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QDesktopServices::setUrlHandler("http", &recorder, "open");
    s.w.Panel3Click();
    // The handlers are removed before the first ASSERT, which may leave the test early. The
    // recorder is a local object and must not stay registered after it is gone.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.front(), QUrl(desktop::makerAddress()));
    // The caption shows the address without its last character. This check makes sure that the
    // character dropped is the slash.
    EXPECT_TRUE(desktop::makerAddress().endsWith('/'));
    EXPECT_TRUE(s.w.Panel3->caption().contains("Icon Editor V1.5         " +
                                               desktop::makerAddress().chopped(1)));
}

} // namespace
