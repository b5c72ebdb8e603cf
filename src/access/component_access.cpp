/*
 * Gives assistive technology a role, a name and sometimes a description for the window's
 * components. A table keyed by object name is written onto the widgets as accessible names and
 * dynamic properties, and the accessible objects that Qt asks the factory for read those
 * properties on each call. The window's own object filters its children by the same means. The
 * window must be marked before anything asks for its accessible object, because Qt keeps the first
 * one made for a widget; the descriptions can be filled in or changed afterwards.
 */
#include "access/component_access.h"

#include "access/keyboard_access.h"
#include "access/spoken_text.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPushButton>

namespace accessibility {

namespace {

// These properties are the only link between the functions at the end, which write them, and the
// accessible objects and factory, which read them. A widget without one reads as an invalid
// QVariant: no role of its own, not the window, not left out.
const char* const kRoleProperty = "accessibleRole";
const char* const kWindowProperty = "accessibleComponentWindow";
const char* const kLeftOutProperty = "accessibleLeftOut";

using Role = QAccessible::Role;

struct Access {
    const char* component;
    Role role;
    // The name; for a swatch, what goes before its colour's name.
    const char* name;
    // Empty: the hint describes it.
    const char* description = "";
    // Takes effect only on a TShape; on another widget the name is used alone, as fixed text.
    bool namedByColor = false;
};

// Written beside the component table: every component a person uses.
const Access kAccess[] = {
    {"Image1", Role::Canvas, QT_TRANSLATE_NOOP("Accessibility", "Icon grid")},
    {"Shape1", Role::Button, "", "", true},
    {"Shape2", Role::Button, "", "", true},
    {"Shape3", Role::Button, "", "", true},
    {"Shape4", Role::Button, "", "", true},
    {"Shape5", Role::Button, "", "", true},
    {"Shape6", Role::Button, "", "", true},
    {"Shape7", Role::Button, "", "", true},
    {"Shape8", Role::Button, "", "", true},
    {"Shape9", Role::Button, "", "", true},
    {"Shape10", Role::Button, "", "", true},
    {"Shape11", Role::Button, "", "", true},
    {"Shape12", Role::Button, "", "", true},
    {"Shape13", Role::Button, "", "", true},
    {"Shape14", Role::Button, "", "", true},
    {"Shape15", Role::Button, "", "", true},
    {"Shape16", Role::Button, "", "", true},
    {"SaLMB", Role::StaticText, QT_TRANSLATE_NOOP("Accessibility", "Brush colour: "), "", true},
    {"BuSave", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Save")},
    {"STransparent", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Transparent colour: "), "",
     true},
    {"BuOpen", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Open")},
    {"BuUndo", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Undo")},
    {"BuNew", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "New")},
    {"Panel2", Role::Grouping, QT_TRANSLATE_NOOP("Accessibility", "Tools")},
    {"ImTool", Role::Graphic, QT_TRANSLATE_NOOP("Accessibility", "Current tool: Pixel pen")},
    {"BuDraw", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Pixel pen")},
    {"BuLine", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Line")},
    {"BuRect", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Rectangle outline")},
    {"BuBox", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Solid rectangle")},
    {"BuOval", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Ellipse outline")},
    {"BuOval2", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Solid ellipse")},
    {"BuFill", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Flood fill")},
    {"Panel4", Role::Grouping, QT_TRANSLATE_NOOP("Accessibility", "More tools")},
    {"BuPick", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Colour picker")},
    {"BuSelect", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Rectangle selection")},
    {"BuReplace", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Replace colour")},
    {"BuMirror", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Mirror drawing")},
    {"BuFlipH", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Flip horizontally")},
    {"BuFlipV", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Flip vertically")},
    {"BuRotRight", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Rotate clockwise")},
    {"BuRotLeft", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Rotate counter-clockwise")},
    {"Panel1", Role::Grouping, QT_TRANSLATE_NOOP("Accessibility", "Preview"),
     QT_TRANSLATE_NOOP("Accessibility",
                       "Click to give the previews the brush colour as background")},
    {"ImPre", Role::Graphic, QT_TRANSLATE_NOOP("Accessibility", "Bitmap preview")},
    {"ImAnd", Role::Graphic, QT_TRANSLATE_NOOP("Accessibility", "Mask preview")},
    {"ImIcon", Role::Graphic, QT_TRANSLATE_NOOP("Accessibility", "Icon preview")},
    {"ImUndoTo", Role::Graphic, QT_TRANSLATE_NOOP("Accessibility", "Undo preview")},
    {"ButtonRoRight", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Scroll right")},
    {"ButtonRoLeft", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Scroll left")},
    {"ButtonRoUp", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Scroll up")},
    {"ButtonRoDown", Role::Button, QT_TRANSLATE_NOOP("Accessibility", "Scroll down")},
    {"Panel3", Role::Link, ""},
};

// Off screen, the overlay that only routes the pointer over the grid, and the frames.
const char* const kLeftOut[] = {"ImOvr",   "ImLoad",  "ImTrans", "ImOr",    "ImUndo1",
                                "ImUndo2", "ImUndo3", "ImUndo4", "ImUndo5", "ImUndo6",
                                "ImUndo7", "ImUndo8", "Shape17", "ShPalet", "Frame"};

// The table's texts are only marked for translation, so the lookup happens here and needs the same
// "Accessibility" context. An empty text stays empty without a lookup.
QString translated(const char* text) {
    return *text ? QCoreApplication::translate("Accessibility", text) : QString();
}

bool isLeftOut(const QWidget* w) {
    return w->property(kLeftOutProperty).toBool();
}

// A component of the window: its role from its row, focusable when the keyboard reaches it,
// and pressed as a left click presses it.
class ComponentAccessible : public QAccessibleWidget {
  public:
    explicit ComponentAccessible(QWidget* w) : QAccessibleWidget(w) {}

    // Read afresh on each call, so a role set after this object was made still counts. Without the
    // property, as for the same widget class in another window, the base class's role stands.
    Role role() const override {
        const QVariant role = widget()->property(kRoleProperty);
        return role.isValid() ? Role(role.toInt()) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (isKeyboardStop(widget()))
            state.focusable = true;
        // A button that stays down while its mode is on (mirror drawing) says so.
        if (auto* button = qobject_cast<const QAbstractButton*>(widget());
            button && button->isCheckable()) {
            state.checkable = true;
            state.checked = button->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (isKeyboardStop(widget()) && !names.contains(setFocusAction()))
            names << setFocusAction();
        // Offered under the same condition that doAction tests, so a press that is listed is also
        // carried out. It goes to the front, ahead of setting the focus.
        if (canPress())
            names.prepend(pressAction());
        return names;
    }

    // An action that this widget does not offer, such as a press on a Graphic, falls through to
    // the base class.
    void doAction(const QString& action) override {
        if (action == pressAction() && canPress())
            activateComponent(widget());
        else if (action == setFocusAction() && isKeyboardStop(widget()))
            widget()->setFocus(Qt::OtherFocusReason);
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    // Buttons and links can always be pressed, but a grouping only when the keyboard stops at it;
    // other panels merely hold their components.
    bool canPress() const {
        const Role r = role();
        return r == Role::Button || r == Role::Link ||
               (r == Role::Grouping && isKeyboardStop(widget()));
    }
};

// The window shows assistive technology only the components that are left in.
class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w, Role::Window) {}

    // Count, child and index all come from shown(), so they agree with each other as long as no
    // child is shown, hidden or reordered in between.
    int childCount() const override { return int(shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }

    // A child that is left out or hidden, or whose object is not a widget, gives -1, as a null one
    // does.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return int(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    // Only direct children pass through here; what stands inside a panel is listed by the panel's
    // own accessible object. isHidden() asks about the child itself, so components still count
    // while the window is not on screen, whereas isVisible() would drop them all. Child windows
    // such as dialogs are not components and are skipped.
    QList<QWidget*> shown() const {
        QList<QWidget*> children;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && !w->isWindow() && !isLeftOut(w) && !w->isHidden())
                children << w;
        return children;
    }
};

// Qt calls this for objects all over the program, not just for the marked window's. A null result
// passes the object on to the other factories and Qt's own defaults.
QAccessibleInterface* componentFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (w->property(kWindowProperty).toBool())
        return new WindowAccessible(w);
    // Only these classes read the role property. A table row naming a widget of another class
    // still sets its name and description, but its role stays the one Qt gives it.
    if (qobject_cast<widgets::TShape*>(w) || qobject_cast<widgets::TImage*>(w) ||
        qobject_cast<widgets::TPanel*>(w) || qobject_cast<widgets::TSpeedButton*>(w))
        return new ComponentAccessible(w);
    return nullptr;
}

// The lambda outlives this call, so it holds its own copy of the prefix. With an empty prefix the
// name is the colour's name alone.
void nameByColor(widgets::TShape* swatch, const QString& prefix) {
    const auto name = [swatch, prefix] {
        swatch->setAccessibleName(prefix + colorName(swatch->brushColor()));
    };
    // The signal reports only later changes, so the present colour is named at once.
    name();
    // With the swatch as context object, the connection ends when the swatch is destroyed. Each
    // call adds another connection, so one call per swatch is enough.
    QObject::connect(swatch, &widgets::TShape::brushColorChanged, swatch, name);
}

} // namespace

void installComponentAccessibility(QWidget& window) {
    // The mark is set for each window passed in, while the factory below is installed just once.
    window.setProperty(kWindowProperty, true);
    // Once for the program: a factory installed twice would be asked twice.
    static const bool installed = [] {
        QAccessible::installFactory(componentFactory);
        return true;
    }();
    (void)installed;
}

void describeComponents(QWidget& window, widgets::TPanel& linkBar, const QString& address) {
    // Every component by its name, found in one walk over the window rather than one per row.
    QHash<QString, QWidget*> byName;
    // The search goes down through the panels too. Where two widgets share a name, the first one
    // found keeps it.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!byName.contains(w->objectName()))
            byName.insert(w->objectName(), w);
    const auto component = [&byName](const char* name) {
        return byName.value(QString::fromLatin1(name));
    };
    // A row whose component is not in this window is skipped.
    for (const Access& row : kAccess) {
        auto* w = component(row.component);
        if (!w)
            continue;
        w->setProperty(kRoleProperty, int(row.role));
        if (auto* swatch = qobject_cast<widgets::TShape*>(w); swatch && row.namedByColor)
            nameByColor(swatch, translated(row.name));
        else
            w->setAccessibleName(translated(row.name));
        // An empty description is not written, so one set elsewhere survives, such as the cell
        // text that CellCursor puts on its grid.
        if (*row.description)
            w->setAccessibleDescription(translated(row.description));
    }
    // This has to follow the loop: the table's Link row has an empty name and would blank a name
    // given to its panel earlier. simplified() trims the caption and turns each run of white
    // space, line breaks included, into one space.
    linkBar.setAccessibleName(linkBar.caption().simplified());
    linkBar.setAccessibleDescription(address);
    for (const char* name : kLeftOut)
        if (auto* w = component(name))
            w->setProperty(kLeftOutProperty, true);
}

// Copies the button's accessible name, so describeComponents must have run first. For BuLine the
// untranslated result is "Current tool: Line". A translation has to keep the %1.
void describeCurrentTool(QWidget& indicator, const QWidget& button) {
    indicator.setAccessibleName(QCoreApplication::translate("Accessibility", "Current tool: %1")
                                    .arg(button.accessibleName()));
}

} // namespace accessibility
