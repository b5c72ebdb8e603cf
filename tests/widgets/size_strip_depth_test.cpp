// The strip's entries that name their depth: a second line under the size, and a hint of each
// entry's own while the pointer rests on it.
#include "widgets/size_strip.h"
#include "widgets/ui_font.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

using widgets::SizeStrip;
using widgets::StripEntry;

QImage clear(int side) {
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

std::vector<StripEntry> named(bool withDepths) {
    std::vector<StripEntry> out;
    for (const auto& [side, depth] :
         {std::pair{16, "16 colours"}, {16, "32 bits"}, {32, "2 colours"}}) {
        const QString size = QStringLiteral("%1 × %1").arg(side);
        const QString full = size + QStringLiteral(", ") + QString::fromUtf8(depth);
        out.push_back({clear(side), size, full, withDepths ? QString::fromUtf8(depth) : QString(),
                       withDepths ? full : QString()});
    }
    return out;
}

TEST(SizeStripDepths, ASecondLineNamesTheDepth) {
    SizeStrip plain, deep;
    for (SizeStrip* strip : {&plain, &deep})
        strip->setFont(widgets::uiFont(11));
    plain.setEntries(named(false), 0);
    deep.setEntries(named(true), 0);
    plain.resize(plain.sizeFor(313));
    deep.resize(deep.sizeFor(313));
    const int line = deep.fontMetrics().height();
    for (int i = 0; i < 3; ++i) {
        // One line more below each entry, as wide as the longer line needs.
        EXPECT_EQ(deep.entryRect(i).height(), plain.entryRect(i).height() + line) << i;
        EXPECT_GE(deep.entryRect(i).width(),
                  deep.fontMetrics().horizontalAdvance(deep.entry(i).depthCaption))
            << i;
    }

    // Both lines are drawn: the second in the ink of the captions, below the first.
    deep.setDarkGround(QColor(0, 0, 0));
    QImage shot(deep.size(), QImage::Format_RGB32);
    deep.render(&shot);
    const QRect entry = deep.entryRect(1);
    const QRect second(entry.left(), entry.bottom() - line, entry.width(), line);
    int ink = 0;
    for (int y = second.top(); y <= second.bottom(); ++y)
        for (int x = second.left(); x <= second.right(); ++x)
            ink += qGray(shot.pixel(x, y)) > 128;
    EXPECT_GT(ink, 10);
    // Without depths the strip is laid out as before: one line.
    plain.setEntries(named(false), 0);
    EXPECT_EQ(plain.entryRect(0).height(), deep.entryRect(0).height() - line);
}

TEST(SizeStripDepths, EachEntryHasItsOwnHint) {
    QWidget window;
    auto* strip = new SizeStrip(&window);
    strip->setFont(widgets::uiFont(11));
    strip->setEntries(named(true), 0);
    strip->setGeometry(QRect(QPoint(10, 10), strip->sizeFor(313)));
    window.resize(strip->geometry().bottomRight().x() + 11, 333);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 3; ++i) {
        const QPoint at = strip->entryRect(i).center();
        QHelpEvent help(QEvent::ToolTip, at, strip->mapToGlobal(at));
        QApplication::sendEvent(strip, &help);
        EXPECT_TRUE(QToolTip::isVisible()) << i;
        EXPECT_EQ(QToolTip::text(), strip->entry(i).hint) << i;
    }
    // Off every entry there is none.
    const QPoint gap(1, strip->height() - 2);
    ASSERT_LT(strip->entryAt(gap), 0);
    QHelpEvent off(QEvent::ToolTip, gap, strip->mapToGlobal(gap));
    QApplication::sendEvent(strip, &off);
    // Qt lets a hint fade out after a moment.
    for (int waited = 0; QToolTip::isVisible() && waited < 3000; waited += 50)
        QTest::qWait(50);
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace
