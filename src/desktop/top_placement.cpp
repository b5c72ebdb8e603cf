#include "desktop/top_placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace desktop {

namespace {

// Waits for the window to be shown, then for the window system to put it on screen, which is
// when its default place is known (some window managers choose it only then).
class TopOnceShown : public QObject {
  public:
    TopOnceShown(QWidget& window, int top) : QObject(&window), window_(window), top_(top) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            window_.windowHandle()->removeEventFilter(this);
            window_.move(window_.windowHandle()->framePosition().x(), top_);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    int top_;
};

} // namespace

void moveTopKeepingLeft(QWidget& window, int top) {
    window.installEventFilter(new TopOnceShown(window, top));
}

} // namespace desktop
