// The window without a mouse: the Tab chain, the palette's arrows, the grid's cell cursor, and
// every gesture made with the keyboard against the same gesture made with the mouse.
#include "access/cell_cursor.h"
#include "access/keyboard_access.h"
#include "grid/geometry.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

using namespace surface;

namespace {

// Column and row count from 0, so the 32 × 32 grid runs from (0, 0) at the top left to (31, 31).
struct Cell {
    int column, row;
};

// A window on screen with the keyboard focus, pausing for nothing.
struct ShownWindow {
    // focusWidget() belongs to the active window, so the constructor waits for activation. Keys
    // sent earlier could find no focused widget even after a Tab.
    ShownWindow() {
        s.w.sleep = [](int) {};
        s.w.show();
        s.w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&s.w));
    }
    window::TZumbel& w() { return s.w; }
    app_test::ScriptedWindow s;
};

QWidget* focus() {
    return QApplication::focusWidget();
}

// The receiver is looked up anew for each key, because the key before may have moved the focus.
// With no focus the window itself gets the key, which is how the first Tab enters the chain.
void key(window::TZumbel& w, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = focus() ? focus() : &w;
    QTest::keyClick(to, Qt::Key(k), modifiers);
}

// The result is a reference into the window's own KeyboardAccess. It shows later moves without
// being fetched again, and must not outlive the window.
const accessibility::CellCursor& cursorOf(window::TZumbel& w) {
    return w.findChild<accessibility::KeyboardAccess*>()->cellCursor();
}

// Tab until `target` (for the palette: any swatch) has the focus.
void tabTo(window::TZumbel& w, QWidget* target, bool palette = false) {
    // The focus is tested before each Tab, so a target that already has it costs no key. Forty
    // tries go twice round the chain of 20 stops, enough from any starting point.
    for (int i = 0; i < 40; ++i) {
        QWidget* f = focus();
        // STransparent is a stop of its own and SaLMB shows the current colour, so neither counts
        // as having reached the palette.
        const bool swatch =
            qobject_cast<widgets::TShape*>(f) && f != w.STransparent && f != w.SaLMB;
        if ((target && f == target) || (palette && swatch))
            return;
        key(w, Qt::Key_Tab);
    }
    // FAIL returns from this helper only. The caller goes on, so KeyboardDriver::click checks the
    // focus again before it presses anything.
    FAIL() << "Tab never reached " << target->objectName().toStdString();
}

// One way of working the window: with the mouse, or with the keyboard alone.
class Driver {
  public:
    virtual ~Driver() = default;
    // A left click on a button, a swatch or a panel.
    virtual void click(window::TZumbel& w, QWidget* component) = 0;
    // The left button pressed at the first cell, moved through the others, released at the last.
    virtual void drag(window::TZumbel& w, const std::vector<Cell>& path) = 0;
};

QPoint centreIn(window::TZumbel& w, QWidget* component) {
    return component->mapTo(&w, component->rect().center());
}

// (72, 56) is the top left of Image1 in the window. Cell (1, 1) has its centre at pixel (12, 12)
// of the grid, which gives (84, 68) here.
QPoint cellInWindow(Cell c) {
    return {72 + grid::centreOf(c.column), 56 + grid::centreOf(c.row)};
}

// Events go to the window handle rather than to the widget, so Qt itself finds the component under
// the pointer and applies its focus rules, as for a real mouse.
class MouseDriver : public Driver {
  public:
    void click(window::TZumbel& w, QWidget* component) override {
        const QPoint at = centreIn(w, component);
        QTest::mouseMove(w.windowHandle(), at);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    }
    void drag(window::TZumbel& w, const std::vector<Cell>& path) override {
        QTest::mouseMove(w.windowHandle(), cellInWindow(path.front()));
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, cellInWindow(path.front()));
        // The loop starts at 1 because the press was made at the first cell. A path of one cell is
        // a press and a release without a move between them.
        for (std::size_t i = 1; i < path.size(); ++i)
            QTest::mouseMove(w.windowHandle(), cellInWindow(path[i]));
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, cellInWindow(path.back()));
    }
};

// Every action first brings the focus to the component with Tab, and with arrows inside the
// palette. No handler is called directly, so a component that the keyboard cannot reach fails the
// test.
class KeyboardDriver : public Driver {
  public:
    void click(window::TZumbel& w, QWidget* component) override {
        auto* swatch = qobject_cast<widgets::TShape*>(component);
        // The sixteen swatches share one Tab stop, so Tab goes to whichever of them holds the stop
        // and arrows do the rest. STransparent is a TShape too but is reached by Tab alone.
        if (swatch && swatch != w.STransparent) {
            tabTo(w, nullptr, true);
            walkPalette(w, swatch);
        } else {
            tabTo(w, component);
        }
        // Stops this click if the focus went astray, so that the key does not activate some other
        // component.
        ASSERT_EQ(focus(), component);
        // Space and Enter take turns: both are a left click.
        key(w, enter_ ? Qt::Key_Return : Qt::Key_Space);
        enter_ = !enter_;
    }
    // Space presses at the first cell and Enter releases at the last. The cursor must be on the
    // first cell before Space, or the stroke would begin wherever an earlier drag left it.
    void drag(window::TZumbel& w, const std::vector<Cell>& path) override {
        tabTo(w, w.Image1);
        walkTo(w, path.front());
        key(w, Qt::Key_Space);
        for (std::size_t i = 1; i < path.size(); ++i)
            walkTo(w, path[i]);
        key(w, Qt::Key_Enter);
    }

  private:
    // The cursor is a reference, so both conditions see each key take effect. The target must lie
    // within 0 to 31: the cursor stops at the edges, and a cell beyond them would never be
    // reached. Columns are walked before rows, the same order as in line().
    static void walkTo(window::TZumbel& w, Cell to) {
        const accessibility::CellCursor& cursor = cursorOf(w);
        while (cursor.column() != to.column)
            key(w, cursor.column() < to.column ? Qt::Key_Right : Qt::Key_Left);
        while (cursor.row() != to.row)
            key(w, cursor.row() < to.row ? Qt::Key_Down : Qt::Key_Up);
    }
    // Upper row white … silver (Shape16 … Shape9), lower row gray … black (Shape8 … Shape1).
    static QPoint placeOf(window::TZumbel& w, QWidget* swatch) {
        for (int i = 1; i <= 16; ++i)
            if (w.swatch(i) == swatch)
                return i > 8 ? QPoint(16 - i, 0) : QPoint(8 - i, 1);
        return {-1, -1};
    }
    // Goes sideways first, then up or down. From Shape16 to Shape3, at (5, 1), it takes five
    // Rights and one Down. The longest way is eight keys, so the limit of 20 is reached only when
    // the arrows do not lead to the swatch.
    static void walkPalette(window::TZumbel& w, QWidget* to) {
        const QPoint target = placeOf(w, to);
        for (int i = 0; i < 20 && focus() != to; ++i) {
            const QPoint at = placeOf(w, focus());
            key(w, at.x() < target.x()   ? Qt::Key_Right
                   : at.x() > target.x() ? Qt::Key_Left
                   : at.y() < target.y() ? Qt::Key_Down
                                         : Qt::Key_Up);
        }
    }
    // Kept from one click to the next within a driver: the first click uses Space, the second
    // Enter, and so on.
    bool enter_ = false;
};

// What a person can see of the result.
struct Outcome {
    QImage grid, bitmap, undoTo;
    Color current, transparent, background;
    int tool;
};

Outcome outcomeOf(window::TZumbel& w) {
    return {w.Image1->raster().image(),
            w.ImPre->raster().image(),
            w.ImUndoTo->raster().image(),
            w.SaLMB->brushColor(),
            w.TransColor,
            w.Panel1->color(),
            w.Tool};
}

// A picture to start from: a red block and a blue diagonal on white.
void startPicture(window::TZumbel& w) {
    Raster& r = w.Image1->raster();
    r.setBrushColor(clRed);
    for (int c = 8; c < 14; ++c)
        for (int row = 10; row < 15; ++row)
            grid::fillCell(r, grid::cellIndexOf(c, row));
    r.setBrushColor(clBlue);
    for (int i = 0; i < 32; ++i)
        grid::fillCell(r, grid::cellIndexOf(i, i));
    // Leaves the raster's brush black rather than the blue last used here.
    r.setBrushColor(clBlack);
}

// Walks along the row to the target column, then along that column, one cell at a time and with
// both ends included. From (3, 3) to (7, 6) that is (3, 3) to (7, 3), then (7, 4) to (7, 6), eight
// cells. With no gaps, mouse and cursor pass through the same cells; equal ends give a single
// cell.
std::vector<Cell> line(Cell from, Cell to) {
    std::vector<Cell> path{from};
    Cell at = from;
    while (at.column != to.column) {
        at.column += at.column < to.column ? 1 : -1;
        path.push_back(at);
    }
    while (at.row != to.row) {
        at.row += at.row < to.row ? 1 : -1;
        path.push_back(at);
    }
    return path;
}

struct Script {
    const char* name;
    std::function<void(window::TZumbel&, Driver&)> run;
};

// Each script runs on a fresh window that already holds startPicture's drawing, so it can rely on
// no tool or colour chosen by the script before it. A new script must leave a visible change,
// which the test asserts.
const Script kScripts[] = {
    {"pen run",
     [](window::TZumbel& w, Driver& d) {
         d.click(w, w.swatch(10));
         d.drag(w, line({3, 3}, {7, 6}));
     }},
    {"line",
     [](window::TZumbel& w, Driver& d) {
         d.click(w, w.BuLine);
         d.click(w, w.swatch(3));
         d.drag(w, line({2, 20}, {17, 27}));
     }},
    {"rectangle outline to the edges",
     [](window::TZumbel& w, Driver& d) {
         // Drawn backwards, from the bottom right corner up to the top row, so the end lies left
         // of and above the start.
         d.click(w, w.BuRect);
         d.drag(w, line({31, 31}, {20, 0}));
     }},
    {"solid ellipse",
     [](window::TZumbel& w, Driver& d) {
         d.click(w, w.BuOval2);
         d.click(w, w.swatch(14));
         d.drag(w, line({4, 4}, {12, 9}));
     }},
    {"fill",
     [](window::TZumbel& w, Driver& d) {
         d.click(w, w.BuFill);
         d.click(w, w.swatch(11));
         // A path of one cell: the fill needs only a press and a release. Cell (20, 3) is white,
         // clear of both the block and the diagonal.
         d.drag(w, {{20, 3}});
     }},
    {"scroll",
     [](window::TZumbel& w, Driver& d) {
         // Down is clicked twice against one Up, so the vertical steps do not cancel out.
         d.click(w, w.ButtonRoLeft);
         d.click(w, w.ButtonRoDown);
         d.click(w, w.ButtonRoRight);
         d.click(w, w.ButtonRoDown);
         d.click(w, w.ButtonRoUp);
     }},
    {"palette, transparent swatch and preview background",
     [](window::TZumbel& w, Driver& d) {
         d.click(w, w.swatch(1));
         d.click(w, w.swatch(16));
         d.click(w, w.swatch(6));
         d.click(w, w.STransparent);
         d.click(w, w.swatch(12));
         d.click(w, w.Panel1);
     }},
    {"undo",
     [](window::TZumbel& w, Driver& d) {
         d.click(w, w.swatch(13));
         d.drag(w, line({0, 5}, {3, 5}));
         d.drag(w, line({9, 9}, {9, 12}));
         d.click(w, w.BuUndo);
     }},
    {"new, then undo",
     [](window::TZumbel& w, Driver& d) {
         d.click(w, w.BuNew);
         d.click(w, w.BuUndo);
     }},
};

TEST(KeyboardGestures, MatchTheSameGesturesWithTheMouse) {
    for (const Script& script : kScripts) {
        SCOPED_TRACE(script.name);
        Outcome start;
        {
            // This window is never shown and closes with the block, before the windows that take
            // the keyboard focus are opened.
            app_test::ScriptedWindow s;
            startPicture(s.w);
            start = outcomeOf(s.w);
        }
        Outcome results[2];
        // Pass 0 is the mouse and pass 1 the keyboard. Window and driver are both new in each
        // pass, so neither the focus, the cursor nor the turn of Space and Enter carries over.
        for (int k = 0; k < 2; ++k) {
            ShownWindow shown;
            startPicture(shown.w());
            std::unique_ptr<Driver> driver;
            if (k == 0)
                driver = std::make_unique<MouseDriver>();
            else
                driver = std::make_unique<KeyboardDriver>();
            script.run(shown.w(), *driver);
            results[k] = outcomeOf(shown.w());
        }
        const Outcome& mouse = results[0];
        const Outcome& keys = results[1];
        // Two runs that both did nothing would agree as well, so a change is required first. The
        // grid alone is not enough: New followed by Undo can bring it back to the start, and the
        // other fields then have to show the difference.
        ASSERT_TRUE(mouse.grid != start.grid || mouse.undoTo != start.undoTo ||
                    mouse.current != start.current || mouse.background != start.background)
            << "the script changes something";
        // Cell centres are compared before whole images so that a failure names the first
        // differing cell. The image comparison below then covers the remaining pixels, such as the
        // grid lines.
        for (int r = 0; r < grid::kCells; ++r)
            for (int c = 0; c < grid::kCells; ++c)
                ASSERT_EQ(keys.grid.pixel(grid::centreOf(c), grid::centreOf(r)),
                          mouse.grid.pixel(grid::centreOf(c), grid::centreOf(r)))
                    << "cell " << c << ", " << r;
        EXPECT_EQ(keys.grid, mouse.grid);
        EXPECT_EQ(keys.bitmap, mouse.bitmap);
        EXPECT_EQ(keys.undoTo, mouse.undoTo);
        EXPECT_EQ(keys.current, mouse.current);
        EXPECT_EQ(keys.transparent, mouse.transparent);
        EXPECT_EQ(keys.background, mouse.background);
        EXPECT_EQ(keys.tool, mouse.tool);
    }
}

TEST(KeyboardGestures, SaveNewAndOpenAnIcon) {
    QTemporaryDir dir;
    ShownWindow shown;
    window::TZumbel& w = shown.w();
    // Answers a question about unsaved changes with Discard, so that New and Open go ahead instead
    // of waiting for a person.
    app_test::ScriptedQuestion discard(shown.s, desktop::SaveChangesAnswer::Discard);
    KeyboardDriver keys;
    keys.click(w, w.swatch(2));
    keys.drag(w, line({1, 1}, {6, 2}));
    const QImage drawn = w.Image1->raster().image();
    // The same answer serves both dialogs: Save writes to this path and Open later reads from it.
    shown.s.dialogs->answer = dir.filePath("keys.ico");
    keys.click(w, w.BuSave);
    keys.click(w, w.BuNew);
    // New must really have changed the grid, or the equality after Open would prove nothing.
    ASSERT_NE(w.Image1->raster().image(), drawn);
    keys.click(w, w.BuOpen);
    EXPECT_EQ(w.Image1->raster().image(), drawn);

    ShownWindow other;
    MouseDriver mouse;
    mouse.click(other.w(), other.w().swatch(2));
    mouse.drag(other.w(), line({1, 1}, {6, 2}));
    other.s.dialogs->answer = dir.filePath("mouse.ico");
    mouse.click(other.w(), other.w().BuSave);
    QFile a(dir.filePath("keys.ico"));
    QFile b(dir.filePath("mouse.ico"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Kept in a variable because readAll moves to the end of the file; a second call would return
    // nothing.
    const QByteArray saved = a.readAll();
    // One 32 × 32 image of 4 bits: 6 bytes of header, 16 of directory, 40 of bitmap header, 64 of
    // palette, 512 of pixels and 128 of mask make 766.
    EXPECT_EQ(saved.size(), 766);
    EXPECT_EQ(saved, b.readAll());
}

TEST(KeyboardChain, TabAndShiftTabGoRoundTheStops) {
    ShownWindow shown;
    window::TZumbel& w = shown.w();
    // Nothing has the focus at the start, as before.
    EXPECT_EQ(focus(), nullptr);
    // Twenty stops. The palette appears once, as Shape16, the swatch that holds its stop until an
    // arrow moves it.
    const QList<QWidget*> order = {w.BuDraw,        w.BuLine,       w.BuRect,     w.BuBox,
                                   w.BuOval,        w.BuOval2,      w.BuFill,     w.Image1,
                                   w.Shape16,       w.STransparent, w.BuSave,     w.BuOpen,
                                   w.BuUndo,        w.BuNew,        w.ButtonRoUp, w.ButtonRoLeft,
                                   w.ButtonRoRight, w.ButtonRoDown, w.Panel1,     w.Panel3};
    QList<QWidget*> forward;
    // One Tab more than there are stops, to see the chain wrap. That leaves the focus on BuDraw,
    // so the first step backwards lands on Panel3 and twenty of them end on BuDraw again.
    for (int i = 0; i < order.size() + 1; ++i) {
        key(w, Qt::Key_Tab);
        forward << focus();
    }
    EXPECT_EQ(forward.mid(0, order.size()), order);
    EXPECT_EQ(forward.last(), w.BuDraw) << "the chain wraps";
    QList<QWidget*> backward;
    for (int i = 0; i < order.size(); ++i) {
        key(w, Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focus();
    }
    QList<QWidget*> reversed(order.rbegin(), order.rend());
    EXPECT_EQ(backward, reversed);
}

TEST(KeyboardChain, ArrowsMoveInsideThePaletteWhichIsOneStop) {
    ShownWindow shown;
    window::TZumbel& w = shown.w();
    tabTo(w, nullptr, true);
    ASSERT_EQ(focus(), w.Shape16);
    struct Step {
        int key;
        QWidget* to;
    };
    // Each step starts where the last one ended. Shape14 is the third of the upper row, so Down
    // leads to the third of the lower row, Shape6; Left then gives Shape7, and Up gives Shape15
    // above it.
    const Step steps[] = {
        {Qt::Key_Left, w.Shape16}, // the edges stop
        {Qt::Key_Up, w.Shape16},   {Qt::Key_Right, w.Shape15}, {Qt::Key_Right, w.Shape14},
        {Qt::Key_Down, w.Shape6},  {Qt::Key_Down, w.Shape6},   {Qt::Key_Left, w.Shape7},
        {Qt::Key_Up, w.Shape15},
    };
    for (const Step& s : steps) {
        key(w, s.key);
        EXPECT_EQ(focus(), s.to) << s.to->objectName().toStdString();
    }
    EXPECT_EQ(w.SaLMB->brushColor(), clBlack) << "moving picks nothing";
    key(w, Qt::Key_Tab);
    EXPECT_EQ(focus(), w.STransparent);
    key(w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), w.Shape15) << "back to the swatch last focused";
}

TEST(KeyboardChain, AMouseClickMovesTheFocusAsBefore) {
    ShownWindow shown;
    window::TZumbel& w = shown.w();
    MouseDriver mouse;
    // The casts give the list one element type, as the members are pointers to different widget
    // classes.
    for (QWidget* c : {static_cast<QWidget*>(w.BuDraw), static_cast<QWidget*>(w.swatch(4)),
                       static_cast<QWidget*>(w.STransparent), static_cast<QWidget*>(w.BuNew),
                       static_cast<QWidget*>(w.Panel1)}) {
        mouse.click(w, c);
        EXPECT_EQ(focus(), nullptr) << c->objectName().toStdString();
    }
    mouse.drag(w, {{4, 4}});
    EXPECT_EQ(focus(), nullptr);
    mouse.click(w, w.ButtonRoUp);
    EXPECT_EQ(focus(), w.ButtonRoUp) << "a scroll button still takes the focus when clicked";
    // ClickFocus does not include TabFocus, so the button's place in the Tab chain does not come
    // from this policy.
    EXPECT_EQ(w.ButtonRoUp->focusPolicy(), Qt::ClickFocus);
}

TEST(KeyboardChain, EveryStopShowsItsFocus) {
    ShownWindow shown;
    window::TZumbel& w = shown.w();
    // Taken while nothing has the focus. Each stop is compared with this picture within its own
    // rectangle only, so a change elsewhere in the window cannot pass for its focus mark.
    const QImage before = app_test::picture(w);
    const std::vector<QWidget*> stops = w.findChild<accessibility::KeyboardAccess*>()->chain();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        key(w, Qt::Key_Tab);
        QWidget* stop = focus();
        ASSERT_EQ(stop, stops[i]);
        const QRect area(stop->mapTo(&w, QPoint(0, 0)), stop->size());
        EXPECT_NE(app_test::picture(w).copy(area), before.copy(area))
            << stop->objectName().toStdString();
    }
}

TEST(CellCursor, ArrowsStopAtTheEdgesAndTheCellIsAnnounced) {
    ShownWindow shown;
    window::TZumbel& w = shown.w();
    startPicture(w);
    tabTo(w, w.Image1);
    const accessibility::CellCursor& cursor = cursorOf(w);
    // Asks the accessible interface afresh at each call, so it returns what a screen reader would
    // be told at that moment.
    const auto said = [&] {
        return QAccessible::queryAccessibleInterface(w.Image1)->text(QAccessible::Description);
    };
    EXPECT_EQ(said(), QStringLiteral("Column 1, row 1: blue"));
    // Both keys push against the corner the cursor starts in, so the position must stay (0, 0).
    key(w, Qt::Key_Left);
    key(w, Qt::Key_Up);
    EXPECT_EQ(cursor.column(), 0);
    EXPECT_EQ(cursor.row(), 0);
    for (int i = 0; i < 11; ++i)
        key(w, Qt::Key_Right);
    for (int i = 0; i < 13; ++i)
        key(w, Qt::Key_Down);
    // The text counts from 1: eleven Rights and thirteen Downs give column 11 and row 13, spoken
    // as 12 and 14. That cell is in the red block and off the diagonal.
    EXPECT_EQ(said(), QStringLiteral("Column 12, row 14: red"));
    // Forty of each are more than the way left to either edge, so the surplus keys show that the
    // cursor stops at 31 and does not wrap.
    for (int i = 0; i < 40; ++i) {
        key(w, Qt::Key_Right);
        key(w, Qt::Key_Down);
    }
    EXPECT_EQ(cursor.column(), 31);
    EXPECT_EQ(cursor.row(), 31);
    EXPECT_EQ(said(), QStringLiteral("Column 32, row 32: blue"));
    key(w, Qt::Key_Up);
    EXPECT_EQ(said(), QStringLiteral("Column 32, row 31: white"));
    EXPECT_TRUE(w.ImUndo1->raster().isEmpty()) << "moving presses nothing";
}

TEST(CellCursor, TheAnnouncedColourFollowsChangesUnderAStillCursor) {
    ShownWindow shown;
    window::TZumbel& w = shown.w();
    startPicture(w);
    tabTo(w, w.Image1);
    const auto said = [&] {
        return QAccessible::queryAccessibleInterface(w.Image1)->text(QAccessible::Description);
    };
    EXPECT_EQ(said(), QStringLiteral("Column 1, row 1: blue"));
    // No key is sent between the checks, so the description has to follow the picture itself and
    // not a move of the cursor.
    w.dispatch([&] { w.BuNewClick(); });
    EXPECT_EQ(said(), QStringLiteral("Column 1, row 1: white"));
    w.dispatch([&] { w.BuUndoClick(); });
    EXPECT_EQ(said(), QStringLiteral("Column 1, row 1: blue"));
}

TEST(CellCursor, AutoRepeatNeverPressesOrReleases) {
    ShownWindow shown;
    window::TZumbel& w = shown.w();
    tabTo(w, w.Image1);
    const auto repeat = [&](int k) {
        // The last argument marks the event as an auto-repeat. QTest::keyClick sends a fresh press
        // and release, so a held key has to be built by hand.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w.Image1, &press);
    };
    repeat(Qt::Key_Space);
    repeat(Qt::Key_Return);
    EXPECT_FALSE(cursorOf(w).isPressed());
    EXPECT_TRUE(w.ImUndo1->raster().isEmpty());
    // Space works as a switch: the first real press holds the button down and the second lets go.
    // A repeat that counted as a press would end the stroke while the key is still held.
    key(w, Qt::Key_Space);
    EXPECT_TRUE(cursorOf(w).isPressed());
    repeat(Qt::Key_Space);
    EXPECT_TRUE(cursorOf(w).isPressed());
    key(w, Qt::Key_Space);
    EXPECT_FALSE(cursorOf(w).isPressed());
}

TEST(CellCursor, EscapeOrLeavingTheGridReleasesWhereTheCursorIs) {
    for (int leave : {int(Qt::Key_Escape), int(Qt::Key_Tab)}) {
        ShownWindow shown;
        window::TZumbel& w = shown.w();
        // With the line tool and red chosen, Space at (0, 0) and five Rights put the cursor on (5,
        // 0). Leaving must finish the line there: cells 0 to 5 are red, 6 and 7 still white.
        w.BuLineClick();
        w.ShapeMouseDown(10);
        tabTo(w, w.Image1);
        key(w, Qt::Key_Space);
        for (int i = 0; i < 5; ++i)
            key(w, Qt::Key_Right);
        key(w, leave);
        EXPECT_FALSE(cursorOf(w).isPressed());
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(w.Image1->raster().pixel(grid::centreOf(c), 4), c <= 5 ? clRed : clWhite)
                << leave << " " << c;
        // ImPre holds one pixel for each cell, so (5, 0) is the line's last cell.
        EXPECT_EQ(w.ImPre->raster().pixel(5, 0), clRed) << "released: the previews follow";
    }
}

TEST(CellCursor, TheFrameShowsOnScreenOnlyNeverInThePicture) {
    QTemporaryDir dir;
    ShownWindow shown;
    window::TZumbel& w = shown.w();
    startPicture(w);
    // startPicture touches the grid alone. The previews and the icon are brought up to date before
    // the reference pictures and bytes are taken, so a later refresh does not show up as a
    // difference.
    w.UpdatePreview();
    w.MakeIcon();
    const QImage screenBefore = app_test::picture(w);
    const QImage gridBefore = w.Image1->raster().image();
    const QByteArray bytesBefore = app_test::savedBytes(shown.s, dir.filePath("before.ico"));
    ASSERT_EQ(bytesBefore.size(), 766);

    for (bool overlay : {false, true}) {
        overlay ? w.BuBoxClick() : w.BuDrawClick();
        tabTo(w, w.Image1);
        // The four keys end on (1, 1) in both passes: from (0, 0) the first two stop at the edge,
        // and from (1, 1) they go back to (0, 0).
        for (int k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
            key(w, k); // cell (1, 1), blue, under the overlay too
        const QImage framed = app_test::picture(w);
        // White over the grid lines around the cell, black just inside them.
        EXPECT_EQ(app_test::colorAt(framed, 72 + 8, 56 + 12), clWhite) << overlay;
        // Cell (1, 1) holds pixels 9 to 15 between the grid lines at 8 and 16. The checks take the
        // left line, the lower line, the first pixel inside and the centre, which must keep the
        // cell's own blue.
        EXPECT_EQ(app_test::colorAt(framed, 72 + 12, 56 + 16), clWhite) << overlay;
        EXPECT_EQ(app_test::colorAt(framed, 72 + 9, 56 + 12), clBlack) << overlay;
        EXPECT_EQ(app_test::colorAt(framed, 72 + 12, 56 + 12), clBlue) << overlay;
        EXPECT_EQ(w.Image1->raster().image(), gridBefore);
        EXPECT_EQ(app_test::savedBytes(shown.s, dir.filePath("moved.ico")), bytesBefore);
        // Leaves the grid, so the next pass has to enter it again by Tab with the other tool.
        key(w, Qt::Key_Tab);
    }
    // Puts the pen back and takes the focus away wherever it is, so that neither the overlay nor a
    // frame has a reason to be on screen.
    w.BuDrawClick();
    w.Image1->clearFocus();
    w.Panel1->clearFocus();
    if (focus())
        focus()->clearFocus();
    const QImage screenAfter = app_test::picture(w);
    // 32 cells of 8 pixels and one closing line make 257. Only this area is compared, as the rest
    // of the window is not what this test is about.
    const QRect gridArea(72, 56, 257, 257);
    EXPECT_EQ(screenAfter.copy(gridArea), screenBefore.copy(gridArea)) << "no trace is left";
}

} // namespace
