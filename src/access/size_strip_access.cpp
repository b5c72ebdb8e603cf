#include "access/size_strip_access.h"

#include "widgets/size_strip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>

namespace accessibility {

namespace {

using widgets::SizeStrip;

// One entry of the strip. It holds no object of its own, so the list keeps it (registered with
// Qt, which hands out its id) until the list goes.
class SizeStripItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    SizeStripItemAccessible(SizeStrip* strip, int index) : strip_(strip), index_(index) {}

    bool isValid() const override { return strip_ && index_ < strip_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return strip_ ? strip_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        return strip_ ? QAccessible::queryAccessibleInterface(strip_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return strip_->entry(index_).spokenName;
        return t == QAccessible::Description ? strip_->entry(index_).hint : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return QRect();
        const QRect bounds = strip_->entryRect(index_);
        return QRect(strip_->mapToGlobal(bounds.topLeft()), bounds.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = strip_->selected() == index_;
        state.focused = state.selected && strip_->hasFocus();
        state.invisible = !strip_->isVisible();
        return state;
    }

    int index() const { return index_; }
    const SizeStrip* strip() const { return strip_.data(); }

    // Pressed, an entry is chosen as by a click on it.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        return isValid() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            emit strip_->chosen(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<SizeStrip> strip_;
    int index_;
};

// Tells assistive technology what changes in the strip: the chosen entry is selected, and
// focused while the strip has the focus. Made with the strip's interface, so only once
// assistive technology has asked for it; a child of the strip.
class SizeStripAnnouncer : public QObject {
  public:
    explicit SizeStripAnnouncer(SizeStrip* strip) : QObject(strip), strip_(strip) {
        connect(strip, &SizeStrip::selectedChanged, this, &SizeStripAnnouncer::selectionMoved);
        connect(strip, &SizeStrip::entriesChanged, this, [strip] {
            QAccessibleEvent reordered(strip, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reordered);
        });
        strip->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // After Qt has told of the list's own focus, so that the entry is what is heard last.
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, &SizeStripAnnouncer::focusMoved, Qt::QueuedConnection);
        return false;
    }

  private:
    void selectionMoved(int index) {
        if (index < 0)
            return;
        QAccessibleEvent selection(strip_, QAccessible::Selection);
        selection.setChild(index);
        QAccessible::updateAccessibility(&selection);
        focusMoved();
    }

    void focusMoved() {
        if (strip_->selected() < 0 || !strip_->hasFocus())
            return;
        QAccessibleEvent focus(strip_, QAccessible::Focus);
        focus.setChild(strip_->selected());
        QAccessible::updateAccessibility(&focus);
    }

    SizeStrip* strip_;
};

// The strip as a list of its entries.
class SizeStripAccessible : public QAccessibleWidget {
  public:
    explicit SizeStripAccessible(SizeStrip* strip) : QAccessibleWidget(strip, QAccessible::List) {
        new SizeStripAnnouncer(strip);
    }

    ~SizeStripAccessible() override {
        for (QAccessible::Id id : std::as_const(items_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return strip()->count(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto found = items_.constFind(index); found != items_.cend())
            return QAccessible::accessibleInterface(*found);
        auto* item = new SizeStripItemAccessible(strip(), index);
        items_.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const SizeStripItemAccessible*>(child);
        return item && item->strip() == strip() && item->isValid() ? item->index() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        return child(strip()->entryAt(strip()->mapFromGlobal(QPoint(x, y))));
    }

    QAccessibleInterface* focusChild() const override {
        return strip()->hasFocus() ? child(strip()->selected()) : nullptr;
    }

  private:
    SizeStrip* strip() const { return static_cast<SizeStrip*>(widget()); }

    // The items made so far, by index: the same one each time it is asked for.
    mutable QHash<int, QAccessible::Id> items_;
};

QAccessibleInterface* sizeStripFactory(const QString&, QObject* object) {
    if (auto* strip = qobject_cast<SizeStrip*>(object))
        return new SizeStripAccessible(strip);
    return nullptr;
}

} // namespace

void installSizeStripAccessibility() {
    // A factory installed twice would be asked twice.
    static const bool installed = [] {
        QAccessible::installFactory(sizeStripFactory);
        return true;
    }();
    (void)installed;
}

} // namespace accessibility
