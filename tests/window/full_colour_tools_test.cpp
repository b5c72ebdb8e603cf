// Drawing into a full-colour image: every tool puts the current colour as it is, alpha included,
// into the cells it always would; the fill tells colours apart by alpha too; shifts, paste and
// undo keep every cell's alpha; the swatches give any colour and, in a 32-bit image, alpha 0.
#include "full_colour_support.h"
#include "icon/full_colour_sheet.h"
#include "tools/gesture.h"
#include "tools/tool_codes.h"
#include "widgets/shape.h"
#include "widgets/size_strip.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace surface;
using namespace app_test;
using tools::MouseButton;

namespace {

constexpr Color kSeeThrough = argb(10, 200, 30, 90);

// A window showing the 32-bit 64 x 64 of a soft family, the current colour see-through.
struct OnSixtyFour {
    QTemporaryDir dir;
    ScriptedWindow s;
    OnSixtyFour() {
        s.dialogs->answer = softFamilyByPillow(QDir(dir.path()));
        s.w.BuOpenClick();
        s.w.sleep = [](int) {};
        s.w.Strip->chosen(entryOf(s.w, 64, 32));
        s.dialogs->colourAnswer = QColor::fromRgba(toArgb(kSeeThrough));
        s.w.SaLMBMouseDown();
    }
    QImage cells() const { return icon::fullColourCells(s.w.Image1->raster(), s.w.layout()); }
};

// The cells a shape gesture from cell a to cell b paints on a plain raster of the 64 x 64's
// layout, worked out here from the tools themselves in an opaque colour.
std::vector<bool> shapeCells(int tool, QPoint a, QPoint b) {
    const grid::CellLayout l = *grid::fullColourLayoutOfSide(64);
    Raster image1(grid::kSize, grid::kSize), ovr(grid::kOverlaySize, grid::kOverlaySize);
    grid::drawGridOf(image1, l);
    image1.setBrushColor(clRed);
    tools::Gesture g;
    tools::shapePress(g, ovr, image1, tool, l.centreOf(a.x()), l.centreOf(a.y()), l);
    tools::shapeMove(g, ovr, tool, tools::ssLeft, l.centreOf(b.x()), l.centreOf(b.y()), l);
    tools::shapeRelease(
        g, ovr, image1, tool, [](int) {}, l);
    std::vector<bool> painted;
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c)
            painted.push_back(image1.pixel(l.centreOf(c), l.centreOf(r)) == clRed);
    return painted;
}

struct HidesMoreTools {
    window::TZumbel& w;
    ~HidesMoreTools() { w.showMoreTools(false); }
};

// The 64 x 64 in a shown window that takes keys. The second column the keys bring is hidden
// again however the test ends: the setting it leaves is the one it found.
struct ShownOnSixtyFour : OnSixtyFour {
    const HidesMoreTools hides{s.w};
    ShownOnSixtyFour() {
        s.w.show();
        s.w.activateWindow();
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(s.w.windowHandle(), Qt::Key(k), m);
    }
};

} // namespace

TEST(FullColourTools, TheBrushColourSwatchOpensTheColourDialogInAFullColourImageOnly) {
    OnSixtyFour on;
    EXPECT_EQ(on.s.dialogs->colourAsked, 1);
    EXPECT_TRUE(on.s.dialogs->colourWithAlpha);
    EXPECT_EQ(on.s.w.SaLMB->brushColor(), kSeeThrough);
    EXPECT_EQ(on.s.w.Image1->raster().brushColor(), kSeeThrough);
    // Cancelled, the dialog changes nothing.
    on.s.dialogs->colourAnswer.reset();
    on.s.w.SaLMBMouseDown();
    EXPECT_EQ(on.s.w.SaLMB->brushColor(), kSeeThrough);
    // A palette press works as it always has.
    on.s.w.ShapeMouseDown(10);
    EXPECT_EQ(on.s.w.SaLMB->brushColor(), clRed);
    // On a 16-colour image the swatch asks nothing, and a colour off the table does not follow.
    on.s.w.SaLMBMouseDown();
    on.s.w.Strip->chosen(entryOf(on.s.w, 16, 32));
    on.s.dialogs->colourAnswer = QColor(1, 2, 3);
    on.s.w.SaLMBMouseDown();
    on.s.w.Strip->chosen(entryOf(on.s.w, 32, 4) >= 0 ? entryOf(on.s.w, 32, 4) : 0);
    on.s.w.BuNewClick();
    const int before = on.s.dialogs->colourAsked;
    on.s.w.SaLMBMouseDown();
    EXPECT_EQ(on.s.dialogs->colourAsked, before);
    EXPECT_TRUE(isOpaque(on.s.w.SaLMB->brushColor()));
}

TEST(FullColourTools, ThePenPutsTheColourAsItIsAndUndoRedoKeepAlpha) {
    OnSixtyFour on;
    const QImage before = on.cells();
    penClickIn(on.s.w, 20, 30);
    const QImage after = on.cells();
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c)
            ASSERT_EQ(fromArgb(after.pixel(c, r)),
                      c == 20 && r == 30 ? kSeeThrough : fromArgb(before.pixel(c, r)))
                << c << "," << r;
    on.s.w.BuUndoClick();
    EXPECT_EQ(on.cells(), before);
    on.s.w.redo();
    EXPECT_EQ(on.cells(), after);
    // The transparent swatch is the eraser in a 32-bit image, and its hint says so.
    on.s.w.STransparentMouseDown();
    EXPECT_EQ(alphaOf(on.s.w.SaLMB->brushColor()), 0);
    EXPECT_TRUE(on.s.w.STransparent->toolTip().contains(QStringLiteral("Alpha 0")));
    penClickIn(on.s.w, 21, 30);
    EXPECT_EQ(cellIn(on.s.w, 21, 30), argb(0, 0, 0, 0));
}

TEST(FullColourTools, EveryShapePaintsItsCellsInTheColourWithoutBlending) {
    struct Case {
        int tool;
        QPoint a, b;
    };
    const Case cases[] = {
        {tools::kLine, {3, 5}, {60, 41}},          {tools::kRectOutline, {2, 2}, {50, 30}},
        {tools::kRectSolid, {10, 12}, {40, 44}},   {tools::kEllipseOutline, {5, 6}, {58, 60}},
        {tools::kEllipseSolid, {20, 8}, {45, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        OnSixtyFour on;
        switch (c.tool) {
        case tools::kLine:
            on.s.w.BuLineClick();
            break;
        case tools::kRectOutline:
            on.s.w.BuRectClick();
            break;
        case tools::kRectSolid:
            on.s.w.BuBoxClick();
            break;
        case tools::kEllipseOutline:
            on.s.w.BuOvalClick();
            break;
        default:
            on.s.w.BuOval2Click();
        }
        const QImage before = on.cells();
        const grid::CellLayout l = on.s.w.layout();
        on.s.w.ImOvrMouseDown(MouseButton::Left, tools::ssLeft, l.centreOf(c.a.x()),
                              l.centreOf(c.a.y()));
        on.s.w.ImOvrMouseMove(tools::ssLeft, l.centreOf(c.b.x()), l.centreOf(c.b.y()));
        on.s.w.ImOvrMouseUp(MouseButton::Left, 0, l.centreOf(c.b.x()), l.centreOf(c.b.y()));
        const std::vector<bool> expected = shapeCells(c.tool, c.a, c.b);
        const QImage after = on.cells();
        int painted = 0;
        for (int r = 0; r < 64; ++r)
            for (int col = 0; col < 64; ++col) {
                const bool in = expected[std::size_t(r * 64 + col)];
                painted += in;
                ASSERT_EQ(fromArgb(after.pixel(col, r)),
                          in ? kSeeThrough : fromArgb(before.pixel(col, r)))
                    << col << "," << r;
            }
        EXPECT_GT(painted, 20);
    }
}

TEST(FullColourTools, TheFillTellsColoursApartByAlpha) {
    OnSixtyFour on;
    // The whole image in the see-through colour, a wall of the same colour one step more
    // see-through at column 10.
    on.s.w.BuBoxClick();
    const grid::CellLayout l = on.s.w.layout();
    on.s.w.ImOvrMouseDown(MouseButton::Left, tools::ssLeft, l.centreOf(0), l.centreOf(0));
    on.s.w.ImOvrMouseMove(tools::ssLeft, l.centreOf(63), l.centreOf(63));
    on.s.w.ImOvrMouseUp(MouseButton::Left, 0, l.centreOf(63), l.centreOf(63));
    const Color wall = argb(10, 200, 30, 89);
    on.s.w.setCurrentColor(wall);
    on.s.w.BuDrawClick();
    for (int r = 0; r < 64; ++r)
        penClickIn(on.s.w, 10, r);
    const Color paint = argb(250, 0, 0, 255);
    on.s.w.setCurrentColor(paint);
    on.s.w.BuFillClick();
    on.s.w.ImOvrMouseDown(MouseButton::Left, tools::ssLeft, l.centreOf(2), l.centreOf(2));
    on.s.w.ImOvrMouseUp(MouseButton::Left, 0, l.centreOf(2), l.centreOf(2));
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c)
            ASSERT_EQ(cellIn(on.s.w, c, r), c < 10    ? paint
                                            : c == 10 ? wall
                                                      : kSeeThrough)
                << c << "," << r;
}

TEST(FullColourTools, ShiftsAndPasteKeepEveryCellsAlpha) {
    OnSixtyFour on;
    const QImage before = on.cells();
    on.s.w.ButtonRoRightClick();
    const QImage shifted = on.cells();
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c)
            ASSERT_EQ(shifted.pixel((c + 1) % 64, r), before.pixel(c, r)) << c << "," << r;
    on.s.w.ButtonRoDownClick();
    const QImage down = on.cells();
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c)
            ASSERT_EQ(down.pixel(c, (r + 1) % 64), shifted.pixel(c, r)) << c << "," << r;
    // A picture with alpha pasted: every pixel of it in its cell, alpha and all.
    QImage pasted(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pasted.setPixel(x, y, qRgba(x * 4, y * 4, 100, 1 + (x + y) * 2));
    QGuiApplication::clipboard()->setImage(pasted);
    on.s.w.pasteIcon();
    const QImage cells = on.cells();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(cells.pixel(x, y), pasted.pixel(x, y)) << x << "," << y;
    on.s.w.BuUndoClick();
    EXPECT_EQ(on.cells(), down);
}

// The second column's tools in a full-colour image: the picker takes a cell's colour with its
// alpha, replace colour puts the current colour with its alpha into every cell of a colour, and
// a flip moves every cell's alpha with it.
TEST(FullColourTools, ThePickerReplaceColourAndFlipsKeepAlpha) {
    ShownOnSixtyFour on;
    window::TZumbel& w = on.s.w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const grid::CellLayout l = w.layout();
    const auto key = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) { on.key(k, m); };
    const auto click = [&](int c, int r) {
        emit w.Image1->mouseDown(MouseButton::Left, tools::ssLeft, l.centreOf(c), l.centreOf(r));
        emit w.Image1->mouseUp(MouseButton::Left, 0, l.centreOf(c), l.centreOf(r));
    };
    const auto cells = [&] { return grid::cellColoursOf(w.Image1->raster(), l); };
    // A soft edge: a cell neither opaque nor wholly see-through.
    std::optional<QPoint> soft;
    for (int r = 0; r < 64 && !soft; ++r)
        for (int c = 0; c < 64 && !soft; ++c)
            if (const int a = alphaOf(cellIn(w, c, r)); a > 0 && a < 255)
                soft = QPoint(c, r);
    ASSERT_TRUE(soft);
    const Color softColour = cellIn(w, soft->x(), soft->y());

    key(Qt::Key_I);
    click(soft->x(), soft->y());
    EXPECT_EQ(w.SaLMB->brushColor(), softColour);
    EXPECT_EQ(w.Image1->raster().brushColor(), softColour);

    const std::vector<Color> before = cells();
    w.setCurrentColor(kSeeThrough);
    key(Qt::Key_R);
    click(soft->x(), soft->y());
    const std::vector<Color> replaced = cells();
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(replaced[i], before[i] == softColour ? kSeeThrough : before[i]) << i;

    key(Qt::Key_H, Qt::ShiftModifier);
    const std::vector<Color> flipped = cells();
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c)
            ASSERT_EQ(flipped[std::size_t(r * 64 + c)], replaced[std::size_t(r * 64 + 63 - c)])
                << c << "," << r;
    key(Qt::Key_H, Qt::ShiftModifier);
    EXPECT_EQ(cells(), replaced);
}

// A selection in a 32-bit image: copied with every cell's alpha, cleared to see-through, pasted
// back as it was copied.
TEST(FullColourTools, ASelectionIsCopiedClearedAndPastedWithItsAlpha) {
    ShownOnSixtyFour on;
    window::TZumbel& w = on.s.w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const grid::CellLayout l = w.layout();
    const auto key = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) { on.key(k, m); };
    const auto cells = [&] { return grid::cellColoursOf(w.Image1->raster(), l); };
    const std::vector<Color> before = cells();

    key(Qt::Key_M);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(copied.size(), QSize(64, 64));
    for (int r = 0; r < 64; ++r)
        for (int c = 0; c < 64; ++c)
            ASSERT_EQ(fromArgb(copied.pixel(c, r)), before[std::size_t(r * 64 + c)])
                << c << "," << r;

    key(Qt::Key_Delete);
    for (const Color cell : cells())
        ASSERT_EQ(alphaOf(cell), 0);

    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Escape);
    EXPECT_EQ(cells(), before);
}
