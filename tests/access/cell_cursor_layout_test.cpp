// The keyboard's cell cursor on every size the grid draws: it moves over that size's cells,
// presses at their centres, says which size it is on, and frames the cell the grid shows.
#include "access/cell_cursor.h"
#include "access/spoken_text.h"
#include "grid/cell_layout.h"
#include "view/device_placement.h"
#include "widgets/image_view.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

using tools::MouseButton;
using widgets::TImage;

// A grid and its hidden overlay in a window with the keyboard focus on the grid, and what the
// grid reports as the pointer.
struct FocusedGrid {
    // Grid, overlay and cursor get the same layout before the grid lines are drawn, and the
    // signals are connected before any key is sent, so no report is missed. Focus comes last; the
    // cursor then starts at cell (0, 0).
    explicit FocusedGrid(const grid::CellLayout& layout = grid::kIconLayout) {
        window.resize(300, 300);
        for (TImage* image : {grid, overlay}) {
            image->setScaling(TImage::Scaling::Grid);
            image->setCellLayout(layout);
        }
        overlay->setOverlay(true);
        overlay->hide();
        cursor->setCellLayout(layout);
        grid::drawGridOf(grid->raster(), layout);
        grid->setFocusPolicy(Qt::StrongFocus);
        // Moves, presses and releases go into one list, so the tests check their order as well as
        // their positions.
        QObject::connect(grid, &TImage::mouseMove, [this](int, int x, int y) {
            reported.push_back({'m', x, y});
        });
        QObject::connect(grid, &TImage::mouseDown, [this](MouseButton, int, int x, int y) {
            reported.push_back({'d', x, y});
        });
        QObject::connect(grid, &TImage::mouseUp, [this](MouseButton, int, int x, int y) {
            reported.push_back({'u', x, y});
        });
        window.show();
        window.activateWindow();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    void keys(int key, int times) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(grid, Qt::Key(key));
    }
    QString said() const { return grid->accessibleDescription(); }
    QImage shown() const { return grid->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    struct Reported {
        char what;
        int x, y;
        bool operator==(const Reported&) const = default;
    };
    std::vector<Reported> reported;
    // Declared before the images, which take it as their parent while members are initialised in
    // order, and after `reported`, so it is destroyed first and a late signal still finds the
    // list.
    QWidget window;
    TImage* grid = new TImage(&window, QRect(10, 10, 256, 256));
    TImage* overlay = new TImage(&window, QRect(10, 10, 257, 257));
    accessibility::CellCursor* cursor = new accessibility::CellCursor(grid, overlay);
};

// Each size, and what the cursor says on its last cell, red.
const struct Side {
    // Cells are counted from 0 in code and from 1 in speech, so index 15 is said as 16. The 32
    // leaves out the "of" part.
    int side;
    const char* saidOnTheLastCell;
} kSides[] = {
    {16, "Column 16, row 16 of 16: red"},
    {24, "Column 24, row 24 of 24: red"},
    {32, "Column 32, row 32: red"},
    {48, "Column 48, row 48 of 48: red"},
};

TEST(CellCursorLayout, MovesOverTheCellsOfItsSizeAndPressesAtTheirCentres) {
    for (const Side& s : kSides) {
        SCOPED_TRACE(s.side);
        const grid::CellLayout layout = *grid::layoutOfSide(s.side);
        FocusedGrid f(layout);
        ASSERT_EQ(f.cursor->cellLayout(), layout);
        const int last = layout.cells - 1;
        // The last cell is painted before the cursor gets there, so its text on arrival must name
        // red.
        f.grid->raster().setBrushColor(surface::clRed);
        grid::fillCellOf(f.grid->raster(), layout, layout.cellIndexOf(last, last));

        // Three presses more than there are cells run into the edge: with 16 cells, 15 of the 19
        // presses move the cursor and 4 do nothing.
        f.keys(Qt::Key_Right, layout.cells + 3);
        f.keys(Qt::Key_Down, layout.cells + 3);
        EXPECT_EQ(f.cursor->column(), last) << "clamped at the last column";
        EXPECT_EQ(f.cursor->row(), last);
        ASSERT_FALSE(f.reported.empty());
        // A press at the edge must report no move, so the 38 presses on the 16 leave 2 * 15 = 30
        // reports.
        EXPECT_EQ(f.reported.size(), static_cast<std::size_t>(2 * last)) << "one move a cell";
        EXPECT_EQ(f.reported.front(),
                  (FocusedGrid::Reported{'m', layout.centreOf(1), layout.centreOf(0)}));
        EXPECT_EQ(f.said(), QString::fromUtf8(s.saidOnTheLastCell));

        f.reported.clear();
        // Space toggles: the first stroke presses the button and the second releases it, both at
        // the same centre.
        f.keys(Qt::Key_Space, 2);
        const int centre = layout.centreOf(last);
        EXPECT_EQ(f.reported, (std::vector<FocusedGrid::Reported>{{'d', centre, centre},
                                                                  {'u', centre, centre}}));
        f.keys(Qt::Key_Left, 1);
        EXPECT_EQ(f.reported.back(),
                  (FocusedGrid::Reported{'m', layout.centreOf(last - 1), centre}));
    }
}

// Goes from 48 to 16, where column 40 is clamped to 15 and row 7 fits and stays, then up to 24 and
// 32.
TEST(CellCursorLayout, ANewLayoutKeepsTheCursorWhereItFitsAndClampsItWhereItDoesNot) {
    FocusedGrid f(*grid::layoutOfSide(48));
    f.keys(Qt::Key_Right, 40);
    f.keys(Qt::Key_Down, 7);
    ASSERT_EQ(f.cursor->column(), 40);
    f.cursor->setCellLayout(*grid::layoutOfSide(16));
    EXPECT_EQ(f.cursor->column(), 15);
    EXPECT_EQ(f.cursor->row(), 7);
    // Only the start is compared, because the raster still holds the 48 grid and the colour read
    // from it means nothing yet.
    EXPECT_TRUE(f.said().startsWith(QStringLiteral("Column 16, row 8 of 16: ")));
    // Then the grid shows the new size, and the window has the cell described anew.
    grid::drawGridOf(f.grid->raster(), *grid::layoutOfSide(16));
    f.cursor->describe();
    EXPECT_EQ(f.said(), QStringLiteral("Column 16, row 8 of 16: white"));
    f.cursor->setCellLayout(*grid::layoutOfSide(24));
    // The clamped column is kept; the cursor does not go back to the 40 it had before.
    EXPECT_EQ(f.cursor->column(), 15) << "a larger size keeps the cell";
    EXPECT_EQ(f.cursor->row(), 7);
    f.cursor->setCellLayout(grid::kIconLayout);
    // No describe() call comes before this, so setCellLayout has to renew the text by itself.
    EXPECT_EQ(f.said(), QStringLiteral("Column 16, row 8: white"));
}

TEST(CellCursorLayout, APressHeldIsReleasedInTheOldLayoutFirst) {
    const grid::CellLayout large = *grid::layoutOfSide(48);
    FocusedGrid f(large);
    f.keys(Qt::Key_Right, 20);
    // One stroke of Space leaves the button held down.
    f.keys(Qt::Key_Space, 1);
    ASSERT_TRUE(f.cursor->isPressed());
    // Cleared so that the list shows nothing but what the change of layout reports.
    f.reported.clear();
    f.cursor->setCellLayout(*grid::layoutOfSide(16));
    EXPECT_FALSE(f.cursor->isPressed());
    // The release comes at the centre of column 20 as the 48 lays it out, a column the 16 does not
    // have. Released by the new layout, the press would end in another cell.
    EXPECT_EQ(f.reported,
              (std::vector<FocusedGrid::Reported>{{'u', large.centreOf(20), large.centreOf(0)}}));
}

TEST(CellCursorLayout, TheCellsTextNamesEveryOtherSizeThanThe32x32) {
    using accessibility::cellText;
    // Without a side the text is that of the 32.
    EXPECT_EQ(cellText(0, 1, surface::clRed), QStringLiteral("Column 1, row 2: red"));
    EXPECT_EQ(cellText(0, 1, 32, surface::clRed), QStringLiteral("Column 1, row 2: red"));
    EXPECT_EQ(cellText(0, 1, 16, surface::clRed), QStringLiteral("Column 1, row 2 of 16: red"));
    EXPECT_EQ(cellText(46, 3, 48, surface::clNavy), QStringLiteral("Column 47, row 4 of 48: navy"));
}

// Runs at 100 %, 150 % and 200 % with the other decoration tests.
TEST(CellCursorDecoration, FramesTheCellOfItsLayoutOverItsGridLines) {
    for (const int side : grid::kDrawnSides) {
        SCOPED_TRACE(side);
        const grid::CellLayout layout = *grid::layoutOfSide(side);
        FocusedGrid f(layout);
        // The last column tries the frame at the edge of the grid, the middle row keeps its top
        // and bottom inside. From (0, 0) the number of key strokes equals the index: 47 right and
        // 24 down on the 48.
        const int column = layout.cells - 1, row = layout.cells / 2;
        f.keys(Qt::Key_Right, column);
        f.keys(Qt::Key_Down, row);
        // The same grid is taken with the cursor and, once the focus is gone, without it, so any
        // difference between the two pictures is the frame.
        const QImage framed = f.shown();
        f.grid->clearFocus();
        const QImage plain = f.shown();
        const double scale = f.grid->devicePixelRatioF();
        const view::GridAxes axes = view::gridAxesOf(view::placementAt(scale, QPointF(0, 0)),
                                                     grid::kSize, grid::kSize, layout);
        const int line = axes.across.lineWidth();
        const QRect outer(
            QPoint(axes.across.start(layout.lineOf(column)), axes.down.start(layout.lineOf(row))),
            QPoint(axes.across.start(layout.lineOf(column + 1)) + line - 1,
                   axes.down.start(layout.lineOf(row + 1)) + line - 1));
        // White over the grid lines all round, black inside them; nothing else changed.
        const int middle = outer.center().y();
        EXPECT_EQ(framed.pixel(outer.left(), middle), qRgb(255, 255, 255));
        EXPECT_EQ(framed.pixel(outer.left() + line, middle), qRgb(0, 0, 0));
        // In the last column the right-hand line can fall outside the picture, where there is no
        // pixel to read.
        if (outer.right() < framed.width()) {
            EXPECT_EQ(framed.pixel(outer.right(), middle), qRgb(255, 255, 255));
            EXPECT_EQ(framed.pixel(outer.right() - line, middle), qRgb(0, 0, 0));
        }
        EXPECT_EQ(framed.pixel(outer.center().x(), outer.top()), qRgb(255, 255, 255));
        EXPECT_EQ(framed.pixel(outer.center().x(), outer.bottom()), qRgb(255, 255, 255));
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (!outer.contains(x, y)) {
                    // ASSERT ends the test at the first stray pixel instead of reporting
                    // thousands.
                    ASSERT_EQ(plain.pixel(x, y), framed.pixel(x, y)) << x << "," << y;
                }
    }
}

} // namespace
