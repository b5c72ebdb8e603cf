// The choice of how a picture's colours are reduced: by keys, by the pointer, and as a screen
// reader reads it.
#include "desktop/reduction_chooser.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Three 32 × 32 pictures, solid red, green and blue in that order, so a test can tell by colour
// which one it sees. The one yellow pixel in the corner of each lets a test see how the picture
// was enlarged.
std::vector<QImage> results() {
    std::vector<QImage> shown;
    for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)}) {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(colour);
        picture.setPixel(0, 0, qRgb(255, 255, 0));
        shown.push_back(picture);
    }
    return shown;
}

// Opens with show() and not exec(), so the constructor returns and the test itself sends the keys
// and clicks. The wait matters: focus and item positions are checked on a window that is on the
// screen.
struct ShownChooser {
    explicit ShownChooser(std::size_t selected) : chooser(results(), selected) {
        chooser.show();
        // EXPECT and not ASSERT, because a fatal assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    }
    QListWidget& list() { return *chooser.list(); }
    desktop::ReductionChooser chooser;
};

TEST(ReductionChooser, TheGivenWayIsSelectedSideBySideAndTheKeysMove) {
    ShownChooser c(1);
    EXPECT_EQ(c.chooser.chosen(), 1u);
    EXPECT_TRUE(c.list().hasFocus());
    const QRect first = c.list().visualItemRect(c.list().item(0));
    const QRect last = c.list().visualItemRect(c.list().item(2));
    EXPECT_EQ(first.top(), last.top()) << "side by side";
    // visualItemRect gives viewport coordinates, so the rectangle is compared with the viewport's
    // and not with the list's.
    EXPECT_TRUE(c.list().viewport()->rect().contains(last)) << "all three in view";
    struct Step {
        Qt::Key key;
        std::size_t expected;
    };
    // Each step starts where the one before ended, so the order counts. From 1, Right goes to 2
    // and the second Right stays there, as the ends do not wrap; Left gives 1, Home 0, Left stays
    // at 0, End gives 2.
    const Step steps[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1},
                          {Qt::Key_Home, 0},  {Qt::Key_Left, 0},  {Qt::Key_End, 2}};
    for (const Step& s : steps) {
        QTest::keyClick(&c.list(), s.key);
        EXPECT_EQ(c.chooser.chosen(), s.expected) << s.key;
    }
}

TEST(ReductionChooser, EnterTakesEscapeCancelsADoubleClickTakes) {
    {
        ShownChooser c(0);
        // Moving from 0 to 1 first shows that Enter takes the current selection and not the one
        // given at the start.
        QTest::keyClick(&c.list(), Qt::Key_Right);
        QTest::keyClick(&c.list(), Qt::Key_Return);
        EXPECT_EQ(c.chooser.result(), QDialog::Accepted);
        EXPECT_EQ(c.chooser.chosen(), 1u);
    }
    {
        ShownChooser c(2);
        QTest::keyClick(&c.list(), Qt::Key_Escape);
        EXPECT_EQ(c.chooser.result(), QDialog::Rejected);
        // A dialog's result is Rejected before it is answered too, so it is the closed window that
        // proves Escape worked.
        EXPECT_FALSE(c.chooser.isVisible());
    }
    {
        ShownChooser c(0);
        const QPoint third = c.list().visualItemRect(c.list().item(2)).center();
        // Sent to the viewport, since the point comes from visualItemRect and is in the viewport's
        // coordinates.
        QTest::mouseClick(c.list().viewport(), Qt::LeftButton, {}, third);
        EXPECT_EQ(c.chooser.chosen(), 2u);
        EXPECT_TRUE(c.chooser.isVisible()) << "a click only selects";
        QTest::mouseDClick(c.list().viewport(), Qt::LeftButton, {}, third);
        EXPECT_EQ(c.chooser.result(), QDialog::Accepted);
        EXPECT_EQ(c.chooser.chosen(), 2u);
    }
}

TEST(ReductionChooser, EachWayShownAtTwiceItsSizeAndReadWithItsPlace) {
    ShownChooser c(0);
    const char* const names[] = {"Nearest colours", "Ordered dithering", "Error diffusion"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.list().item(i)->text(), QString::fromLatin1(names[i]));
        // The item's accessible text adds its place, counted from 1: item 0 reads "Nearest
        // colours, 1 of 3".
        EXPECT_EQ(c.list().item(i)->data(Qt::AccessibleTextRole).toString(),
                  QStringLiteral("%1, %2 of 3").arg(QString::fromLatin1(names[i])).arg(i + 1));
    }
    // Unsmoothed at 2×: the yellow corner pixel is a 2 × 2 block.
    const QImage shown = c.list().item(1)->icon().pixmap(64, 64).toImage();
    ASSERT_EQ(shown.size(), QSize(64, 64));
    // Pixel (1, 1) comes from (0, 0) of the source and is yellow; (2, 2) comes from (1, 1) and has
    // the green of picture 1. Smoothing would mix the two at the block's edge.
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 255, 0));
    EXPECT_EQ(shown.pixel(2, 2), qRgb(0, 128, 0));
    EXPECT_FALSE(c.list().accessibleName().isEmpty());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&c.list());
    ASSERT_NE(list, nullptr);
    bool found = false;
    // The children are searched by name, so the test does not depend on where the list puts its
    // items among them.
    for (int i = 0; i < list->childCount() && !found; ++i)
        found =
            list->child(i)->text(QAccessible::Name) == QStringLiteral("Error diffusion, 3 of 3");
    EXPECT_TRUE(found);
}

// Why the transparent colour changes is said under the question, and read with the list; without
// it the chooser is as it always was.
TEST(ReductionChooser, ANoteIsShownUnderTheQuestionOnlyWhenGiven) {
    const QString note = QStringLiteral("The transparent colour becomes Black.");
    desktop::ReductionChooser with(results(), 0, nullptr, note);
    desktop::ReductionChooser without(results(), 0);
    const auto* said = with.findChild<QLabel*>(QStringLiteral("ReductionNote"));
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->text(), note);
    EXPECT_EQ(with.list()->accessibleDescription(), note);
    EXPECT_EQ(without.findChild<QLabel*>(QStringLiteral("ReductionNote")), nullptr);
    EXPECT_EQ(without.findChildren<QLabel*>().size(), 1) << "the question alone";
    EXPECT_TRUE(without.list()->accessibleDescription().isEmpty());
    with.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&with));
    // Measured only after the window is shown, when the layout has given the widgets their widths.
    EXPECT_LE(said->width(), with.list()->width()) << "no wider than the ways";
}

} // namespace
