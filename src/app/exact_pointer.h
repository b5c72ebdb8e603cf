#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

class QWidget;

namespace app {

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

} // namespace app
