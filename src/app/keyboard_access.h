#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <vector>

class QKeyEvent;
class QWidget;

namespace app {

class CellCursor;
class TShape;
class TZumbel;

// Reaching and using the window without a mouse. Tab and Shift+Tab go round one chain of stops
// (tool column, grid, palette, transparent swatch, command buttons, scroll buttons, preview
// column, link bar); the palette is one stop, inside which the arrow keys move; Space and Enter
// do what a left click does. The chain moves the focus itself, so no component's focus policy
// changes and a mouse click moves the focus exactly as it always did.
class KeyboardAccess : public QObject {
    Q_OBJECT
  public:
    explicit KeyboardAccess(TZumbel& window);
    ~KeyboardAccess() override;

    // The next (or previous) stop after the one holding the focus, wrapping at the ends; the
    // first (or last) when the focus is on none. False when no stop can take the focus.
    bool focusNext(bool next);

    // The stops in Tab order; for the palette, the swatch that last had the focus.
    std::vector<QWidget*> chain() const;

    const CellCursor& cellCursor() const { return *cursor_; }
    // After a handler ran: the cell under the cursor may have changed colour (an Undo, a New, a
    // paste) without the cursor moving.
    void pictureChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPressed(QWidget* component, const QKeyEvent& key);
    bool isInPalette(const QWidget* component) const;
    bool moveInPalette(TShape* from, int key);

    TZumbel& window_;
    CellCursor* cursor_;
    // The palette as it lies: two rows of eight, left to right.
    std::array<std::array<TShape*, 8>, 2> palette_{};
    QPointer<TShape> paletteStop_;
};

// What Space and Enter do on a component: a left click on it. False for a component without one.
bool activateComponent(QWidget* component);

// A component in the keyboard's chain, or reached by the arrow keys from one.
bool isKeyboardStop(const QWidget* component);

} // namespace app
