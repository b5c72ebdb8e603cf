/*
 * Translates Qt's pointer events into shift states, buttons and pixels, and keeps their unrounded
 * position. ExactPointer catches a mouse event at the platform window, notes its position in
 * `delivering` and dispatches it itself. Widget handlers that run during that dispatch read the
 * note through exactPosition(). Once the dispatch returns, the note is gone and exactPosition()
 * falls back on the event's own position.
 */
#include "widgets/pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace widgets {

int shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool doubleClick) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= tools::ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= tools::ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= tools::ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= tools::ssLeft;
    if (buttons & Qt::RightButton)
        shift |= tools::ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= tools::ssMiddle;
    if (doubleClick)
        shift |= tools::ssDouble;
    return shift;
}

// On a press, buttons() already includes the button that caused it; on a release it no longer
// does.
int shiftStateOf(const QMouseEvent& event, bool doubleClick) {
    return shiftStateOf(event.modifiers(), event.buttons(), doubleClick);
}

std::optional<tools::MouseButton> mouseButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return tools::MouseButton::Left;
    case Qt::RightButton:
        return tools::MouseButton::Right;
    case Qt::MiddleButton:
        return tools::MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

QPointF exactPosition(const QWidget& widget, const QMouseEvent& event) {
    // The kept position is relative to the window, so the widget's offset is taken off: 50.6 in
    // the window is 10.6 in a widget that starts at 40.
    if (const auto inWindow = ExactPointer::current(widget.window()))
        return *inWindow - QPointF(widget.mapTo(widget.window(), QPoint(0, 0)));
    return event.position();
}

QPoint pixelOf(const QPointF& position) {
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

namespace {

struct Delivery {
    const QWidget* window = nullptr;
    QPointF position;
};

std::optional<Delivery> delivering;

// Sets the position for one delivery; a delivery inside it (a nested event loop) restores it.
class DeliveryScope {
  public:
    // The earlier value is copied before the body overwrites it, so scopes nest and unwind in
    // order.
    DeliveryScope(const QWidget* window, QPointF position) : saved_(delivering) {
        delivering = Delivery{window, position};
    }
    ~DeliveryScope() { delivering = saved_; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

  private:
    std::optional<Delivery> saved_;
};

bool isPointerEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

} // namespace

ExactPointer::ExactPointer(QWidget* window) : QObject(window), window_(window) {
    // The window's platform window may not exist yet; watching the application reaches it
    // whenever it does.
    qApp->installEventFilter(this);
}

ExactPointer::~ExactPointer() {
    qApp->removeEventFilter(this);
}

std::optional<QPointF> ExactPointer::current(const QWidget* window) {
    // The window must match, or a handler asking about another window would get a position in the
    // wrong coordinates.
    if (!delivering || delivering->window != window)
        return std::nullopt;
    return delivering->position;
}

bool ExactPointer::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the whole application's events. Matching only the platform window lets
    // through the events Qt then sends on to the widgets, which would otherwise be caught a second
    // time.
    if (!isPointerEvent(event->type()) || watched != window_->windowHandle())
        return false;
    auto* pointer = static_cast<QMouseEvent*>(event);
    const QPointF exact = pointer->scenePosition();
    const QPoint pixel = pixelOf(exact);
    const DeliveryScope scope(window_, exact);
    // The two lookups differ only near an edge: at x 99.6 the pixel is 99 but toPoint() gives 100,
    // perhaps the next widget.
    if (window_->childAt(pixel) == window_->childAt(exact.toPoint())) {
        // Dispatching here keeps the scope alive while the handlers run; returning true then stops
        // Qt from delivering the event again.
        watched->event(event);
        return true;
    }
    // Rounding would pick the widget beyond: hand it on from inside the pointer's own pixel.
    const QPointF inside = QPointF(pixel) + QPointF(0.25, 0.25);
    // A quarter pixel in, rounding stays in the pixel (99.25 gives 99). The global position moves
    // by the same amount, so both still agree.
    QMouseEvent moved(pointer->type(), inside, inside, pointer->globalPosition() + (inside - exact),
                      pointer->button(), pointer->buttons(), pointer->modifiers(),
                      pointer->pointingDevice());
    moved.setTimestamp(pointer->timestamp());
    watched->event(&moved);
    // The sender knows only the original event, so the copy's outcome is carried back to it.
    event->setAccepted(moved.isAccepted());
    return true;
}

} // namespace widgets
