#pragma once

#include "tools/shift_state.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <Qt>
#include <optional>

class QMouseEvent;
class QWidget;

// How the pointer reaches the components: one exact position per event, the pixel it lies in,
// and the buttons and keys held with it.
namespace widgets {

// The shift state of a pointer event: held modifier keys and mouse buttons, and whether the press
// is the second one of a double click.
int shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, bool doubleClick);
int shiftStateOf(const QMouseEvent& event, bool doubleClick = false);

// The editor knows three buttons; any other has no meaning here.
std::optional<tools::MouseButton> mouseButtonOf(Qt::MouseButton button);

// Where a pointer event lies in `widget`, exactly: for an event that came through a window
// watched by ExactPointer, the exact position it kept; otherwise the event's own position.
QPointF exactPosition(const QWidget& widget, const QMouseEvent& event);

// The logical pixel a position lies in: rounded down, also below zero (-0.5 is -1).
QPoint pixelOf(const QPointF& position);

// Pointer events of one window, delivered to the widget the pointer's pixel lies in, with their
// exact position kept. Qt rounds a position to whole logical pixels to find the widget under it
// and to tell the widget where it is; at display scales above 100 % that can be the next pixel,
// or the widget beyond an edge. Such an event is handed on at a position inside the pointer's
// own pixel, while exactPosition() reads the exact one from here.
class ExactPointer : public QObject {
  public:
    // Watches `window`'s pointer events from now on; a child of the window.
    explicit ExactPointer(QWidget* window);
    ~ExactPointer() override;

    // Where, in `window`, the pointer event being delivered to it now lies; none while no
    // pointer event of that window is being delivered.
    static std::optional<QPointF> current(const QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
};

} // namespace widgets
