// The second tool column through the window: its keys, its tools on every drawn size, the
// selection, mirror drawing, the column's menu and setting, and the keyboard's way to it.
#include "access/cell_cursor.h"
#include "access/keyboard_access.h"
#include "grid/cell_layout.h"
#include "surface/color.h"
#include "tools/cell_range.h"
#include "tools/tool_codes.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "window/layout.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <random>

using namespace surface;
using app_test::ScriptedWindow;
using tools::CellRange;
using tools::MouseButton;

namespace {

// A shown, active window whose second column is hidden again when the test ends, so the setting
// it leaves is the one it found.
struct ShownWindow {
    ScriptedWindow s;
    window::TZumbel& w = s.w;
    ShownWindow() {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
    }
    ~ShownWindow() { w.showMoreTools(false); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w.windowHandle(), Qt::Key(k), m);
    }
    grid::CellLayout l() const { return w.layout(); }
    // Pointer signals of the grid at the centre of cell (c, r), as the mouse sends them.
    void down(int c, int r) {
        emit w.Image1->mouseDown(MouseButton::Left, tools::ssLeft, l().centreOf(c),
                                 l().centreOf(r));
    }
    void move(int c, int r) {
        emit w.Image1->mouseMove(tools::ssLeft, l().centreOf(c), l().centreOf(r));
    }
    void up(int c, int r) {
        emit w.Image1->mouseUp(MouseButton::Left, 0, l().centreOf(c), l().centreOf(r));
    }
    void click(int c, int r) {
        down(c, r);
        up(c, r);
    }
    Color cell(int c, int r) const {
        return w.Image1->raster().pixel(l().centreOf(c), l().centreOf(r));
    }
    std::vector<Color> cells() const { return grid::cellColoursOf(w.Image1->raster(), l()); }
    // Every cell a colour of the table, at random, cell by cell with the pen.
    void scribble(unsigned seed) {
        std::mt19937 random(seed);
        const int n = l().cells;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                w.ShapeMouseDown(int(random() % 16) + 1);
                w.Image1->raster().setBrushColor(w.SaLMB->brushColor());
                grid::fillCellOf(w.Image1->raster(), l(), l().cellIndexOf(c, r));
            }
        w.ShapeMouseDown(10); // red
    }
    void onSize(int side) {
        if (side != 32) {
            w.addSize(side);
            w.chooseSize(side);
        }
    }
};

// The cells as a flip or turn of the whole size leaves them, worked out by index.
std::vector<Color> turned(const std::vector<Color>& cells, int n, int how) {
    std::vector<Color> out(cells.size());
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            int sc = c, sr = r;
            switch (how) {
            case 0:
                sc = n - 1 - c;
                break; // flip horizontally
            case 1:
                sr = n - 1 - r;
                break; // flip vertically
            case 2:
                sc = r;
                sr = n - 1 - c;
                break; // clockwise
            case 3:
                sc = n - 1 - r;
                sr = c;
                break; // counter-clockwise
            }
            out[std::size_t(r * n + c)] = cells[std::size_t(sr * n + sc)];
        }
    return out;
}

} // namespace

TEST(CellTools, TheWindowIsAsItWasUntilTheColumnIsAskedFor) {
    ShownWindow t;
    EXPECT_TRUE(t.w.Panel4->isHidden());
    EXPECT_EQ(t.w.size(), window::kWindowSize);
    EXPECT_EQ(t.w.Image1->pos(), QPoint(72, 56));
    t.key(Qt::Key_I);
    EXPECT_FALSE(t.w.Panel4->isHidden());
    EXPECT_EQ(t.w.size(), window::kWindowSize + QSize(window::kMoreToolsShift, 0));
    EXPECT_EQ(t.w.Image1->pos(), QPoint(72 + window::kMoreToolsShift, 56));
    EXPECT_EQ(t.w.Panel2->pos(), QPoint(8, 48));
    EXPECT_EQ(t.w.Panel4->geometry(), QRect(window::kMoreToolsLeft, 48, 49, 313));
    t.w.showMoreTools(false);
    EXPECT_EQ(t.w.size(), window::kWindowSize);
    EXPECT_EQ(t.w.Image1->pos(), QPoint(72, 56));
    EXPECT_EQ(t.w.Panel1->pos(), QPoint(344, 48));
}

TEST(CellTools, FlipsAndTurnsByKeyOnEverySizeAreOneUndoStepEach) {
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
        int how;
    };
    const Key keys[] = {{Qt::Key_H, Qt::ShiftModifier, 0},
                        {Qt::Key_V, Qt::ShiftModifier, 1},
                        {Qt::Key_R, Qt::ShiftModifier, 2},
                        {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, 3}};
    for (const int side : grid::kDrawnSides) {
        ShownWindow t;
        t.onSize(side);
        t.scribble(unsigned(side));
        const std::vector<Color> start = t.cells();
        for (const Key& k : keys) {
            SCOPED_TRACE(::testing::Message() << side << " how " << k.how);
            t.key(k.key, k.mods);
            EXPECT_EQ(t.cells(), turned(start, side, k.how));
            t.key(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(t.cells(), start);
            // Twice for a flip, four times for a turn: the picture comes back.
            for (int i = 0; i < (k.how < 2 ? 2 : 4); ++i)
                t.key(k.key, k.mods);
            EXPECT_EQ(t.cells(), start);
        }
        EXPECT_EQ(t.w.chosenSide(), side);
    }
}

TEST(CellTools, ThePickerTakesTheCellsColourAndHandsBackTheTool) {
    for (const int side : grid::kDrawnSides) {
        ShownWindow t;
        t.onSize(side);
        t.scribble(3u + unsigned(side));
        t.w.BuLineClick();
        const Color transparent = t.w.TransColor;
        t.key(Qt::Key_I);
        EXPECT_EQ(t.w.Tool, tools::kColourPicker);
        EXPECT_TRUE(t.w.ImOvr->isHidden()) << "the grid takes the press";
        const std::vector<Color> before = t.cells();
        const QImage newestStep = t.w.ImUndo1->raster().image().copy();
        const Color want = t.cell(side - 1, 2);
        t.click(side - 1, 2);
        EXPECT_EQ(t.w.SaLMB->brushColor(), want) << side;
        EXPECT_EQ(t.w.Image1->raster().brushColor(), want) << side;
        EXPECT_EQ(t.w.TransColor, transparent);
        EXPECT_EQ(t.w.Tool, tools::kLine) << "the tool before it comes back";
        EXPECT_EQ(t.cells(), before) << "a pick paints nothing";
        EXPECT_EQ(t.w.ImUndo1->raster().image(), newestStep) << "and is no step";
        // A cell of the transparent colour gives that colour.
        t.w.Image1->raster().setBrushColor(transparent);
        grid::fillCellOf(t.w.Image1->raster(), t.l(), 0);
        t.key(Qt::Key_I);
        t.click(0, 0);
        EXPECT_EQ(t.w.SaLMB->brushColor(), transparent);
    }
}

TEST(CellTools, ReplaceColourTakesEveryCellOfTheColourAndMirrorDrawingItsMirrorToo) {
    for (const int side : grid::kDrawnSides)
        for (const bool mirrored : {false, true}) {
            ShownWindow t;
            t.onSize(side);
            t.scribble(9u + unsigned(side));
            if (mirrored)
                t.key(Qt::Key_M, Qt::ShiftModifier);
            t.key(Qt::Key_R);
            t.w.ShapeMouseDown(14); // fuchsia
            const std::vector<Color> before = t.cells();
            const Color target = t.cell(1, 1);
            t.click(1, 1);
            std::vector<Color> want = before;
            for (int n = 0; n < side * side; ++n)
                if (before[std::size_t(n)] == target && before[std::size_t(n)] != clFuchsia) {
                    want[std::size_t(n)] = clFuchsia;
                    if (mirrored)
                        want[std::size_t(n / side * side + side - 1 - n % side)] = clFuchsia;
                }
            EXPECT_EQ(t.cells(), want) << side << (mirrored ? " mirrored" : "");
            t.key(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(t.cells(), before);
        }
}

TEST(CellTools, MirrorDrawingPaintsThePensStrokeAtTheMirroredCells) {
    for (const int side : grid::kDrawnSides) {
        ShownWindow plain, mirrored;
        for (ShownWindow* t : {&plain, &mirrored}) {
            t->onSize(side);
            t->w.ShapeMouseDown(13); // blue
        }
        mirrored.key(Qt::Key_M, Qt::ShiftModifier);
        EXPECT_TRUE(mirrored.w.mirrorDrawing());
        EXPECT_TRUE(mirrored.w.BuMirror->isChecked());
        for (ShownWindow* t : {&plain, &mirrored}) {
            // A fast stroke across several cells at once.
            t->down(1, 2);
            t->move(6, 9);
            t->move(2, 12);
            t->up(2, 12);
        }
        std::vector<Color> want = plain.cells();
        for (int n = 0; n < side * side; ++n)
            if (want[std::size_t(n)] == clBlue)
                want[std::size_t(n / side * side + side - 1 - n % side)] = clBlue;
        EXPECT_EQ(mirrored.cells(), want) << side;
        // The line between the two strokes' cells: a blue cell at (4, 6) or beside it.
        EXPECT_NE(plain.cells(), std::vector<Color>(std::size_t(side * side), clWhite));
        mirrored.key(Qt::Key_M, Qt::ShiftModifier);
        EXPECT_FALSE(mirrored.w.mirrorDrawing());
    }
}

TEST(CellTools, ASelectionDragsMovesByArrowsAndClears) {
    for (const int side : grid::kDrawnSides) {
        ShownWindow t;
        t.onSize(side);
        t.scribble(17u + unsigned(side));
        t.key(Qt::Key_M);
        EXPECT_EQ(t.w.Tool, tools::kSelection);
        const std::vector<Color> start = t.cells();
        const auto at = [&](const std::vector<Color>& v, int c, int r) {
            return v[std::size_t(r * side + c)];
        };
        // A drag from (5, 3) to (2, 4) selects the cells between, nothing is drawn.
        t.down(5, 3);
        t.move(2, 4);
        t.up(2, 4);
        EXPECT_EQ(t.w.selection(), (CellRange{2, 3, 4, 2}));
        EXPECT_EQ(t.cells(), start);
        // A drag inside it moves its content by whole cells; the cells it leaves take the
        // transparent colour.
        t.down(3, 3);
        t.move(4, 5);
        t.move(5, 6);
        t.up(5, 6);
        EXPECT_EQ(t.w.selection(), (CellRange{4, 6, 4, 2}));
        std::vector<Color> want = start;
        for (int r = 3; r < 5; ++r)
            for (int c = 2; c < 6; ++c)
                want[std::size_t(r * side + c)] = t.w.TransColor;
        for (int r = 3; r < 5; ++r)
            for (int c = 2; c < 6; ++c)
                want[std::size_t((r + 3) * side + c + 2)] = at(start, c, r);
        EXPECT_EQ(t.cells(), want) << side;
        // One undo step, the move alone.
        t.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(t.cells(), start);
        EXPECT_EQ(t.w.selection(), std::nullopt);
        // The arrows move a selection by a cell; Delete clears it; Escape ends it.
        t.down(0, 0);
        t.move(1, 1);
        t.up(1, 1);
        t.key(Qt::Key_Right);
        t.key(Qt::Key_Down);
        EXPECT_EQ(t.w.selection(), (CellRange{1, 1, 2, 2}));
        EXPECT_EQ(t.cell(2, 2), at(start, 1, 1));
        t.key(Qt::Key_Delete);
        EXPECT_EQ(t.cell(1, 1), t.w.TransColor);
        EXPECT_EQ(t.cell(2, 2), t.w.TransColor);
        t.key(Qt::Key_Escape);
        EXPECT_EQ(t.w.selection(), std::nullopt);
        // Without a selection the arrows are the grid's again.
        t.key(Qt::Key_Right);
        EXPECT_EQ(t.w.selection(), std::nullopt);
        // A drag past the far edges selects up to the last cells.
        t.down(side - 3, side - 2);
        emit t.w.Image1->mouseMove(tools::ssLeft, 300, 300);
        t.up(side - 1, side - 1);
        EXPECT_EQ(t.w.selection(), (CellRange{side - 3, side - 2, 3, 2}));
        // With another tool chosen the arrows are the grid's, the selection stays.
        t.w.BuDrawClick();
        t.w.Image1->setFocus();
        const accessibility::CellCursor& cursor =
            t.w.findChild<accessibility::KeyboardAccess*>()->cellCursor();
        const int column = cursor.column();
        t.key(Qt::Key_Right);
        EXPECT_EQ(cursor.column(), column + 1) << "the cell cursor moves";
        EXPECT_EQ(t.w.selection(), (CellRange{side - 3, side - 2, 3, 2}));
        t.w.BuSelectClick();
        // In the palette the arrows move the focus, as always.
        t.w.Shape16->setFocus(Qt::TabFocusReason);
        t.key(Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), t.w.Shape15);
        EXPECT_EQ(t.w.selection(), (CellRange{side - 3, side - 2, 3, 2}));
        // Ctrl+A takes the whole size.
        t.key(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(t.w.selection(), tools::wholeRange(t.l()));
    }
}

TEST(CellTools, ASelectionDraggedPastTheEdgeKeepsWhatStaysInside) {
    ShownWindow t;
    t.onSize(24);
    t.scribble(5);
    t.key(Qt::Key_M);
    const std::vector<Color> start = t.cells();
    t.down(1, 1);
    t.move(3, 3);
    t.up(3, 3);
    t.down(1, 1);
    t.move(-1, 1); // off the grid on the left, two columns
    t.move(-2, 1);
    t.up(-2, 1);
    // Three columns to the left: only the last column's content lands, in the first column.
    EXPECT_EQ(t.w.selection(), (CellRange{0, 1, 1, 3}));
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(t.cell(0, r), start[std::size_t(r * 24 + 3)]) << r;
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 4; ++c)
            EXPECT_EQ(t.cell(c, r), t.w.TransColor) << c << "," << r;
}

TEST(CellTools, UndoInTheMiddleOfADragEndsItAndToolKeysWaitForNothing) {
    ShownWindow t;
    t.scribble(23);
    t.key(Qt::Key_M);
    const std::vector<Color> start = t.cells();
    t.down(2, 2);
    t.move(4, 4);
    t.up(4, 4);
    t.down(3, 3);
    t.move(6, 3);
    // A tool key while the button is held is ignored.
    t.key(Qt::Key_I);
    t.key(Qt::Key_H, Qt::ShiftModifier);
    EXPECT_EQ(t.w.Tool, tools::kSelection);
    EXPECT_NE(t.cells(), start);
    t.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(t.cells(), start);
    // The rest of the drag moves nothing.
    t.move(8, 3);
    t.up(8, 3);
    EXPECT_EQ(t.cells(), start);
}

TEST(CellTools, CopyCutAndPasteActOnTheSelection) {
    ShownWindow t;
    t.onSize(16);
    t.scribble(29);
    t.key(Qt::Key_M);
    t.down(2, 3);
    t.move(4, 4);
    t.up(4, 4);
    // One cell of the block in the transparent colour, one in another.
    t.w.Image1->raster().setBrushColor(t.w.TransColor);
    grid::fillCellOf(t.w.Image1->raster(), t.l(), t.l().cellIndexOf(3, 4));
    t.w.Image1->raster().setBrushColor(clNavy);
    grid::fillCellOf(t.w.Image1->raster(), t.l(), t.l().cellIndexOf(2, 3));
    const std::vector<Color> start = t.cells();
    t.key(Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(3, 2));
    EXPECT_EQ(qAlpha(copied.pixel(1, 1)), 0) << "the transparent colour is see-through";
    EXPECT_EQ(copied.pixel(0, 0), qRgb(0, 0, 128));
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            const Color want = start[std::size_t((3 + j) * 16 + 2 + i)];
            if (want == t.w.TransColor)
                EXPECT_EQ(qAlpha(copied.pixel(i, j)), 0);
            else
                EXPECT_EQ(fromQRgb(copied.pixel(i, j)), want) << i << "," << j;
        }
    t.key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(t.cell(2, 3), t.w.TransColor);
    EXPECT_EQ(t.cell(4, 4), t.w.TransColor);
    // A selection elsewhere takes the paste at its top left, as the selection it becomes.
    t.key(Qt::Key_Escape);
    t.down(10, 12);
    t.up(10, 12);
    t.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.w.selection(), (CellRange{10, 12, 3, 2}));
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(t.cell(10 + i, 12 + j), start[std::size_t((3 + j) * 16 + 2 + i)]);
    // A paste larger than the size lands clipped at its edges.
    QImage big(40, 40, QImage::Format_ARGB32);
    big.fill(QColor(0, 0, 255));
    QGuiApplication::clipboard()->setImage(big);
    t.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.w.selection(), (CellRange{10, 12, 6, 4}));
    EXPECT_EQ(t.cell(15, 15), clBlue);
    EXPECT_EQ(t.cell(9, 15), start[std::size_t(15 * 16 + 9)]);
}

TEST(CellTools, TurnsOfASelectionActOnItAlone) {
    ShownWindow t;
    t.scribble(31);
    const std::vector<Color> start = t.cells();
    t.key(Qt::Key_M);
    t.down(4, 4);
    t.move(6, 7);
    t.up(6, 7); // 3 x 4, centre (5, 5)
    t.key(Qt::Key_H, Qt::ShiftModifier);
    EXPECT_EQ(t.cell(4, 4), start[std::size_t(4 * 32 + 6)]);
    EXPECT_EQ(t.cell(7, 4), start[std::size_t(4 * 32 + 7)]) << "outside stays";
    t.key(Qt::Key_H, Qt::ShiftModifier);
    EXPECT_EQ(t.cells(), start);
    t.key(Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(t.w.selection(), (CellRange{4, 4, 4, 3}));
    t.key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.w.selection(), (CellRange{4, 4, 3, 4}));
    for (int r = 4; r < 8; ++r)
        for (int c = 4; c < 7; ++c)
            EXPECT_EQ(t.cell(c, r), start[std::size_t(r * 32 + c)]);
}

TEST(CellTools, TheToolColumnsMenuShowsAndHidesTheColumnAndTheSettingRemembersIt) {
    {
        ShownWindow t;
        QStringList texts;
        QString choose = QStringLiteral("More Tools");
        t.w.popUpMenu = [&](QMenu& menu, const QPoint&) {
            for (QAction* a : menu.actions()) {
                texts << a->text();
                if (a->text() == choose)
                    a->trigger();
            }
        };
        // A right click on the first column.
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(20, 300),
                                t.w.Panel2->mapToGlobal(QPoint(20, 300)));
        QApplication::sendEvent(t.w.Panel2, &right);
        EXPECT_EQ(texts, QStringList{"More Tools"});
        EXPECT_TRUE(t.w.moreToolsShown());
        {
            ScriptedWindow again;
            EXPECT_TRUE(again.w.moreToolsShown()) << "remembered";
            EXPECT_EQ(again.w.size(), window::kWindowSize + QSize(window::kMoreToolsShift, 0));
        }
        // Shift+F10 on a tool button of the second column hides it again.
        texts.clear();
        choose = QStringLiteral("Hide More Tools");
        t.w.BuSelect->setFocus();
        QTest::keyClick(t.w.BuSelect, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(texts, QStringList{"Hide More Tools"});
        EXPECT_FALSE(t.w.moreToolsShown());
    }
    ScriptedWindow later;
    EXPECT_FALSE(later.w.moreToolsShown());
    EXPECT_EQ(later.w.size(), window::kWindowSize);
}

TEST(CellTools, KeyboardAndScreenReaderReachEveryTool) {
    ShownWindow t;
    struct Tool {
        widgets::TSpeedButton* button;
        const char* name;
        const char* key;
    };
    const Tool buttons[] = {
        {t.w.BuPick, "Colour picker", "(I)"},
        {t.w.BuSelect, "Rectangle selection", "(M)"},
        {t.w.BuReplace, "Replace colour", "(R)"},
        {t.w.BuMirror, "Mirror drawing", "(Shift+M)"},
        {t.w.BuFlipH, "Flip horizontally", "(Shift+H)"},
        {t.w.BuFlipV, "Flip vertically", "(Shift+V)"},
        {t.w.BuRotRight, "Rotate clockwise", "(Shift+R)"},
        {t.w.BuRotLeft, "Rotate counter-clockwise", "(Ctrl+Shift+R)"},
    };
    // Hidden, the column is no stop of the chain: Tab goes from the fill to the grid.
    t.w.BuFill->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t.w.BuFill, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), t.w.Image1);
    t.w.showMoreTools(true);
    t.w.BuFill->setFocus(Qt::TabFocusReason);
    for (const Tool& b : buttons) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), b.button) << b.name;
        EXPECT_EQ(b.button->accessibleName(), QString::fromLatin1(b.name));
        EXPECT_TRUE(b.button->toolTip().contains(QString::fromLatin1(b.key))) << b.name;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b.button);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_TRUE(a->state().focusable) << b.name;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), t.w.Image1);
    // Enter on a tool button chooses it; the indicator says so.
    t.w.BuReplace->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t.w.BuReplace, Qt::Key_Return);
    EXPECT_EQ(t.w.Tool, tools::kReplaceColour);
    EXPECT_EQ(t.w.ImTool->accessibleName(), QStringLiteral("Current tool: Replace colour"));
    // The mirror toggle tells whether it is on.
    t.w.BuMirror->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t.w.BuMirror, Qt::Key_Return);
    QAccessibleInterface* mirror = QAccessible::queryAccessibleInterface(t.w.BuMirror);
    EXPECT_TRUE(mirror->state().checkable);
    EXPECT_TRUE(mirror->state().checked);
}

TEST(CellTools, AFloatingSelectionTakesNoCellsAwayUntilItIsPutDown) {
    ShownWindow t;
    t.scribble(37);
    const std::vector<Color> start = t.cells();
    const auto at = [&](int c, int r) { return start[std::size_t(r * 32 + c)]; };
    t.key(Qt::Key_M);
    t.down(2, 2);
    t.move(3, 3);
    t.up(3, 3); // 2 x 2
    // Over the cells right of it and on: they come back from under it.
    for (int i = 0; i < 4; ++i)
        t.key(Qt::Key_Right);
    EXPECT_EQ(t.w.selection(), (CellRange{6, 2, 2, 2}));
    EXPECT_EQ(t.cell(4, 2), at(4, 2));
    EXPECT_EQ(t.cell(5, 3), at(5, 3));
    EXPECT_EQ(t.cell(2, 2), t.w.TransColor);
    EXPECT_EQ(t.cell(7, 3), at(3, 3));
    // A paste floats too: moved on, it leaves the cells it covered as they were.
    t.key(Qt::Key_C, Qt::ControlModifier);
    t.key(Qt::Key_Escape);
    t.down(10, 10);
    t.up(10, 10);
    t.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.cell(11, 11), at(3, 3));
    t.key(Qt::Key_Down);
    t.key(Qt::Key_Down);
    t.key(Qt::Key_Down);
    for (int r = 10; r < 12; ++r)
        for (int c = 10; c < 12; ++c)
            EXPECT_EQ(t.cell(c, r), at(c, r)) << c << "," << r;
    EXPECT_EQ(t.cell(11, 14), at(3, 3));
    // Drawn over by another tool, the picture is put down: a move then lifts what is there.
    t.w.BuDrawClick();
    t.w.ShapeMouseDown(1);
    t.click(10, 13);
    t.w.BuSelectClick();
    t.key(Qt::Key_Up);
    EXPECT_EQ(t.cell(10, 12), clBlack);
    // The content lifted anew leaves its cells behind; the first content's place is the
    // picture's own again.
    EXPECT_EQ(t.cell(10, 14), t.w.TransColor);
    EXPECT_EQ(t.cell(11, 12), at(3, 2));
    EXPECT_EQ(t.cell(11, 13), at(3, 3));
    EXPECT_EQ(t.cell(11, 11), at(11, 11));
}

TEST(CellTools, MirrorDrawingRepeatsShapesAndTheFill) {
    using Click = void (window::TZumbel::*)();
    for (const Click tool : {&window::TZumbel::BuRectClick, &window::TZumbel::BuOval2Click,
                             &window::TZumbel::BuLineClick, &window::TZumbel::BuFillClick}) {
        ShownWindow plain, mirrored;
        for (ShownWindow* t : {&plain, &mirrored}) {
            t->w.sleep = [](int) {};
            t->onSize(24);
            t->w.ShapeMouseDown(13); // blue
            // A wall for the fill: a column of red at 8.
            t->w.Image1->raster().setBrushColor(clRed);
            for (int r = 0; r < 24; ++r)
                grid::fillCellOf(t->w.Image1->raster(), t->l(), r * 24 + 8);
            t->w.ShapeMouseDown(13);
        }
        mirrored.key(Qt::Key_M, Qt::ShiftModifier);
        for (ShownWindow* t : {&plain, &mirrored}) {
            (t->w.*tool)();
            const grid::CellLayout l = t->l();
            emit t->w.ImOvr->mouseDown(MouseButton::Left, tools::ssLeft, l.centreOf(2),
                                       l.centreOf(3));
            emit t->w.ImOvr->mouseMove(tools::ssLeft, l.centreOf(6), l.centreOf(9));
            emit t->w.ImOvr->mouseUp(MouseButton::Left, 0, l.centreOf(6), l.centreOf(9));
        }
        std::vector<Color> want = plain.cells();
        for (int n = 0; n < 24 * 24; ++n)
            if (want[std::size_t(n)] == clBlue)
                want[std::size_t(n / 24 * 24 + 23 - n % 24)] = clBlue;
        EXPECT_EQ(mirrored.cells(), want) << "tool " << plain.w.Tool;
        EXPECT_NE(mirrored.cells(), plain.cells()) << "tool " << plain.w.Tool;
    }
}
