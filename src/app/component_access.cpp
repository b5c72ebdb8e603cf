/*
 * Gives the main window's components their roles, names and actions for assistive technology.
 * describeComponents() writes the table's rows onto the widgets as accessible names and
 * properties; the interfaces that componentFactory() makes read those properties whenever they are
 * asked, so nothing is stored twice. Focus and pressing follow the keyboard code: isKeyboardStop()
 * decides what can take the focus, and activateComponent() does the press. The window's own
 * interface lists its children without those marked as left out.
 */
#include "app/component_access.h"

#include "app/keyboard_access.h"
#include "app/main_window.h"
#include "app/maker_link.h"
#include "app/panel.h"
#include "app/shape.h"
#include "app/spoken_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>

namespace app {

namespace {

const char* const kRoleProperty = "accessibleRole";
const char* const kLeftOutProperty = "accessibleLeftOut";

using Role = QAccessible::Role;

// One row of the table: `component` is the object name by which describeComponents() finds the
// widget, so a renamed widget silently loses its row.
struct Access {
    const char* component;
    Role role;
    // The name; for a swatch, what goes before its colour's name.
    const char* name;
    // Empty: the hint describes it.
    const char* description = "";
    // Works only for a TShape; another widget gets `name` as it stands.
    bool namedByColor = false;
};

// Written beside the component table: every component a person uses.
const Access kAccess[] = {
    {"Image1", Role::Canvas, "Icon grid"},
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
    {"SaLMB", Role::StaticText, "Brush colour: ", "", true},
    {"BuSave", Role::Button, "Save"},
    {"STransparent", Role::Button, "Transparent colour: ", "", true},
    {"BuOpen", Role::Button, "Open"},
    {"BuUndo", Role::Button, "Undo"},
    {"BuNew", Role::Button, "New"},
    {"Panel2", Role::Grouping, "Tools"},
    {"ImTool", Role::Graphic, "Current tool: Pixel pen"},
    {"BuDraw", Role::Button, "Pixel pen"},
    {"BuLine", Role::Button, "Line"},
    {"BuRect", Role::Button, "Rectangle outline"},
    {"BuBox", Role::Button, "Solid rectangle"},
    {"BuOval", Role::Button, "Ellipse outline"},
    {"BuOval2", Role::Button, "Solid ellipse"},
    {"BuFill", Role::Button, "Flood fill"},
    {"Panel1", Role::Grouping, "Preview",
     "Click to give the previews the brush colour as background"},
    {"ImPre", Role::Graphic, "Bitmap preview"},
    {"ImAnd", Role::Graphic, "Mask preview"},
    {"ImIcon", Role::Graphic, "Icon preview"},
    {"ImUndoTo", Role::Graphic, "Undo preview"},
    {"ButtonRoRight", Role::Button, "Scroll right"},
    {"ButtonRoLeft", Role::Button, "Scroll left"},
    {"ButtonRoUp", Role::Button, "Scroll up"},
    {"ButtonRoDown", Role::Button, "Scroll down"},
    {"Panel3", Role::Link, ""},
};

// Off screen, the overlay that only routes the pointer over the grid, and the two frames.
const char* const kLeftOut[] = {"ImOvr",   "ImLoad",  "ImTrans", "ImOr",    "ImUndo1",
                                "ImUndo2", "ImUndo3", "ImUndo4", "ImUndo5", "ImUndo6",
                                "ImUndo7", "ImUndo8", "Shape17", "ShPalet"};

// An unset property reads as an invalid QVariant, which is false, so a widget is shown unless it
// was marked.
bool isLeftOut(const QWidget* w) {
    return w->property(kLeftOutProperty).toBool();
}

// A component of the window: its role from its row, focusable when the keyboard reaches it,
// and pressed as a left click presses it.
class ComponentAccessible : public QAccessibleWidget {
  public:
    explicit ComponentAccessible(QWidget* w) : QAccessibleWidget(w) {}

    Role role() const override {
        // Read on each call, because the role may be written after this interface is made. Until
        // then the base class's role answers.
        const QVariant role = widget()->property(kRoleProperty);
        return role.isValid() ? Role(role.toInt()) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Asks for the keyboard stop rather than the focus policy, so a component that the
        // keyboard code reaches counts as focusable in either case.
        if (isKeyboardStop(widget()))
            state.focusable = true;
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // The base class may list the focus action already; the check keeps it from appearing
        // twice.
        if (isKeyboardStop(widget()) && !names.contains(setFocusAction()))
            names << setFocusAction();
        if (canPress())
            names.prepend(pressAction());
        return names;
    }

    // Accepts what actionNames() offers under the same conditions, so the two must change
    // together. Anything else goes to the base class.
    void doAction(const QString& action) override {
        if (action == pressAction() && canPress())
            activateComponent(widget());
        else if (action == setFocusAction() && isKeyboardStop(widget()))
            widget()->setFocus(Qt::OtherFocusReason);
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    // A grouping can be pressed only when it is a keyboard stop. Panel1 is in the keyboard chain
    // and so offers the press; Panel2, also a grouping, is not and offers none. The brush colour
    // SaLMB, a static text, is never pressable.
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

    // The count, child() and indexOfChild() all go through shown(), so that an index means the
    // same widget in each of them.
    int childCount() const override { return int(shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        // An object that is not a widget casts to null, which is not in the list, so it gives -1
        // just as a left-out widget does.
        return int(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    QList<QWidget*> shown() const {
        QList<QWidget*> children;
        // Walks direct children only. isWindow() drops dialogs that have this window as parent,
        // since they are top-level windows of their own.
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !isLeftOut(w))
                children << w;
        return children;
    }
};

// Qt offers the class names of an object from the most derived upwards, so a subclass of a listed
// class is served too. Null tells Qt to go on to the next class or factory. The names are compared
// as text with their namespace, so renaming a class or moving it must be matched here.
QAccessibleInterface* componentFactory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("app::TZumbel"))
        return new WindowAccessible(w);
    if (className == QLatin1String("app::TShape") || className == QLatin1String("app::TImage") ||
        className == QLatin1String("app::TPanel") ||
        className == QLatin1String("app::TSpeedButton"))
        return new ComponentAccessible(w);
    return nullptr;
}

// Names the swatch at once and again at each brushColorChanged, with the prefix before the
// colour's name.
void nameByColor(TShape* swatch, const QString& prefix) {
    const auto name = [swatch, prefix] {
        swatch->setAccessibleName(prefix + colorName(swatch->brushColor()));
    };
    name();
    // The swatch is also the context object, so the connection, and the pointer the lambda holds,
    // end with it.
    QObject::connect(swatch, &TShape::brushColorChanged, swatch, name);
}

} // namespace

void installComponentAccessibility() {
    QAccessible::installFactory(componentFactory);
}

// Needs the components to exist under their object names; a name that is not found is skipped.
// Meant to run once for a window, as each run connects the swatches anew.
void describeComponents(TZumbel& window) {
    for (const Access& row : kAccess) {
        auto* w = window.findChild<QWidget*>(QString::fromLatin1(row.component));
        if (!w)
            continue;
        w->setProperty(kRoleProperty, int(row.role));
        if (auto* swatch = qobject_cast<TShape*>(w); swatch && row.namedByColor)
            nameByColor(swatch, QString::fromUtf8(row.name));
        else
            w->setAccessibleName(QString::fromUtf8(row.name));
        if (*row.description)
            w->setAccessibleDescription(QString::fromUtf8(row.description));
    }
    // Must follow the loop, whose row for Panel3 sets an empty name. simplified() turns line
    // breaks and runs of spaces in the caption into single spaces.
    window.Panel3->setAccessibleName(linkCaption().simplified());
    window.Panel3->setAccessibleDescription(makerAddress());
    for (const char* name : kLeftOut)
        if (auto* w = window.findChild<QWidget*>(QString::fromLatin1(name)))
            w->setProperty(kLeftOutProperty, true);
}

// Takes the button's accessible name, so describeComponents() must have run first: BuLine gives
// "Current tool: Line".
void describeCurrentTool(QWidget& indicator, const QWidget& button) {
    indicator.setAccessibleName(QStringLiteral("Current tool: ") + button.accessibleName());
}

} // namespace app
