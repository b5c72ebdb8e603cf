#pragma once

#include "access/keyboard_stops.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QKeyEvent;
class QWidget;

namespace grid {
struct CellLayout;
}

namespace accessibility {

class CellCursor;

// Reaching and using the window without a mouse. Tab and Shift+Tab go round one chain of stops
// (tool column, grid, palette, transparent swatch, command buttons, scroll buttons, preview
// column, link bar); the palette is one stop, inside which the arrow keys move; Space and Enter
// do what a left click does. The chain moves the focus itself, so no component's focus policy
// changes and a mouse click moves the focus exactly as it always did.
class KeyboardAccess : public QObject {
    Q_OBJECT
  public:
    // Serves the stops of `window`; a child of the window.
    KeyboardAccess(QWidget& window, const KeyboardStops& stops);
    ~KeyboardAccess() override;

    // The next (or previous) stop after the one holding the focus, wrapping at the ends; the
    // first (or last) when the focus is on none. False when no stop can take the focus.
    bool focusNext(bool next);

    // The stops shown, in Tab order; for the palette, the swatch that last had the focus.
    std::vector<QWidget*> chain() const;

    const CellCursor& cellCursor() const { return *cursor_; }
    // The size the grid shows, for the cell cursor (CellCursor::setCellLayout).
    void setCellLayout(const grid::CellLayout& layout);
    // After a handler ran: the cell under the cursor may have changed colour (an Undo, a New, a
    // paste) without the cursor moving.
    void pictureChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPressed(QWidget* component, const QKeyEvent& key);
    bool isInPalette(const QWidget* component) const;
    bool moveInPalette(widgets::TShape* from, int key);

    QWidget& window_;
    KeyboardStops stops_;
    CellCursor* cursor_;
    QPointer<widgets::TShape> paletteStop_;
};

// What Space and Enter do on a component: a left click on it. False for a component without one.
bool activateComponent(QWidget* component);

// A component in the keyboard's chain, or reached by the arrow keys from one.
bool isKeyboardStop(const QWidget* component);

} // namespace accessibility
