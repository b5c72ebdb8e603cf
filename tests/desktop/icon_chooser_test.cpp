// The chooser of the icons a file holds: by keys, by the pointer, and as a screen reader reads it.
#include "desktop/icon_chooser.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tests build a chooser over generated pictures, show it, send real key and mouse events to
// its list and read the result back through chosen() and result(). The two are separate: chosen()
// follows the list's selection at once, while result() tells how the dialog was closed. The third
// picture carries a name of its own and the others their number, so that the spoken text can be
// checked.
std::vector<desktop::IconChoice> choices(int count) {
    std::vector<desktop::IconChoice> icons;
    for (int i = 0; i < count; ++i) {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 20 % 360, 255, 255));
        icons.push_back({picture, i == 2 ? QStringLiteral("MAINICON") : QString::number(i + 1)});
    }
    return icons;
}

// Shows the chooser and waits until it is exposed, since the item rectangles and the focus that
// the tests rely on need a window that has been laid out.
struct ShownChooser {
    explicit ShownChooser(int count) : chooser(choices(count)) {
        chooser.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    }
    QListWidget& list() { return *chooser.list(); }
    // How many icons a row holds as the chooser lays them out.
    int columns() {
        // Counts the items whose top edge equals the first one's. The bound is tested first
        // because item() returns null past the end; if everything fits in one row the result is
        // the count.
        int n = 0;
        while (n < list().count() && list().visualItemRect(list().item(n)).top() ==
                                         list().visualItemRect(list().item(0)).top())
            ++n;
        return n;
    }
    desktop::IconChooser chooser;
};

TEST(IconChooser, TheFirstIsSelectedAndTheKeysMoveTheSelection) {
    ShownChooser c(20);
    const int row = c.columns();
    // The row length depends on style and fonts, so it is measured. With a single column Down
    // would land where Right does, and with 20 there would be no second row to move to.
    ASSERT_GT(row, 1);
    ASSERT_LT(row, 20);
    EXPECT_EQ(c.chooser.chosen(), 0u);
    EXPECT_TRUE(c.list().hasFocus());
    struct Step {
        Qt::Key key;
        int expected;
    };
    // The steps build on each other: 0, 1, 2, 1, then 1 + row, back to 1, 19, 0, and a last Left
    // that stays at 0 instead of wrapping round.
    const Step steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_Down, 1 + row},
        {Qt::Key_Up, 1},    {Qt::Key_End, 19},  {Qt::Key_Home, 0}, {Qt::Key_Left, 0},
    };
    for (const Step& s : steps) {
        QTest::keyClick(&c.list(), s.key);
        EXPECT_EQ(c.chooser.chosen(), std::size_t(s.expected)) << s.key;
    }
}

TEST(IconChooser, EnterOpensAndEscapeCancels) {
    {
        ShownChooser c(5);
        QTest::keyClick(&c.list(), Qt::Key_Right);
        QTest::keyClick(&c.list(), Qt::Key_Return);
        EXPECT_EQ(c.chooser.result(), QDialog::Accepted);
        EXPECT_EQ(c.chooser.chosen(), 1u);
    }
    {
        ShownChooser c(5);
        QTest::keyClick(&c.list(), Qt::Key_Escape);
        EXPECT_EQ(c.chooser.result(), QDialog::Rejected);
        EXPECT_FALSE(c.chooser.isVisible());
    }
}

TEST(IconChooser, ThePointerSelectsAndADoubleClickOpens) {
    ShownChooser c(8);
    // Item indexes start at zero, so this is the fourth icon, the one chosen() reports as 3.
    const QPoint third = c.list().visualItemRect(c.list().item(3)).center();
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(c.list().viewport(), Qt::LeftButton, {}, third);
    EXPECT_EQ(c.chooser.chosen(), 3u);
    EXPECT_TRUE(c.chooser.isVisible()) << "a click only selects";
    const QPoint fifth = c.list().visualItemRect(c.list().item(5)).center();
    QTest::mouseClick(c.list().viewport(), Qt::LeftButton, {}, fifth);
    QTest::mouseDClick(c.list().viewport(), Qt::LeftButton, {}, fifth);
    EXPECT_EQ(c.chooser.result(), QDialog::Accepted);
    EXPECT_EQ(c.chooser.chosen(), 5u);
}

// A Ctrl+click takes the selection away: Open then opens nothing, not the first icon.
TEST(IconChooser, NothingSelectedOpensNothing) {
    // Index 0 is the selection the chooser starts with; 3 shows that clearing another icon does
    // not fall back to the first.
    for (int selected : {0, 3}) {
        SCOPED_TRACE(selected);
        ShownChooser c(8);
        const QPoint at = c.list().visualItemRect(c.list().item(selected)).center();
        QTest::mouseClick(c.list().viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(c.chooser.chosen(), std::size_t(selected));
        QTest::mouseClick(c.list().viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        EXPECT_TRUE(c.list().selectedItems().isEmpty());
        EXPECT_EQ(c.chooser.chosen(), std::nullopt);
        auto* buttons = c.chooser.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Open)->click();
        // The dialog is still accepted with nothing selected, so a caller has to check chosen() as
        // well as the result.
        EXPECT_EQ(c.chooser.result(), QDialog::Accepted);
        EXPECT_EQ(c.chooser.chosen(), std::nullopt);
    }
}

TEST(IconChooser, EachIconIsReadWithItsPlaceAndName) {
    ShownChooser c(184);
    EXPECT_EQ(c.list().count(), 184);
    EXPECT_EQ(c.list().item(2)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Icon 3 of 184: MAINICON"));
    // Without a name the colon is left out too.
    EXPECT_EQ(desktop::iconChoiceText(0, 1, QString()), QStringLiteral("Icon 1 of 1"));
    // Each shown as it will open: its cells, unsmoothed.
    const QImage shown = c.list().item(0)->icon().pixmap(64, 64).toImage();
    EXPECT_EQ(shown.pixel(0, 0), QColor::fromHsv(0, 255, 255).rgb());
    // The source is 32 pixels wide, so a filled pixel at 63 shows that it was enlarged to the full
    // 64.
    EXPECT_EQ(shown.pixel(63, 63), QColor::fromHsv(0, 255, 255).rgb());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&c.list());
    ASSERT_NE(list, nullptr);
    bool found = false;
    // Searches the children by their text, so the test does not depend on where the accessible
    // tree places an item.
    for (int i = 0; i < list->childCount() && !found; ++i)
        found =
            list->child(i)->text(QAccessible::Name) == QStringLiteral("Icon 3 of 184: MAINICON");
    EXPECT_TRUE(found);
}

} // namespace
