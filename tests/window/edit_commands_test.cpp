// Redo, copy and paste, and the keys while a button is held on the grid.
#include "formats/ico_writer.h"
#include "grid/geometry.h"
#include "tools/shift_state.h"
#include "widgets/image_view.h"
#include "widgets/shape.h"
#include "window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <string_view>

using namespace surface;
using app_test::cellOf;
using app_test::penClick;
using app_test::savedBytes;
using app_test::ScriptedWindow;
using tools::MouseButton;

namespace {

// The first five cells of the top row: '.' white, 'r' red, 'l' lime, 'b' blue, 'y' yellow.
QString topRow(const window::TZumbel& w) {
    QString row;
    for (int c = 0; c < 5; ++c) {
        switch (cellOf(w, c, 0)) {
        case clWhite:
            row += u'.';
            break;
        case clRed:
            row += u'r';
            break;
        case clLime:
            row += u'l';
            break;
        case clBlue:
            row += u'b';
            break;
        case clYellow:
            row += u'y';
            break;
        default:
            row += u'?';
        }
    }
    return row;
}

// Runs steps: 1, 2, 3 stroke red, lime, blue into cells 0, 1, 2; U Undo; R Redo; N New;
// O opens an icon with a yellow cell 4 (the rest transparent, so white); S scrolls right and
// back; C changes the transparent colour to white again (no change of the picture).
void run(ScriptedWindow& s, const QString& steps, const QString& icon) {
    for (QChar step : steps) {
        switch (step.unicode()) {
        case u'1':
        case u'2':
        case u'3': {
            const int n = step.unicode() - u'1';
            s.w.ShapeMouseDown(n == 0 ? 10 : n == 1 ? 11 : 13);
            penClick(s.w, n, 0);
            break;
        }
        case u'U':
            s.w.BuUndoClick();
            break;
        case u'R':
            s.w.redo();
            break;
        case u'N':
            s.w.BuNewClick();
            break;
        case u'O':
            s.dialogs->answer = icon;
            s.w.BuOpenClick();
            break;
        case u'S':
            s.w.ButtonRoRightClick();
            s.w.ButtonRoLeftClick();
            break;
        case u'C':
            s.w.ShapeMouseDown(16);
            s.w.STransparentMouseDown();
            break;
        }
    }
}

QString yellowIcon(const QTemporaryDir& dir) {
    return app_test::iconWithOneCell(dir.filePath("yellow.ico"), 12, 4, 0);
}

TEST(Redo, BringsBackWhatUndoTookBack) {
    struct Case {
        const char* steps;
        const char* row;
    };
    const Case cases[] = {
        {"123", "rlb.."},        {"123UUU", "....."},     {"123UUURR", "rl..."},
        {"123UUURRR", "rlb.."},  {"123UUURRRR", "rlb.."}, // nothing more to redo
        {"123UUURRU", "r...."},                           // Undo after Redo steps back again
        {"123UUURRUU", "....."},                          //
        {"R", "....."},                                   // nothing to redo
        {"1R", "r...."},                                  //
        {"12U3R", "r.b.."},     // a new stroke clears what could be redone
        {"12UUUUURR", "rl..."}, // Undos past the history add nothing to redo
        {"1NU", "r...."},       //
        {"1NUR", "....."},      // New is redone
        {"12UOR", "....y"},     // an Open clears what could be redone
        {"1OU", "....."},       // Undo after Open restores the snapshot of the last press
        {"1OUR", "....y"},      // and Redo brings the opened picture back
        {"12USR", "r...."},     // a scroll clears what could be redone
        {"12UCR", "rl..."},     // the transparent colour is no change of the picture
        {"12UN1R", "r...."},    // nor is anything after New
    };
    QTemporaryDir dir;
    const QString icon = yellowIcon(dir);
    for (const Case& c : cases) {
        ScriptedWindow s;
        app_test::ScriptedQuestion discard(s, desktop::SaveChangesAnswer::Discard);
        run(s, QString::fromLatin1(c.steps), icon);
        EXPECT_EQ(topRow(s.w), QString::fromLatin1(c.row)) << c.steps;
        // The refresh follows the picture; with nothing to redo, not even that happens.
        if (std::string_view(c.steps) == "R")
            EXPECT_TRUE(s.w.ImPre->raster().isEmpty());
        else
            EXPECT_EQ(s.w.ImPre->raster().pixel(0, 0), cellOf(s.w, 0, 0)) << c.steps;
    }
}

TEST(Redo, TheUndoPreviewShowsWhatUndoRestoresNext) {
    ScriptedWindow s;
    run(s, "12UU", {});
    s.w.redo();
    EXPECT_EQ(s.w.ImUndoTo->raster().pixel(0, 0), clWhite);
    s.w.redo();
    EXPECT_EQ(s.w.ImUndoTo->raster().pixel(0, 0), clRed);
    EXPECT_EQ(s.w.ImUndoTo->raster().pixel(1, 0), clWhite);
}

TEST(Clipboard, CopyNewPasteGivesTheSameIcon) {
    QTemporaryDir dir;
    ScriptedWindow s;
    // Every table colour, some cells left transparent, and a transparent colour of its own.
    for (int colour = 1; colour <= 16; ++colour) {
        s.w.ShapeMouseDown(colour);
        penClick(s.w, colour, colour);
        penClick(s.w, 31 - colour, 2);
    }
    s.w.ShapeMouseDown(3);
    s.w.STransparentMouseDown(); // green cells are transparent
    const QByteArray before = savedBytes(s, dir.filePath("before.ico"));
    ASSERT_EQ(before.size(), 766);

    s.w.copyIcon();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(32, 32));
    EXPECT_TRUE(copied.hasAlphaChannel());
    EXPECT_EQ(copied.pixel(0, 0), qRgba(255, 255, 255, 255)) << "white is opaque here";
    EXPECT_EQ(qAlpha(copied.pixel(3, 3)), 0) << "a green cell, transparent colour";
    EXPECT_EQ(copied.pixel(10, 10), qRgba(255, 0, 0, 255));

    s.w.BuNewClick();
    s.w.pasteIcon();
    EXPECT_EQ(savedBytes(s, dir.filePath("after.ico")), before);
    // One step: Undo brings back what New left.
    s.w.BuUndoClick();
    EXPECT_EQ(cellOf(s.w, 10, 10), clWhite);
}

TEST(Clipboard, PastedPicturesGoToTheTopLeft) {
    ScriptedWindow s;
    s.w.ShapeMouseDown(12);
    s.w.STransparentMouseDown(); // yellow
    s.w.ShapeMouseDown(2);       // maroon, and the pen on a cell below the pasted picture
    penClick(s.w, 20, 28);

    // 64 × 48: alpha rises from left to right; red above, blue below.
    QImage wide(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            wide.setPixel(x, y, qRgba(y < 24 ? 250 : 0, 0, y < 24 ? 0 : 240, x * 255 / 63));
    QApplication::clipboard()->setImage(wide);
    s.w.pasteIcon();
    EXPECT_EQ(cellOf(s.w, 0, 0), clYellow) << "alpha below 128: the transparent colour";
    EXPECT_EQ(cellOf(s.w, 31, 0), clRed) << "the nearest table colour";
    EXPECT_EQ(cellOf(s.w, 31, 23), clBlue) << "scaled to 32 × 24";
    EXPECT_EQ(cellOf(s.w, 31, 24), clYellow) << "below the picture";
    EXPECT_EQ(cellOf(s.w, 20, 28), clYellow) << "cleared as by an Open";
    EXPECT_EQ(s.w.SaLMB->brushColor(), clBlack) << "as after an Open";
    EXPECT_TRUE(s.w.ImIcon->icon().transparentAt(31, 24));
    EXPECT_FALSE(s.w.ImIcon->icon().transparentAt(31, 0));

    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(qRgb(0, 120, 0));
    QApplication::clipboard()->setImage(small);
    s.w.pasteIcon();
    EXPECT_EQ(cellOf(s.w, 9, 9), clGreen) << "not scaled up";
    EXPECT_EQ(cellOf(s.w, 10, 9), clYellow);
    EXPECT_EQ(cellOf(s.w, 9, 10), clYellow);

    s.w.BuUndoClick();
    EXPECT_EQ(cellOf(s.w, 31, 0), clRed) << "each paste is one step";
}

TEST(Clipboard, NoImageNothingHappens) {
    ScriptedWindow s;
    s.w.ShapeMouseDown(10);
    penClick(s.w, 1, 1);
    const QImage picture = s.w.Image1->raster().image();
    const QImage snapshot = s.w.ImUndo1->raster().image();
    QApplication::clipboard()->setText(QStringLiteral("not a picture"));
    s.w.pasteIcon();
    QApplication::clipboard()->clear();
    s.w.pasteIcon();
    EXPECT_EQ(s.w.Image1->raster().image(), picture);
    EXPECT_EQ(s.w.ImUndo1->raster().image(), snapshot);
}

// Keys pressed while a button is held on the grid wait for nothing: they are ignored, and the
// release finishes the stroke or shape as usual.
TEST(HeldOnTheGrid, KeysAreIgnoredUntilTheRelease) {
    for (bool shape : {false, true}) {
        ScriptedWindow s;
        s.w.sleep = [](int) {};
        s.w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.w));
        s.w.activateWindow();
        QWindow* win = s.w.windowHandle();
        s.w.ShapeMouseDown(10);
        penClick(s.w, 0, 0); // one step to undo
        s.w.ShapeMouseDown(13);
        if (shape)
            s.w.BuLineClick();
        const QImage before = s.w.Image1->raster().image();
        const QPoint origin = s.w.Image1->geometry().topLeft();
        QTest::mousePress(win, Qt::LeftButton, {}, origin + QPoint(12, 12));
        QMouseEvent move(QEvent::MouseMove, QPointF(origin + QPoint(44, 12)),
                         QPointF(s.w.mapToGlobal(origin + QPoint(44, 12))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(win, &move);
        const QImage during = s.w.Image1->raster().image();
        QTest::keyClick(win, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(win, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(win, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(s.w.Image1->raster().image(), during) << shape;
        EXPECT_TRUE(s.dialogs->shownWith.isEmpty()) << shape;
        QTest::mouseRelease(win, Qt::LeftButton, {}, origin + QPoint(44, 12));
        EXPECT_EQ(cellOf(s.w, 1, 1), clBlue) << shape;
        EXPECT_EQ(cellOf(s.w, 5, 1), clBlue) << shape;
        EXPECT_EQ(s.w.ImPre->raster().pixel(5, 1), clBlue) << shape;
        // The keys work again, and the stroke is one step.
        QTest::keyClick(win, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(s.w.Image1->raster().image(), before) << shape;
        QTest::keyClick(win, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(cellOf(s.w, 5, 1), clBlue) << shape;
        QTest::keyClick(win, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(win, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(cellOf(s.w, 5, 1), clBlue) << shape;
    }
}

TEST(Clipboard, TheKeysCopyAndPaste) {
    ScriptedWindow s;
    s.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.w));
    s.w.activateWindow();
    QWindow* win = s.w.windowHandle();
    s.w.ShapeMouseDown(10);
    penClick(s.w, 7, 7);
    QApplication::clipboard()->clear();
    QTest::keyClick(win, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().pixel(7, 7), qRgba(255, 0, 0, 255));
    s.w.BuNewClick();
    QTest::keyClick(win, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cellOf(s.w, 7, 7), clRed);
}

} // namespace
