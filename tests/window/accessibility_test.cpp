// What assistive technology is told about the window: one row per component it shows, names that
// follow what the components show, and nothing of the images that are never seen.
#include "access/keyboard_access.h"
#include "desktop/identity.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "window/main_window.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QSet>
#include <QTest>
#include <vector>

using Role = QAccessible::Role;

namespace {

// Qt creates the interface on the first query, keeps it in its own cache and returns the same
// pointer for the same object afterwards. Callers therefore never delete it, and the tests may
// compare interfaces by pointer.
QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// One expected line of the table. The component is the widget's object name, which serves both to
// find the widget and to compare the tree; name and description must match to the letter, and an
// empty description means that none may be reported.
struct Row {
    const char* component;
    Role role;
    QString name;
    QString description;
    bool focusable;
};

// Written from what a person should hear for each component, not from the code that says it.
std::vector<Row> expectedRows() {
    // The texts hold for a window nobody has touched yet: pen chosen, brush black, transparent
    // colour white. A changed starting state has to be changed here too. The order of the rows is
    // free, since the tree test sorts the names before comparing them.
    return {
        {"BuDraw", Role::Button, "Pixel pen", "Pixel Pen", true},
        {"BuLine", Role::Button, "Line", "Line Tool", true},
        {"BuRect", Role::Button, "Rectangle outline", "Rectangle Outline", true},
        {"BuBox", Role::Button, "Solid rectangle", "Rectangle Solid", true},
        {"BuOval", Role::Button, "Ellipse outline", "Ellipse Outline", true},
        {"BuOval2", Role::Button, "Solid ellipse", "Ellipse Solid", true},
        {"BuFill", Role::Button, "Flood fill", "Flood Fill", true},
        {"ImTool", Role::Graphic, "Current tool: Pixel pen", "Click Tool Button to Change", false},
        {"Panel2", Role::Grouping, "Tools", "", false},
        {"Label3", Role::StaticText, "Tools", "", false},
        {"Image1", Role::Canvas, "Icon grid", "Column 1, row 1: white", true},
        {"Shape1", Role::Button, "Black", "", true},
        {"Shape2", Role::Button, "Maroon", "", true},
        {"Shape3", Role::Button, "Green", "", true},
        {"Shape4", Role::Button, "Olive", "", true},
        {"Shape5", Role::Button, "Navy", "", true},
        {"Shape6", Role::Button, "Purple", "", true},
        {"Shape7", Role::Button, "Teal", "", true},
        {"Shape8", Role::Button, "Gray", "", true},
        {"Shape9", Role::Button, "Silver", "", true},
        {"Shape10", Role::Button, "Red", "", true},
        {"Shape11", Role::Button, "Lime", "", true},
        {"Shape12", Role::Button, "Yellow", "", true},
        {"Shape13", Role::Button, "Blue", "", true},
        {"Shape14", Role::Button, "Fuchsia", "", true},
        {"Shape15", Role::Button, "Aqua", "", true},
        {"Shape16", Role::Button, "White", "", true},
        {"Label1", Role::StaticText, "Brush Color", "", false},
        {"SaLMB", Role::StaticText, "Brush colour: Black", "Brush Color, Click a Color to Change",
         false},
        {"Label2", Role::StaticText, "Transparent", "", false},
        {"STransparent", Role::Button, "Transparent colour: White",
         "Transparent Color, Click to Change", true},
        {"BuSave", Role::Button, "Save", "Save Icon", true},
        {"BuOpen", Role::Button, "Open", "Open Icon", true},
        {"BuUndo", Role::Button, "Undo", "Undo Last Change", true},
        {"BuNew", Role::Button, "New", "Erase Current Icon", true},
        {"ButtonRoUp", Role::Button, "Scroll up", "Scroll Up", true},
        {"ButtonRoLeft", Role::Button, "Scroll left", "Scroll Left", true},
        {"ButtonRoRight", Role::Button, "Scroll right", "Scroll Right", true},
        {"ButtonRoDown", Role::Button, "Scroll down", "Scroll Down", true},
        {"Panel1", Role::Grouping, "Preview",
         "Click to give the previews the brush colour as background", true},
        {"Label8", Role::StaticText, "Preview", "", false},
        {"Label4", Role::StaticText, "Bitmap", "", false},
        {"ImPre", Role::Graphic, "Bitmap preview", "Bitmap Preview", false},
        {"Label5", Role::StaticText, "Mask", "", false},
        {"ImAnd", Role::Graphic, "Mask preview", "'And' Mask", false},
        {"Label6", Role::StaticText, "Icon", "", false},
        {"ImIcon", Role::Graphic, "Icon preview", "Icon Preview", false},
        {"Label7", Role::StaticText, "Undo To", "", false},
        {"ImUndoTo", Role::Graphic, "Undo preview", "Undo Preview", false},
        {"Panel3", Role::Link, desktop::linkCaption().simplified(), desktop::makerAddress(), true},
    };
}

// Every object below the window that assistive technology can reach, by object name.
void collect(QAccessibleInterface* node, QStringList& names) {
    // Walks depth first, a parent's name before those of its children. An object reached by two
    // paths is listed twice, which the comparison with the table then reports.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // Leaves just this call of the recursion: the failure is recorded, but the callers go on
        // with their next child.
        ASSERT_NE(child, nullptr);
        // Parent and child have to agree in both directions, because a screen reader moves up and
        // sideways through the tree as well as down.
        EXPECT_EQ(node->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), node);
        // An object without a name adds an empty string, which matches no row and so fails the
        // tree test.
        names << child->object()->objectName();
        collect(child, names);
    }
}

TEST(Accessibility, EveryComponentAPersonUsesAsTheTableSays) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    for (const Row& row : expectedRows()) {
        SCOPED_TRACE(row.component);
        auto* component = w.findChild<QWidget*>(QString::fromLatin1(row.component));
        // A missing component ends the whole test here, so the rows after it go unchecked in that
        // run.
        ASSERT_NE(component, nullptr);
        QAccessibleInterface* a = accessible(component);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), row.role);
        EXPECT_EQ(a->text(QAccessible::Name), row.name);
        EXPECT_EQ(a->text(QAccessible::Description), row.description);
        // The state flag is a one-bit integer field; the cast gives both sides the same type.
        EXPECT_EQ(bool(a->state().focusable), row.focusable);
        // Being focusable is not enough to be pressable. Panel1, a focusable grouping, must offer
        // the press action; Panel2, a grouping without focus, must not, and neither must Image1, a
        // canvas that does take the focus.
        const bool presses = row.role == Role::Button || row.role == Role::Link ||
                             (row.role == Role::Grouping && row.focusable);
        QAccessibleActionInterface* actions = a->actionInterface();
        // No action interface at all counts as not pressable. The check works both ways: a label
        // that offered a press would fail just as a button without one.
        EXPECT_EQ(actions &&
                      actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                  presses);
    }
}

TEST(Accessibility, TheTreeHoldsExactlyTheComponentsOnScreen) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    QAccessibleInterface* window = accessible(&w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), Role::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Veldo's Icon Editor 1.5"));
    QStringList reached;
    collect(window, reached);
    QStringList expected;
    for (const Row& row : expectedRows())
        expected << QString::fromLatin1(row.component);
    // The tree gives its own order and the table another, so both are sorted. Sorting keeps
    // duplicates, so a component missing, added or reached twice makes the lists differ.
    reached.sort();
    expected.sort();
    EXPECT_EQ(reached, expected);
    // The off-screen rasters, the overlay that routes the pointer and the two frames.
    for (const char* absent :
         {"ImLoad", "ImTrans", "ImOr", "ImUndo1", "ImUndo8", "ImOvr", "Shape17", "ShPalet"})
        EXPECT_FALSE(reached.contains(QString::fromLatin1(absent))) << absent;
}

TEST(Accessibility, NamesFollowWhatTheComponentsShow) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    // Asks afresh at each call, so the text read is the one after the latest step.
    const auto name = [](QWidget* c) { return accessible(c)->text(QAccessible::Name); };
    // The number is that of the Shape rows in the table: 10 is Red, 5 is Navy.
    w.ShapeMouseDown(10);
    EXPECT_EQ(name(w.SaLMB), QStringLiteral("Brush colour: Red"));
    w.STransparentMouseDown();
    EXPECT_EQ(name(w.STransparent), QStringLiteral("Transparent colour: Red"));
    // A new brush colour after the transparent one was taken: the first name must move on to Navy
    // while the second stays Red.
    w.ShapeMouseDown(5);
    EXPECT_EQ(name(w.SaLMB), QStringLiteral("Brush colour: Navy"));
    EXPECT_EQ(name(w.STransparent), QStringLiteral("Transparent colour: Red"));
    // The pen is the tool at the start, so another one is chosen first; otherwise the check for
    // the pen below would pass without any change.
    w.BuOval2Click();
    EXPECT_EQ(name(w.ImTool), QStringLiteral("Current tool: Solid ellipse"));
    w.BuDrawClick();
    EXPECT_EQ(name(w.ImTool), QStringLiteral("Current tool: Pixel pen"));
}

TEST(Accessibility, PressActionIsALeftClick) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    // Shape13 is the Blue row, so the press has to leave the brush blue, as a click on it would.
    accessible(w.Shape13)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.SaLMB->brushColor(), surface::clBlue);
    accessible(w.BuLine)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.Tool, 3);
    // Depends on the first press: the panel takes the brush colour, which is still blue because
    // choosing the line tool in between does not touch it.
    accessible(w.Panel1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.Panel1->color(), surface::clBlue);
}

} // namespace
