/*
 * Sets a window's top edge when it is shown, keeping the left edge it was given. The work waits in
 * an event filter, so moveTopKeepingLeft has to be called before the show it is meant for; the
 * filter serves one show and then removes itself.
 */
#include "app/top_placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

class TopOnShow : public QObject {
  public:
    // The window is also the parent, so a filter whose window is never shown is deleted with it.
    TopOnShow(QWidget& window, int top) : QObject(&window), window_(window), top_(top) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            // By now the window system has given the window its default place.
            const int left =
                window_.windowHandle() ? window_.windowHandle()->framePosition().x() : window_.x();
            window_.move(left, top_);
            window_.removeEventFilter(this);
            deleteLater();
        }
        // The Show event still goes on to the window.
        return false;
    }

  private:
    QWidget& window_;
    int top_;
};

} // namespace

void moveTopKeepingLeft(QWidget& window, int top) {
    window.installEventFilter(new TopOnShow(window, top));
}

} // namespace app
