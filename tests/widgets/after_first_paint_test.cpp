// Work that the first frame does not need runs once, right after the widget's first paint.
#include "widgets/after_first_paint.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Notes each of its paints, and how often the action had run by then.
class NotedWidget : public QWidget {
  public:
    std::vector<int> actionsAtPaints;
    int actions = 0;

  protected:
    void paintEvent(QPaintEvent*) override { actionsAtPaints.push_back(actions); }
};

TEST(AfterFirstPaint, RunsOnceAfterTheFirstPaintOnly) {
    NotedWidget widget;
    widget.resize(40, 30);
    widgets::afterFirstPaint(widget, [&] { ++widget.actions; });
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.actions, 0) << "nothing painted yet";

    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QTRY_COMPARE(widget.actions, 1);
    ASSERT_FALSE(widget.actionsAtPaints.empty());
    EXPECT_EQ(widget.actionsAtPaints.front(), 0) << "the paint comes first";

    widget.repaint();
    widget.update();
    QTest::qWait(20);
    EXPECT_EQ(widget.actions, 1) << "later paints run nothing";
}

// A child's paint is no paint of the widget watched.
TEST(AfterFirstPaint, WaitsForItsOwnWidget) {
    QWidget window;
    window.resize(60, 40);
    auto* hidden = new NotedWidget;
    hidden->setParent(&window);
    hidden->hide();
    int actions = 0;
    widgets::afterFirstPaint(*hidden, [&] { ++actions; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    EXPECT_EQ(actions, 0);
    hidden->show();
    QTRY_COMPARE(actions, 1);
}

// Painted again before the event loop comes back: still once.
TEST(AfterFirstPaint, PaintsInARowRunItOnce) {
    QWidget widget;
    widget.resize(40, 30);
    int actions = 0;
    widgets::afterFirstPaint(widget, [&] { ++actions; });
    QImage picture(widget.size(), QImage::Format_ARGB32);
    widget.render(&picture);
    widget.render(&picture);
    QTest::qWait(20);
    EXPECT_EQ(actions, 1);
}

// Gone before the event loop comes back from its paint: the action goes with it.
TEST(AfterFirstPaint, DroppedWithItsWidget) {
    int actions = 0;
    {
        QWidget widget;
        widget.resize(40, 30);
        widgets::afterFirstPaint(widget, [&] { ++actions; });
        QImage picture(widget.size(), QImage::Format_ARGB32);
        widget.render(&picture);
    }
    QTest::qWait(20);
    EXPECT_EQ(actions, 0);
}

} // namespace
