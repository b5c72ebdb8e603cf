// The strip of sizes speaks as a list: an item for each member, named as its entry says, the
// chosen one selected, and focused while the strip has the focus.
#include "access/size_strip_access.h"
#include "widgets/size_strip.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using widgets::SizeStrip;
using widgets::StripEntry;

// Builds one see-through square picture for each side. A single arg fills both places of "%1 ×
// %1", so side 16 gives "16 × 16", and the entry's longer text becomes "16 × 16, 4 bits", which is
// the name the tests expect the item to speak.
std::vector<StripEntry> entries(const std::vector<int>& sides) {
    std::vector<StripEntry> out;
    for (int side : sides) {
        QImage picture(side, side, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        const QString size = QStringLiteral("%1 × %1").arg(side);
        out.push_back({picture, size, size + QStringLiteral(", 4 bits"), {}, {}});
    }
    return out;
}

// What assistive technology was told: the event, and the item it was about.
struct Told {
    QAccessible::Event type;
    // The item's index in the strip, or -1 when the event is about the list itself.
    int child;
};
// Qt takes a plain function as its update handler, which can capture nothing, so the record it
// writes to is reached through this pointer. It is null except while a Listening lives.
std::vector<Told>* told = nullptr;

// Copies out the two values the tests compare and keeps no pointer to the event. It does not pass
// the event on to the handler it replaced.
void remember(QAccessibleEvent* event) {
    if (told)
        told->push_back({event->type(), event->child()});
}

// A shown strip of four entries with entry 1, the 24 × 24 one, chosen at the start; the focus
// tests count on that index.
struct AccessibleStrip {
    AccessibleStrip() {
        accessibility::installSizeStripAccessibility();
        accessibility::installSizeStripAccessibility(); // once is enough; twice does no harm
        strip->setAccessibleName(QStringLiteral("Sizes"));
        strip->setEntries(entries({16, 24, 32, 48}), 1);
        strip->setGeometry(QRect(QPoint(20, 30), strip->sizeFor(313)));
        // QRect::right() is the last column inside the strip, so adding 11 leaves ten pixels of
        // window beyond it.
        window.resize(strip->geometry().right() + 11, 353);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Qt keeps and owns this interface, so nothing here deletes it.
        list = QAccessible::queryAccessibleInterface(strip);
    }

    // Declared before the strip, whose initialiser takes its address. As the strip's parent it
    // also deletes it.
    QWidget window;
    SizeStrip* strip = new SizeStrip(&window);
    QAccessibleInterface* list = nullptr;
};

// Events reach `events` while the test lives, as they would a screen reader.
struct Listening {
    Listening() {
        told = &events;
        previous = QAccessible::installUpdateHandler(remember);
        // This is a request that the platform may not grant, which is why the test asks isActive()
        // afterwards.
        QAccessible::setActive(true);
    }
    ~Listening() {
        // The old handler goes back first, and the events member is destroyed only after this
        // body, so no late event is written to a record that is gone.
        QAccessible::installUpdateHandler(previous);
        told = nullptr;
    }
    // Looks through the whole record, whatever the order or number of events; a test that cares
    // about one step clears the events before it.
    bool has(QAccessible::Event type, int child) const {
        for (const Told& t : events)
            if (t.type == type && t.child == child)
                return true;
        return false;
    }
    std::vector<Told> events;
    QAccessible::UpdateHandler previous = nullptr;
};

TEST(SizeStripAccess, AListOfNamedItems) {
    AccessibleStrip s;
    ASSERT_NE(s.list, nullptr);
    EXPECT_EQ(s.list->role(), QAccessible::List);
    EXPECT_EQ(s.list->text(QAccessible::Name), QStringLiteral("Sizes"));
    EXPECT_TRUE(s.list->state().focusable);
    ASSERT_EQ(s.list->childCount(), 4);
    const QStringList names{"16 × 16, 4 bits", "24 × 24, 4 bits", "32 × 32, 4 bits",
                            "48 × 48, 4 bits"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* item = s.list->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isValid());
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), names[i]);
        EXPECT_TRUE(item->state().selectable);
        EXPECT_EQ(item->parent(), s.list);
        EXPECT_EQ(s.list->indexOfChild(item), i);
        EXPECT_EQ(s.list->child(i), item) << "the same item each time";
        EXPECT_NE(QAccessible::uniqueId(item), 0u);
        // On the screen where the entry is drawn.
        const QRect bounds = s.strip->entryRect(i);
        // entryRect is in the strip's own coordinates and the item's rect in screen coordinates.
        // Only the corner needs mapping, as the size stays the same.
        EXPECT_EQ(item->rect(), QRect(s.strip->mapToGlobal(bounds.topLeft()), bounds.size()));
        EXPECT_EQ(s.list->childAt(item->rect().center().x(), item->rect().center().y()), item);
    }
    // One past the last index and one before the first both give null.
    EXPECT_EQ(s.list->child(4), nullptr);
    EXPECT_EQ(s.list->child(-1), nullptr);
    EXPECT_EQ(s.list->indexOfChild(s.list), -1);
    // A point inside the strip but on none of its entries finds no item.
    const QPoint corner = s.strip->mapToGlobal(QPoint(1, 1));
    EXPECT_EQ(s.list->childAt(corner.x(), corner.y()), nullptr);
}

TEST(SizeStripAccess, SelectedFollowsTheChosenEntry) {
    AccessibleStrip s;
    // With -1 no entry is chosen, so i == chosen fails for all four items.
    for (int chosen : {1, 3, 0, -1}) {
        s.strip->setSelected(chosen);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.list->child(i)->state().selected, i == chosen) << chosen << " " << i;
    }
}

TEST(SizeStripAccess, FocusedItemWhileTheStripHasTheFocus) {
    AccessibleStrip s;
    s.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
    // Showing and activating the window may already have focused the strip, so the test starts
    // from a known state without focus.
    s.strip->clearFocus();
    EXPECT_EQ(s.list->focusChild(), nullptr);
    EXPECT_FALSE(s.list->child(1)->state().focused);
    s.strip->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(s.strip->hasFocus());
    EXPECT_EQ(s.list->focusChild(), s.list->child(1));
    EXPECT_TRUE(s.list->child(1)->state().focused);
    EXPECT_FALSE(s.list->child(2)->state().focused);
    s.strip->setSelected(2);
    EXPECT_EQ(s.list->focusChild(), s.list->child(2));
    EXPECT_TRUE(s.list->child(2)->state().focused);
}

TEST(SizeStripAccess, FewerEntriesFewerItems) {
    AccessibleStrip s;
    // Held across the change of entries: the item must stay callable and report itself invalid
    // once its entry has gone.
    QAccessibleInterface* last = s.list->child(3);
    s.strip->setEntries(entries({16, 32}), 0);
    EXPECT_EQ(s.list->childCount(), 2);
    EXPECT_FALSE(last->isValid());
    EXPECT_EQ(s.list->child(3), nullptr);
    // Item 1 was "24 × 24, 4 bits" before, so the name has to come from the present entries.
    EXPECT_EQ(s.list->child(1)->text(QAccessible::Name), QStringLiteral("32 × 32, 4 bits"));
}

TEST(SizeStripAccess, ScreenReaderHearsTheNewChoice) {
    AccessibleStrip s;
    s.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
    s.strip->clearFocus();
    Listening listening;
    // Offscreen nothing is sent; on the accessibility bus (access_size_strip_on_the_bus) it must
    // be.
    if (!QAccessible::isActive()) {
        // Where the variable demands accessibility, an inactive bridge is a failure, so that run
        // cannot pass by skipping.
        ASSERT_FALSE(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            << "the bridge to the accessibility bus is not on";
        GTEST_SKIP() << "no assistive technology listens on this platform";
    }
    s.strip->setSelected(2);
    EXPECT_TRUE(listening.has(QAccessible::Selection, 2));
    EXPECT_FALSE(listening.has(QAccessible::Focus, 2)) << "not focused yet";

    // Cleared so that only events caused by the focus change can satisfy the checks below.
    listening.events.clear();
    s.strip->setFocus(Qt::TabFocusReason);
    // Qt tells of the list's focus, and then the strip of its chosen item.
    for (int wait = 0; wait < 100 && !listening.has(QAccessible::Focus, 2); ++wait)
        QTest::qWait(10);
    EXPECT_TRUE(listening.has(QAccessible::Focus, 2));
    // back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(listening.events.empty());
    // The item must come after the list's own focus event, or the last thing told would be the
    // list, not the chosen size.
    EXPECT_EQ(listening.events.back().child, 2);

    listening.events.clear();
    s.strip->setSelected(3);
    EXPECT_TRUE(listening.has(QAccessible::Selection, 3));
    EXPECT_TRUE(listening.has(QAccessible::Focus, 3));
    listening.events.clear();
    s.strip->setSelected(3);
    EXPECT_TRUE(listening.events.empty()) << "nothing new, nothing said";
    s.strip->setEntries(entries({16, 32}), 0);
    EXPECT_TRUE(listening.has(QAccessible::ObjectReorder, -1));
    EXPECT_TRUE(listening.has(QAccessible::Selection, 0));
}

} // namespace

TEST(SizeStripAccess, PressingAnItemChoosesItsEntry) {
    AccessibleStrip s;
    std::vector<int> chosen;
    QObject::connect(s.strip, &SizeStrip::chosen, [&](int index) { chosen.push_back(index); });
    QAccessibleInterface* item = s.list->child(2);
    ASSERT_NE(item, nullptr);
    QAccessibleActionInterface* actions = item->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    // An unknown action name is ignored, so the record still holds the single 2 from the press.
    actions->doAction(QStringLiteral("no such action"));
    EXPECT_EQ(chosen, std::vector<int>{2});
    // An item past the entries there are now does nothing.
    s.strip->setEntries(entries({16}), 0);
    // The same action interface is used after its entry, index 2, has gone from a strip that now
    // has one entry; the record must not grow.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(chosen, std::vector<int>{2});
}
