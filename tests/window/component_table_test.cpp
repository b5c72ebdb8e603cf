// The main window's components, one row each in creation order: kind, parent, place, size,
// colours, caption, hint, font and stacking.
#include "desktop/file_dialogs.h"
#include "desktop/identity.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <map>
#include <optional>
#include <vector>

using namespace surface;

namespace {

// Compares the built main window with a hand-written table of its components. The main test finds
// each row's widget by object name, checks parent, place, hint and font, and hands the details
// that depend on the kind to a helper. While doing so it collects the siblings under each parent,
// and afterwards checks their stacking against an order worked out from the row numbers. The order
// of the rows is therefore data in itself: moving one changes the expected stacking. A second test
// ties the window's public fields and its indexed lookups to the same object names.
enum class Kind { Image, Shape, SpeedButton, Label, Panel, Button, SaveDialog, OpenDialog };

// Splits a kind into its variants, so that one value in a row stands for a group of properties
// that checkKindAndLook tests together.
enum class Look {
    None,
    Command,   // speed button: bold caption beside a 32 x 16 glyph
    Tool,      // speed button: a 28 x 28 glyph alone
    Centred,   // label: centred, no background
    Heading,   // label: centred on gray
    Plain,     // label: left, no background
    Overlay,   // image: shows only non-white pixels, hidden at start
    Stretched, // image: fills its bounds
};

// Rows are filled by position and may stop early, leaving the rest at their defaults. To reach a
// late field, those before it must be written out: Shape17 passes None, two empty strings and {}
// to get to its gray pen of width 8. Inserting a field in the middle would shift the values of the
// longer rows.
struct Row {
    // The Qt object name, by which the widget is looked up.
    const char* name;
    Kind kind;
    const char* parent; // nullptr: the window
    // Relative to the parent, as QWidget reports it: ImPre at 9,49 inside Panel1 at 344,48 lies at
    // 353,97 in the window.
    QRect geometry;
    Look look = Look::None;
    const char* caption = "";
    const char* hint = "";
    // Shapes: the brush, or none for a hollow one. Panels: the colour.
    std::optional<Color> fill = std::nullopt;
    // Checked for shapes only, as is the width below.
    Color pen = clBlack;
    int penWidth = 1;
    // Checked for each on-screen row; Panel3, with 13, is the one departure from the default.
    int fontPixels = 11;
};

// Object names rather than pointers, because the table is built before there is a window to look
// in.
const char* const kP1 = "Panel1";
const char* const kP2 = "Panel2";

// Written from the layout the editor is built to, not from the code that builds it.
const std::vector<Row> kRows = {
    {"Shape17", Kind::Shape, nullptr, {64, 48, 273, 273}, Look::None, "", "", {}, clGray, 8},
    {"ShPalet", Kind::Shape, nullptr, {199, 327, 131, 35}, Look::None, "", "", {}, clWhite, 3},
    {"Image1", Kind::Image, nullptr, {72, 56, 256, 256}},
    {"Shape1", Kind::Shape, nullptr, {312, 344, 17, 17}, Look::None, "", "", clBlack},
    {"Shape2", Kind::Shape, nullptr, {296, 344, 17, 17}, Look::None, "", "", clMaroon},
    {"Shape3", Kind::Shape, nullptr, {280, 344, 17, 17}, Look::None, "", "", clGreen},
    {"Shape4", Kind::Shape, nullptr, {264, 344, 17, 17}, Look::None, "", "", clOlive},
    {"Shape5", Kind::Shape, nullptr, {248, 344, 17, 17}, Look::None, "", "", clNavy},
    {"Shape6", Kind::Shape, nullptr, {232, 344, 17, 17}, Look::None, "", "", clPurple},
    {"Shape7", Kind::Shape, nullptr, {216, 344, 17, 17}, Look::None, "", "", clTeal},
    {"Shape8", Kind::Shape, nullptr, {200, 344, 17, 17}, Look::None, "", "", clGray},
    {"Shape9", Kind::Shape, nullptr, {312, 328, 17, 17}, Look::None, "", "", clSilver},
    {"Shape10", Kind::Shape, nullptr, {296, 328, 17, 17}, Look::None, "", "", clRed},
    {"Shape11", Kind::Shape, nullptr, {280, 328, 17, 17}, Look::None, "", "", clLime},
    {"Shape12", Kind::Shape, nullptr, {264, 328, 17, 17}, Look::None, "", "", clYellow},
    {"Shape13", Kind::Shape, nullptr, {248, 328, 17, 17}, Look::None, "", "", clBlue},
    {"Shape14", Kind::Shape, nullptr, {232, 328, 17, 17}, Look::None, "", "", clFuchsia},
    {"Shape15", Kind::Shape, nullptr, {216, 328, 17, 17}, Look::None, "", "", clAqua},
    {"Shape16", Kind::Shape, nullptr, {200, 328, 17, 17}, Look::None, "", "", clWhite},
    {"SaLMB",
     Kind::Shape,
     nullptr,
     {72, 344, 57, 17},
     Look::None,
     "",
     "Brush Color, Click a Color to Change",
     clBlack,
     clWhite},
    {"ImOvr", Kind::Image, nullptr, {72, 56, 257, 257}, Look::Overlay},
    {"BuSave", Kind::SpeedButton, nullptr, {16, 8, 81, 33}, Look::Command, "Save", "Save Icon"},
    {"STransparent",
     Kind::Shape,
     nullptr,
     {136, 344, 57, 17},
     Look::None,
     "",
     "Transparent Color, Click to Change",
     clWhite,
     clWhite},
    {"BuOpen", Kind::SpeedButton, nullptr, {112, 8, 81, 33}, Look::Command, "Open", "Open Icon"},
    {"ImLoad", Kind::Image, nullptr, {441, 97, 32, 32}, Look::Stretched},
    {"ImTrans", Kind::Image, nullptr, {481, 97, 32, 32}, Look::Stretched},
    {"Label1", Kind::Label, nullptr, {72, 328, 54, 13}, Look::Plain, "Brush Color"},
    {"Label2", Kind::Label, nullptr, {136, 328, 57, 13}, Look::Plain, "Transparent"},
    {"ImOr", Kind::Image, nullptr, {441, 153, 32, 32}, Look::None, "", "'X-Or' Mask"},
    {"BuUndo",
     Kind::SpeedButton,
     nullptr,
     {208, 8, 81, 33},
     Look::Command,
     "Undo",
     "Undo Last Change"},
    {"ImUndo1", Kind::Image, nullptr, {441, 216, 32, 33}, Look::None, "", "Bitmap Preview"},
    {"ImUndo2", Kind::Image, nullptr, {481, 216, 32, 33}, Look::None, "", "Bitmap Preview"},
    {"ImUndo3", Kind::Image, nullptr, {518, 216, 32, 33}, Look::None, "", "Bitmap Preview"},
    {"ImUndo4", Kind::Image, nullptr, {561, 216, 32, 33}, Look::None, "", "Bitmap Preview"},
    {"ImUndo5", Kind::Image, nullptr, {441, 256, 32, 33}, Look::None, "", "Bitmap Preview"},
    {"ImUndo6", Kind::Image, nullptr, {481, 256, 32, 33}, Look::None, "", "Bitmap Preview"},
    {"ImUndo7", Kind::Image, nullptr, {521, 256, 32, 33}, Look::None, "", "Bitmap Preview"},
    {"ImUndo8", Kind::Image, nullptr, {561, 256, 32, 33}, Look::None, "", "Bitmap Preview"},
    {"BuNew",
     Kind::SpeedButton,
     nullptr,
     {304, 8, 81, 33},
     Look::Command,
     "New",
     "Erase Current Icon"},
    {"Panel2", Kind::Panel, nullptr, {8, 48, 49, 313}, Look::None, "", "", clBlack},
    {"ImTool", Kind::Image, kP2, {10, 28, 33, 33}, Look::None, "", "Click Tool Button to Change"},
    {"Label3", Kind::Label, kP2, {1, 1, 47, 16}, Look::Heading, "Tools"},
    {"BuDraw", Kind::SpeedButton, kP2, {8, 72, 33, 33}, Look::Tool, "", "Pixel Pen"},
    {"BuLine", Kind::SpeedButton, kP2, {8, 104, 33, 33}, Look::Tool, "", "Line Tool"},
    {"BuRect", Kind::SpeedButton, kP2, {8, 136, 33, 33}, Look::Tool, "", "Rectangle Outline"},
    {"BuBox", Kind::SpeedButton, kP2, {8, 168, 33, 33}, Look::Tool, "", "Rectangle Solid"},
    {"BuOval", Kind::SpeedButton, kP2, {8, 200, 33, 33}, Look::Tool, "", "Ellipse Outline"},
    {"BuOval2", Kind::SpeedButton, kP2, {8, 232, 33, 33}, Look::Tool, "", "Ellipse Solid"},
    {"BuFill", Kind::SpeedButton, kP2, {8, 264, 33, 33}, Look::Tool, "", "Flood Fill"},
    {"Panel1", Kind::Panel, nullptr, {344, 48, 49, 313}, Look::None, "", "", clBlack},
    {"ImPre", Kind::Image, kP1, {9, 49, 32, 32}, Look::None, "", "Bitmap Preview"},
    {"ImAnd", Kind::Image, kP1, {9, 121, 32, 32}, Look::None, "", "'And' Mask"},
    {"ImIcon", Kind::Image, kP1, {9, 193, 32, 32}, Look::None, "", "Icon Preview"},
    {"Label4", Kind::Label, kP1, {0, 32, 49, 17}, Look::Centred, "Bitmap"},
    {"Label5", Kind::Label, kP1, {0, 104, 49, 17}, Look::Centred, "Mask"},
    {"Label6", Kind::Label, kP1, {0, 176, 49, 17}, Look::Centred, "Icon"},
    {"Label7", Kind::Label, kP1, {0, 248, 49, 17}, Look::Centred, "Undo To"},
    {"ImUndoTo", Kind::Image, kP1, {8, 264, 33, 33}, Look::None, "", "Undo Preview"},
    {"Label8", Kind::Label, kP1, {2, 2, 45, 16}, Look::Heading, "Preview"},
    {"ButtonRoRight", Kind::Button, nullptr, {330, 160, 9, 49}, Look::None, "", "Scroll Right"},
    {"ButtonRoLeft", Kind::Button, nullptr, {63, 160, 9, 50}, Look::None, "", "Scroll Left"},
    {"ButtonRoUp", Kind::Button, nullptr, {176, 47, 49, 9}, Look::None, "", "Scroll Up"},
    {"ButtonRoDown", Kind::Button, nullptr, {176, 314, 50, 9}, Look::None, "", "Scroll Down"},
    {"Panel3",
     Kind::Panel,
     nullptr,
     {8, 367, 387, 22},
     Look::None,
     "(link)",
     "",
     clBlack,
     clBlack,
     1,
     13},
    {"SaveDialog1", Kind::SaveDialog, nullptr, {}},
    {"OpenDialog1", Kind::OpenDialog, nullptr, {}},
};

// Becomes the first half of the stacking key, where false sorts below true, so panels and buttons
// come out above their other siblings.
bool isWindowed(Kind kind) {
    return kind == Kind::Panel || kind == Kind::Button;
}

// Rows that fail this test have no place in the window, so they skip the parent, geometry and
// stacking checks.
bool isOnScreen(Kind kind) {
    return kind != Kind::SaveDialog && kind != Kind::OpenDialog;
}

// Tests what differs by kind; the caller has already checked what all on-screen rows share. A
// failed assertion here returns only from this helper, so the caller still records the widget for
// the stacking check.
void checkKindAndLook(const Row& row, QWidget* w) {
    // The link bar's wording has a test of its own.
    const QString caption = row.caption == QStringLiteral("(link)")
                                ? desktop::linkCaption()
                                : QString::fromLatin1(row.caption);
    switch (row.kind) {
    case Kind::Image: {
        // In each case the cast doubles as the class check: qobject_cast gives null when the
        // widget is of another class.
        auto* image = qobject_cast<widgets::TImage*>(w);
        ASSERT_NE(image, nullptr);
        // The raster must match the widget's bounds exactly, so ImOvr needs 257 x 257 pixels
        // although Image1 beneath it has 256 x 256.
        EXPECT_EQ(image->raster().width(), row.geometry.width());
        EXPECT_EQ(image->raster().height(), row.geometry.height());
        EXPECT_EQ(image->isOverlay(), row.look == Look::Overlay);
        // isHidden reports explicit hiding, whereas isVisible is also false for the children of a
        // window that has not been shown.
        EXPECT_EQ(image->isHidden(), row.look == Look::Overlay);
        EXPECT_EQ(image->isStretched(), row.look == Look::Stretched);
        break;
    }
    case Kind::Shape: {
        auto* shape = qobject_cast<widgets::TShape*>(w);
        ASSERT_NE(shape, nullptr);
        // A row without a fill expects a hollow shape, as with Shape17 and ShPalet; the brush
        // colour is compared only when there is one.
        EXPECT_EQ(shape->isHollow(), !row.fill.has_value());
        if (row.fill) {
            EXPECT_EQ(shape->brushColor(), *row.fill);
        }
        EXPECT_EQ(shape->penColor(), row.pen);
        EXPECT_EQ(shape->penWidth(), row.penWidth);
        break;
    }
    case Kind::SpeedButton: {
        auto* button = qobject_cast<widgets::TSpeedButton*>(w);
        ASSERT_NE(button, nullptr);
        // Clicking a speed button must not take the keyboard focus.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button->text(), caption);
        // The speed button rows are all either Command or Tool, so anything that is not Command is
        // checked as Tool.
        const bool command = row.look == Look::Command;
        EXPECT_EQ(button->style(), command ? widgets::TSpeedButton::Style::Command
                                           : widgets::TSpeedButton::Style::Tool);
        // A command button's glyph is twice as wide as the icon it shows, 32 x 16 against 16 x 16,
        // so the two sizes are checked separately. For a tool button both are 28 x 28.
        EXPECT_EQ(button->glyph().size(), command ? QSize(32, 16) : QSize(28, 28));
        EXPECT_EQ(button->iconSize(), command ? QSize(16, 16) : QSize(28, 28));
        EXPECT_EQ(button->toolButtonStyle(),
                  command ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        EXPECT_EQ(button->font().bold(), command);
        if (command) {
            EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
        }
        break;
    }
    case Kind::Label: {
        auto* label = qobject_cast<QLabel*>(w);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), caption);
        // The mask drops the vertical flags, so a label may be aligned vertically in any way
        // without failing here.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                  row.look == Look::Plain ? Qt::AlignLeft : Qt::AlignHCenter);
        // Only headings paint a background; Plain and Centred labels must let what lies behind
        // them show through.
        const bool gray = row.look == Look::Heading;
        EXPECT_EQ(label->autoFillBackground(), gray);
        if (gray) {
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(128, 128, 128));
        }
        // A mouse event on a label must stop there and not travel on to the parent.
        EXPECT_TRUE(label->testAttribute(Qt::WA_NoMousePropagation));
        break;
    }
    case Kind::Panel: {
        auto* panel = qobject_cast<widgets::TPanel*>(w);
        ASSERT_NE(panel, nullptr);
        // Reads the fill without testing it, so each panel row has to give a colour.
        EXPECT_EQ(panel->color(), *row.fill);
        EXPECT_EQ(panel->caption(), caption);
        break;
    }
    case Kind::Button: {
        auto* button = qobject_cast<QPushButton*>(w);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->text().isEmpty());
        // Tests the Tab bit alone: the Tab key must pass over the scroll buttons, while focus by
        // clicking is left open.
        EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus);
        break;
    }
    // The table test leaves dialog rows before calling this helper; the cases are here so that the
    // switch names each kind.
    case Kind::SaveDialog:
    case Kind::OpenDialog:
        break;
    }
}

TEST(ComponentTable, EveryComponentAsLaidOut) {
    // The loop sees only the rows that are present, so a row lost from the table would go
    // unnoticed without this count.
    ASSERT_EQ(kRows.size(), 66u);
    app_test::ScriptedWindow scripted;
    window::TZumbel& window = scripted.w;
    // Both maps are keyed by parent and filled together, so entry k of one list belongs to entry k
    // of the other.
    std::map<QObject*, std::vector<std::pair<bool, int>>> expectedOrder;
    std::map<QObject*, std::vector<QWidget*>> siblingsInCreationOrder;

    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        // Adds the component's name to any failure in this round, including those raised inside
        // checkKindAndLook.
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        // The search goes through all levels, so the check for exactly one match also catches a
        // name used twice under different parents.
        const auto found = window.findChildren<QWidget*>(name);
        if (!isOnScreen(row.kind)) {
            // The dialogs are made when used, configured as the dialog tests check.
            EXPECT_TRUE(found.isEmpty());
            const auto dialog = row.kind == Kind::SaveDialog ? desktop::makeSaveDialog(&window, {})
                                                             : desktop::makeOpenDialog(&window, {});
            EXPECT_EQ(dialog->objectName(), name);
            continue;
        }
        ASSERT_EQ(found.size(), 1);
        QWidget* w = found.front();

        QWidget* parent = row.parent ? window.findChild<QWidget*>(row.parent) : &window;
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(w->parentWidget(), parent);
        EXPECT_EQ(w->geometry(), row.geometry);
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(row.hint));
        EXPECT_EQ(w->font().pixelSize(), row.fontPixels);
        checkKindAndLook(row, w);

        // Reached only by on-screen rows, in table order, which is what makes this list the
        // creation order.
        siblingsInCreationOrder[parent].push_back(w);
        // The key is the windowed flag and then the row index: BuNew gets {false, 38} and Panel2
        // {true, 39}.
        expectedOrder[parent].push_back({isWindowed(row.kind), int(i)});
    }

    // Among siblings, later creations lie higher, and panels and buttons lie over the rest.
    for (auto& [parent, siblings] : siblingsInCreationOrder) {
        // Sorts positions rather than widgets, so that the widgets and their keys stay matched.
        std::vector<std::size_t> byStacking(siblings.size());
        for (std::size_t k = 0; k < byStacking.size(); ++k)
            byStacking[k] = k;
        const auto& keys = expectedOrder[parent];
        // Pairs compare the flag first and the index second. No two rows share an index, so there
        // are no ties for the unstable sort to reorder. With the present rows the result equals
        // creation order, since no plain child follows a panel or button under the same parent.
        std::sort(byStacking.begin(), byStacking.end(),
                  [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        QStringList expected;
        for (std::size_t k : byStacking)
            expected << siblings[k]->objectName();
        // Qt keeps a parent's children from lowest to highest, moving a widget to the end of the
        // list when it is raised, so this list shows the real stacking.
        QStringList actual;
        // Children that are not widgets, or that the table does not name, are left out, so helper
        // objects do not disturb the comparison.
        for (QObject* child : parent->children())
            if (child->isWidgetType() && expected.contains(child->objectName()))
                actual << child->objectName();
        EXPECT_EQ(actual, expected) << parent->objectName().toStdString();
    }
}

// Fields of one type could be swapped and still compile, so each pointer is checked against the
// name of the object it leads to.
TEST(ComponentTable, FieldsNameTheirComponents) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    const std::vector<std::pair<QObject*, const char*>> fields = {
        {w.Image1, "Image1"},
        {w.Shape1, "Shape1"},
        {w.Shape16, "Shape16"},
        {w.SaLMB, "SaLMB"},
        {w.Panel1, "Panel1"},
        {w.ImOvr, "ImOvr"},
        {w.BuSave, "BuSave"},
        {w.ImPre, "ImPre"},
        {w.ImAnd, "ImAnd"},
        {w.ImIcon, "ImIcon"},
        {w.STransparent, "STransparent"},
        {w.BuOpen, "BuOpen"},
        {w.ImLoad, "ImLoad"},
        {w.ImTrans, "ImTrans"},
        {w.Label1, "Label1"},
        {w.Label8, "Label8"},
        {w.ImOr, "ImOr"},
        {w.BuUndo, "BuUndo"},
        {w.ImUndo1, "ImUndo1"},
        {w.ImUndo8, "ImUndo8"},
        {w.BuNew, "BuNew"},
        {w.Panel2, "Panel2"},
        {w.ImTool, "ImTool"},
        {w.BuDraw, "BuDraw"},
        {w.BuLine, "BuLine"},
        {w.BuRect, "BuRect"},
        {w.BuBox, "BuBox"},
        {w.BuOval, "BuOval"},
        {w.BuOval2, "BuOval2"},
        {w.BuFill, "BuFill"},
        {w.ImUndoTo, "ImUndoTo"},
        {w.ButtonRoRight, "ButtonRoRight"},
        {w.ButtonRoLeft, "ButtonRoLeft"},
        {w.ButtonRoUp, "ButtonRoUp"},
        {w.ButtonRoDown, "ButtonRoDown"},
        {w.Panel3, "Panel3"},
        {w.Shape17, "Shape17"},
        {w.ShPalet, "ShPalet"},
    };
    for (const auto& [field, name] : fields) {
        // Stops the test at a null field, which the next line would otherwise dereference.
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->objectName(), QString::fromLatin1(name));
    }
    // Swatches count from 1, matching the numbers in their names.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(w.swatch(i)->objectName(), QStringLiteral("Shape%1").arg(i));
    // The numbers just outside 1 to 16 must give null rather than a neighbouring component.
    EXPECT_EQ(w.swatch(0), nullptr);
    EXPECT_EQ(w.swatch(17), nullptr);
    // This list counts from 0 while the names count from 1: entry 0 is ImUndo1 and entry 7 is
    // ImUndo8.
    const auto undo = w.undoImages();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(undo[i]->objectName(), QStringLiteral("ImUndo%1").arg(i + 1));
}

} // namespace
