#include "access/component_access.h"

#include "access/keyboard_access.h"
#include "access/spoken_text.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>

namespace accessibility {

namespace {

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

bool isLeftOut(const QWidget* w) {
    return w->property(kLeftOutProperty).toBool();
}

// A component of the window: its role from its row, focusable when the keyboard reaches it,
// and pressed as a left click presses it.
class ComponentAccessible : public QAccessibleWidget {
  public:
    explicit ComponentAccessible(QWidget* w) : QAccessibleWidget(w) {}

    Role role() const override {
        const QVariant role = widget()->property(kRoleProperty);
        return role.isValid() ? Role(role.toInt()) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (isKeyboardStop(widget()))
            state.focusable = true;
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (isKeyboardStop(widget()) && !names.contains(setFocusAction()))
            names << setFocusAction();
        if (canPress())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && canPress())
            activateComponent(widget());
        else if (action == setFocusAction() && isKeyboardStop(widget()))
            widget()->setFocus(Qt::OtherFocusReason);
        else
            QAccessibleWidget::doAction(action);
    }

  private:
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
        return int(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    QList<QWidget*> shown() const {
        QList<QWidget*> children;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !isLeftOut(w))
                children << w;
        return children;
    }
};

QAccessibleInterface* componentFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (w->property(kWindowProperty).toBool())
        return new WindowAccessible(w);
    if (qobject_cast<widgets::TShape*>(w) || qobject_cast<widgets::TImage*>(w) ||
        qobject_cast<widgets::TPanel*>(w) || qobject_cast<widgets::TSpeedButton*>(w))
        return new ComponentAccessible(w);
    return nullptr;
}

void nameByColor(widgets::TShape* swatch, const QString& prefix) {
    const auto name = [swatch, prefix] {
        swatch->setAccessibleName(prefix + colorName(swatch->brushColor()));
    };
    name();
    QObject::connect(swatch, &widgets::TShape::brushColorChanged, swatch, name);
}

} // namespace

void installComponentAccessibility(QWidget& window) {
    window.setProperty(kWindowProperty, true);
    // Once for the program: a factory installed twice would be asked twice.
    static const bool installed = [] {
        QAccessible::installFactory(componentFactory);
        return true;
    }();
    (void)installed;
}

void describeComponents(QWidget& window, widgets::TPanel& linkBar, const QString& address) {
    for (const Access& row : kAccess) {
        auto* w = window.findChild<QWidget*>(QString::fromLatin1(row.component));
        if (!w)
            continue;
        w->setProperty(kRoleProperty, int(row.role));
        if (auto* swatch = qobject_cast<widgets::TShape*>(w); swatch && row.namedByColor)
            nameByColor(swatch, QString::fromUtf8(row.name));
        else
            w->setAccessibleName(QString::fromUtf8(row.name));
        if (*row.description)
            w->setAccessibleDescription(QString::fromUtf8(row.description));
    }
    linkBar.setAccessibleName(linkBar.caption().simplified());
    linkBar.setAccessibleDescription(address);
    for (const char* name : kLeftOut)
        if (auto* w = window.findChild<QWidget*>(QString::fromLatin1(name)))
            w->setProperty(kLeftOutProperty, true);
}

void describeCurrentTool(QWidget& indicator, const QWidget& button) {
    indicator.setAccessibleName(QStringLiteral("Current tool: ") + button.accessibleName());
}

} // namespace accessibility
