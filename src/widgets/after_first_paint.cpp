#include "widgets/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace widgets {

namespace {

// Watches its widget until the first paint, then runs the action once the event loop is back.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint event comes before the frame is put on the screen; a zero timer after.
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    std::function<void()> action_;
};

} // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> action) {
    new FirstPaintWatch(widget, std::move(action));
}

} // namespace widgets
