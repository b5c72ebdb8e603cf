// The strip of sizes shows every member at 1:1 on a dark and a light ground, marks the chosen
// one, and reports presses and keys without choosing by itself.
#include "widgets/size_strip.h"
#include "widgets/ui_font.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using widgets::SizeStrip;
using widgets::StripEntry;

const QColor kDark(0, 0, 96);
const QRgb kRed = qRgb(255, 0, 0);
// A member pixel drawn opaque; every other pixel is see-through with a colour that must not
// show.
const QPoint kMemberPixel(3, 5);

QImage member(const QSize& size) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 255, 0, 0));
    picture.setPixel(kMemberPixel, kRed);
    return picture;
}

std::vector<StripEntry> entries(const std::vector<QSize>& sizes) {
    std::vector<StripEntry> out;
    for (const QSize& s : sizes) {
        const QString caption = QStringLiteral("%1 × %2").arg(s.width()).arg(s.height());
        out.push_back({member(s), caption, caption + QStringLiteral(", 4 bits"), {}, {}});
    }
    return out;
}

// A strip of the four drawable sizes and a wide member, as tall as the window makes it, in a
// shown window.
struct ShownStrip {
    explicit ShownStrip(int selected = 1) {
        strip->setFont(widgets::uiFont(11));
        strip->setDarkGround(kDark);
        strip->setEntries(entries({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 32}}), selected);
        strip->setGeometry(QRect(QPoint(10, 10), strip->sizeFor(313)));
        window.resize(strip->geometry().bottomRight().x() + 11, 333);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void focus() {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        strip->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(strip->hasFocus());
    }

    widgets::StripTile tile(int index) const {
        const QRect bounds = strip->entryRect(index);
        const QSize picture = strip->entry(index).picture.size();
        widgets::StripTile t;
        t.bounds = bounds;
        const int tilesWidth = 2 * picture.width() + widgets::kStripTileGap;
        t.dark = QRect(QPoint(bounds.left() + (bounds.width() - tilesWidth) / 2,
                              bounds.top() + widgets::kStripTileInset),
                       picture);
        t.light = t.dark.translated(picture.width() + widgets::kStripTileGap, 0);
        return t;
    }

    QWidget window;
    SizeStrip* strip = new SizeStrip(&window);
};

// The strip painted on a picture of `scale` device pixels to each logical one.
QImage shownAt(const SizeStrip& strip, double scale) {
    QImage picture((QSizeF(strip.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::magenta);
    const_cast<SizeStrip&>(strip).render(&picture);
    picture.setDevicePixelRatio(1);
    return picture.convertToFormat(QImage::Format_RGB32);
}

TEST(SizeStrip, WidthFollowsTheEntriesAndTheHeight) {
    SizeStrip strip;
    EXPECT_EQ(strip.requiredWidth(313), 0) << "nothing to show";
    strip.setEntries(entries({{16, 16}, {32, 32}}), 0);
    const int one = strip.requiredWidth(313);
    EXPECT_GT(one, 2 * 32);
    EXPECT_EQ(strip.sizeFor(313), QSize(one, 313));
    strip.setEntries(entries({{16, 16}, {32, 32}, {256, 256}}), 0);
    EXPECT_GT(strip.requiredWidth(313), one + 2 * 256) << "the 256 in a column of its own";
    EXPECT_EQ(strip.count(), 3);
    EXPECT_EQ(strip.entry(2).caption, QStringLiteral("256 × 256"));
}

// The window gives the strip its font long before it has entries; the captions are measured
// with that font once the entries come, and anew when the font changes.
TEST(SizeStrip, EntriesLaidOutWithTheFontGivenBeforeOrAfter) {
    const std::vector<QSize> sizes{{16, 16}, {32, 32}, {256, 256}};
    SizeStrip fontFirst;
    fontFirst.setFont(widgets::uiFont(11));
    EXPECT_EQ(fontFirst.requiredWidth(313), 0);
    fontFirst.setEntries(entries(sizes), 0);
    SizeStrip entriesFirst;
    entriesFirst.setEntries(entries(sizes), 0);
    entriesFirst.setFont(widgets::uiFont(11));
    SizeStrip larger;
    larger.setFont(widgets::uiFont(30));
    larger.setEntries(entries(sizes), 0);
    for (SizeStrip* strip : {&fontFirst, &entriesFirst, &larger})
        strip->resize(strip->sizeFor(313));
    EXPECT_EQ(fontFirst.requiredWidth(313), entriesFirst.requiredWidth(313));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fontFirst.entryRect(i), entriesFirst.entryRect(i)) << i;
        EXPECT_GT(larger.entryRect(i).height(), fontFirst.entryRect(i).height()) << i;
    }
}

// Entries handed anew are measured anew, also when there are as many as before: a longer
// caption widens its column.
TEST(SizeStrip, NewEntriesOfTheSameCountMeasuredAnew) {
    SizeStrip strip;
    strip.setFont(widgets::uiFont(11));
    std::vector<StripEntry> shown = entries({{16, 16}, {32, 32}});
    strip.setEntries(shown, 0);
    strip.resize(strip.sizeFor(313));
    const int before = strip.requiredWidth(313);
    const QRect entry = strip.entryRect(1);
    shown[1].caption = QStringLiteral("32 × 32, a caption wider than both tiles");
    strip.setEntries(shown, 0);
    EXPECT_GT(strip.requiredWidth(313), before);
    EXPECT_GT(strip.entryRect(1).width(), entry.width());
}

TEST(SizeStrip, SelectionStaysInsideTheEntries) {
    SizeStrip strip;
    strip.setEntries(entries({{16, 16}, {32, 32}}), 5);
    EXPECT_EQ(strip.selected(), -1);
    strip.setSelected(1);
    EXPECT_EQ(strip.selected(), 1);
    strip.setSelected(2);
    EXPECT_EQ(strip.selected(), -1);
    strip.setEntries(entries({{16, 16}, {32, 32}}), 0);
    EXPECT_EQ(strip.selected(), 0);
}

TEST(SizeStrip, LeftPressOnATileReportsItsEntry) {
    ShownStrip s;
    QSignalSpy chosen(s.strip, &SizeStrip::chosen);
    QSignalSpy menu(s.strip, &SizeStrip::menuRequested);
    for (int i = 0; i < s.strip->count(); ++i) {
        QTest::mouseClick(s.strip, Qt::LeftButton, {}, s.tile(i).dark.center());
        QTest::mouseClick(s.strip, Qt::LeftButton, {}, s.tile(i).light.bottomRight());
    }
    ASSERT_EQ(chosen.count(), 2 * s.strip->count());
    for (int i = 0; i < chosen.count(); ++i)
        EXPECT_EQ(chosen[i][0].toInt(), i / 2);
    EXPECT_EQ(s.strip->selected(), 1) << "the window chooses, not the strip";
    EXPECT_EQ(menu.count(), 0);
}

// The window's Tab chain gives the strip the focus; Qt does not, when the window is shown.
TEST(SizeStrip, FocusedByAClickNotByShowing) {
    ShownStrip s;
    s.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
    EXPECT_FALSE(s.strip->hasFocus());
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, s.tile(0).dark.center());
    EXPECT_TRUE(s.strip->hasFocus());
}

TEST(SizeStrip, LeftPressOnAGapReportsNothing) {
    ShownStrip s;
    QSignalSpy chosen(s.strip, &SizeStrip::chosen);
    const QRect first = s.strip->entryRect(0);
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, QPoint(first.center().x(), first.bottom() + 2));
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, QPoint(first.left() - 1, first.center().y()));
    EXPECT_EQ(chosen.count(), 0);
}

TEST(SizeStrip, RightPressAsksForTheMenuOfItsEntry) {
    ShownStrip s(1);
    QSignalSpy chosen(s.strip, &SizeStrip::chosen);
    QSignalSpy menu(s.strip, &SizeStrip::menuRequested);
    // Through the window, which turns a right press into a context menu event.
    const auto rightClick = [&s](const QPoint& at) {
        QTest::mouseClick(s.window.windowHandle(), Qt::RightButton, {},
                          s.strip->mapTo(&s.window, at));
    };
    const QPoint onThird = s.tile(3).light.center();
    rightClick(onThird);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0][0].toInt(), 3);
    EXPECT_EQ(menu[0][1].toPoint(), s.strip->mapToGlobal(onThird));
    // Beside every entry: the chosen one's menu.
    rightClick(QPoint(2, 2));
    ASSERT_EQ(menu.count(), 2);
    EXPECT_EQ(menu[1][0].toInt(), 1);
    EXPECT_EQ(chosen.count(), 0);
}

struct KeyCase {
    int selected;
    Qt::Key key;
    int expected; // -1: nothing chosen
};

class SizeStripKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SizeStripKeys, ChooseTheNeighbourUpToTheEnds) {
    const KeyCase& c = GetParam();
    ShownStrip s(c.selected);
    QSignalSpy chosen(s.strip, &SizeStrip::chosen);
    QTest::keyClick(s.strip, c.key);
    if (c.expected < 0) {
        EXPECT_EQ(chosen.count(), 0);
    } else {
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen[0][0].toInt(), c.expected);
    }
    EXPECT_EQ(s.strip->selected(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Strip, SizeStripKeys,
    ::testing::Values(KeyCase{1, Qt::Key_Left, 0}, KeyCase{1, Qt::Key_Up, 0},
                      KeyCase{1, Qt::Key_Right, 2}, KeyCase{1, Qt::Key_Down, 2},
                      KeyCase{0, Qt::Key_Left, -1}, KeyCase{0, Qt::Key_Up, -1},
                      KeyCase{4, Qt::Key_Right, -1}, KeyCase{4, Qt::Key_Down, -1},
                      KeyCase{3, Qt::Key_Down, 4}, KeyCase{3, Qt::Key_Home, 0},
                      KeyCase{1, Qt::Key_End, 4}, KeyCase{0, Qt::Key_Home, -1},
                      KeyCase{-1, Qt::Key_Down, 0}, KeyCase{-1, Qt::Key_Up, 0}));

TEST(SizeStrip, ArrowsWithModifiersAreLeftToTheWindow) {
    ShownStrip s(1);
    QSignalSpy chosen(s.strip, &SizeStrip::chosen);
    QTest::keyClick(s.strip, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(s.strip, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(chosen.count(), 0);
}

TEST(SizeStrip, MenuKeysAskForTheChosenEntrysMenuAtItsTiles) {
    ShownStrip s(2);
    QSignalSpy menu(s.strip, &SizeStrip::menuRequested);
    const QPoint centre = s.strip->mapToGlobal(s.tile(2).dark.united(s.tile(2).light).center());
    QTest::keyClick(s.strip, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(s.strip, Qt::Key_Menu);
    QTest::keyClick(s.strip, Qt::Key_F10);
    ASSERT_EQ(menu.count(), 2) << "F10 alone is not the menu's";
    for (const QList<QVariant>& asked : menu) {
        EXPECT_EQ(asked[0].toInt(), 2);
        EXPECT_EQ(asked[1].toPoint(), centre);
    }
}

// Some desktops turn the menu key into a context menu event and then deliver the key as well:
// one press, one menu.
TEST(SizeStrip, KeyboardContextMenuEventThenItsKeyAskOnce) {
    ShownStrip s(3);
    QSignalSpy menu(s.strip, &SizeStrip::menuRequested);
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                   s.strip->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(s.strip, &fromKeyboard);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0][0].toInt(), 3);
    EXPECT_EQ(menu[0][1].toPoint(),
              s.strip->mapToGlobal(s.tile(3).dark.united(s.tile(3).light).center()));
    QTest::keyClick(s.strip, Qt::Key_Menu);
    EXPECT_EQ(menu.count(), 1);
    // The next press is a press of its own.
    QTest::keyClick(s.strip, Qt::Key_Menu);
    EXPECT_EQ(menu.count(), 2);
    // A context menu event alone, and then another key: the key is not swallowed.
    QApplication::sendEvent(s.strip, &fromKeyboard);
    QTest::keyClick(s.strip, Qt::Key_Left);
    QTest::keyClick(s.strip, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(menu.count(), 4);
}

// Each member pixel at 1:1 on both grounds; at whole display scales a block of device pixels.
class SizeStripPaint : public ::testing::TestWithParam<int> {};

TEST_P(SizeStripPaint, MembersOnBothGroundsOnWholeDevicePixels) {
    const int scale = GetParam();
    ShownStrip s(1);
    const QImage shown = shownAt(*s.strip, scale);
    const QRgb dark = kDark.rgb();
    const QRgb light = SizeStrip::lightGround().rgb();
    for (int i = 0; i < s.strip->count(); ++i) {
        SCOPED_TRACE(i);
        for (const auto& [tile, ground] :
             {std::pair{s.tile(i).dark, dark}, std::pair{s.tile(i).light, light}}) {
            const QPoint block = (tile.topLeft() + kMemberPixel) * scale;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    EXPECT_EQ(shown.pixel(block + QPoint(dx, dy)), kRed) << dx << "," << dy;
            // Its see-through neighbours, and the corners, show the ground.
            EXPECT_EQ(shown.pixel(block - QPoint(1, 0)), ground);
            EXPECT_EQ(shown.pixel(block + QPoint(scale, 0)), ground);
            EXPECT_EQ(shown.pixel(block + QPoint(0, scale)), ground);
            EXPECT_EQ(shown.pixel(tile.topLeft() * scale), ground);
            EXPECT_EQ(shown.pixel((tile.bottomRight() + QPoint(1, 1)) * scale - QPoint(1, 1)),
                      ground);
        }
        // The light tile ends where the picture does: beyond it is the dark ground again.
        EXPECT_EQ(shown.pixel((s.tile(i).light.topRight() + QPoint(1, 0)) * scale), dark);
    }
}

INSTANTIATE_TEST_SUITE_P(Strip, SizeStripPaint, ::testing::Values(1, 2, 3));

// At 150 % the tiles still begin on the grounds they are given.
TEST(SizeStripPaint, FractionalScaleKeepsTheGrounds) {
    ShownStrip s(1);
    const QImage shown = shownAt(*s.strip, 1.5);
    for (int i = 0; i < s.strip->count(); ++i) {
        const QPointF dark = QPointF(s.tile(i).dark.topLeft()) * 1.5;
        const QPointF light = QPointF(s.tile(i).light.topLeft()) * 1.5;
        EXPECT_EQ(shown.pixel(qRound(dark.x()), qRound(dark.y())), kDark.rgb()) << i;
        EXPECT_EQ(shown.pixel(qRound(light.x()), qRound(light.y())), SizeStrip::lightGround().rgb())
            << i;
    }
}

// The ring around the chosen entry's tiles, in white on the dark ground; none around others.
TEST(SizeStripPaint, ChosenEntryRinged) {
    ShownStrip s(2);
    for (int chosen : {2, 4}) {
        s.strip->setSelected(chosen);
        const QImage shown = shownAt(*s.strip, 1);
        for (int i = 0; i < s.strip->count(); ++i) {
            SCOPED_TRACE(i);
            const QRect tiles = s.tile(i).dark.united(s.tile(i).light);
            const QRgb expected = i == chosen ? qRgb(255, 255, 255) : kDark.rgb();
            // Both pixels of the ring on every side; the pixel between ring and tiles stays.
            for (int k : {2, 3}) {
                EXPECT_EQ(shown.pixel(tiles.center().x(), tiles.top() - k), expected);
                EXPECT_EQ(shown.pixel(tiles.center().x(), tiles.bottom() + k), expected);
                EXPECT_EQ(shown.pixel(tiles.left() - k, tiles.center().y()), expected);
                EXPECT_EQ(shown.pixel(tiles.right() + k, tiles.center().y()), expected);
            }
            EXPECT_EQ(shown.pixel(tiles.left() - 1, tiles.top() - 1), kDark.rgb());
        }
    }
    // On a light ground the ring turns black.
    s.strip->setDarkGround(QColor(255, 255, 0));
    const QRect tiles = s.tile(4).dark.united(s.tile(4).light);
    EXPECT_EQ(shownAt(*s.strip, 1).pixel(tiles.left() - 2, tiles.top() - 2), qRgb(0, 0, 0));
}

TEST(SizeStripPaint, CaptionsBelowTheTiles) {
    ShownStrip s(0);
    const QImage shown = shownAt(*s.strip, 1);
    for (int i = 0; i < s.strip->count(); ++i) {
        const QRect bounds = s.strip->entryRect(i);
        const QRect below(bounds.left(), s.tile(i).dark.bottom() + 4, bounds.width(),
                          bounds.bottom() - s.tile(i).dark.bottom() - 4);
        int inked = 0;
        for (int y = below.top(); y <= below.bottom(); ++y)
            for (int x = below.left(); x <= below.right(); ++x)
                inked += shown.pixel(x, y) != kDark.rgb();
        EXPECT_GT(inked, 10) << i;
    }
}

TEST(SizeStripPaint, FocusFrameAroundTheChosenEntryWhileFocused) {
    ShownStrip s(1);
    const QRect bounds = s.strip->entryRect(1);
    s.focus();
    const QImage focused = shownAt(*s.strip, 1);
    s.strip->clearFocus();
    const QImage before = shownAt(*s.strip, 1);
    int dotted = 0;
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
        EXPECT_EQ(before.pixel(x, bounds.top()), kDark.rgb());
        dotted += focused.pixel(x, bounds.top()) != kDark.rgb();
    }
    EXPECT_EQ(dotted, bounds.width()) << "black and white dots all along";
    EXPECT_EQ(focused.pixel(s.strip->entryRect(0).topLeft()), kDark.rgb());
    // Only the frame differs.
    int differing = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            differing += before.pixel(x, y) != focused.pixel(x, y);
    EXPECT_EQ(differing, 2 * (bounds.width() + bounds.height()) - 4);
}

} // namespace
