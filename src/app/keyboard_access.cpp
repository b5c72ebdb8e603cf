/*
 * Makes the window usable from the keyboard. The constructor marks the components that can be
 * reached with a property, which isKeyboardStop() reads, and filters their events. focusNext()
 * moves through the order given by chain(), in which the whole palette is a single stop,
 * paletteStop_; the arrow keys move inside the palette. Enter and Space end in
 * activateComponent(), which sets off the same signals as the mouse.
 */
#include "app/keyboard_access.h"

#include "app/cell_cursor.h"
#include "app/image_view.h"
#include "app/main_window.h"
#include "app/panel.h"
#include "app/shape.h"
#include "app/speed_button.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace app {

namespace {

const char* const kStopProperty = "keyboardStop";

bool isPressKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

bool isKeyboardStop(const QWidget* component) {
    return component && component->property(kStopProperty).toBool();
}

// Returns false for a component of another kind, having done nothing.
bool activateComponent(QWidget* component) {
    if (auto* button = qobject_cast<QAbstractButton*>(component)) {
        button->click();
        return true;
    }
    if (auto* shape = qobject_cast<TShape*>(component)) {
        // The handlers expect a position, so the middle of the shape is given. Only the press is
        // sent, no release.
        emit shape->mouseDown(tools::MouseButton::Left, tools::ssLeft, shape->width() / 2,
                              shape->height() / 2);
        return true;
    }
    if (auto* panel = qobject_cast<TPanel*>(component)) {
        emit panel->clicked();
        return true;
    }
    return false;
}

KeyboardAccess::KeyboardAccess(TZumbel& window)
    : QObject(&window), window_(window), cursor_(new CellCursor(window.Image1, window.ImOvr)) {
    // Both views share the one cursor.
    window.Image1->setCellCursor(cursor_);
    window.ImOvr->setCellCursor(cursor_);
    // Swatches are numbered from 1, and each line runs downwards: the first holds 16 to 9, the
    // second 8 to 1.
    for (int i = 0; i < 8; ++i) {
        palette_[0][i] = window.swatch(16 - i); // white … silver
        palette_[1][i] = window.swatch(8 - i);  // gray … black
    }
    // Must be set before chain() is called below, as the chain contains it.
    paletteStop_ = palette_[0][0];
    for (const auto& line : palette_)
        for (TShape* swatch : line) {
            swatch->setProperty(kStopProperty, true);
            swatch->installEventFilter(this);
        }
    // The palette's stop comes up here a second time; Qt does not install the same filter twice,
    // so its keys are still handled once.
    for (QWidget* stop : chain()) {
        stop->setProperty(kStopProperty, true);
        // The grid's keys do not pass through this filter, though it is a stop like the others.
        if (stop != window.Image1)
            stop->installEventFilter(this);
    }
}

KeyboardAccess::~KeyboardAccess() = default;

// The order of the Tab key. Built anew on each call because paletteStop_ changes.
std::vector<QWidget*> KeyboardAccess::chain() const {
    const TZumbel& w = window_;
    return {w.BuDraw,       w.BuLine,        w.BuRect,       w.BuBox,      w.BuOval,
            w.BuOval2,      w.BuFill,        w.Image1,       paletteStop_, w.STransparent,
            w.BuSave,       w.BuOpen,        w.BuUndo,       w.BuNew,      w.ButtonRoUp,
            w.ButtonRoLeft, w.ButtonRoRight, w.ButtonRoDown, w.Panel1,     w.Panel3};
}

void KeyboardAccess::pictureChanged() {
    // Every handler ends here, pointer moves too; without the cursor the grid gets its text when
    // it takes the focus.
    if (cursor_->isShown())
        cursor_->describe();
}

bool KeyboardAccess::focusNext(bool next) {
    const std::vector<QWidget*> stops = chain();
    const int count = int(stops.size());
    QWidget* focus = window_.focusWidget();
    // Any swatch stands for the palette's stop, so that Tab leaves the palette instead of going
    // through it.
    if (isInPalette(focus))
        focus = paletteStop_;
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (stops[i] == focus)
            at = i;
    for (int step = 1; step <= count; ++step) {
        // With 20 stops, forward from 19 gives 20 % 20 = 0, and back from 0 gives (-1 + 20) % 20 =
        // 19; the added count is needed because % keeps the minus sign. When the focus is on no
        // stop, the search starts at the first or the last.
        const int i = at < 0 ? (next ? step - 1 : count - step)
                             : ((at + (next ? step : -step)) % count + count) % count;
        QWidget* stop = stops[i];
        // Hidden and disabled stops are passed over. The last step comes back to the starting
        // stop, so false means that none can take the focus.
        if (stop->isVisibleTo(&window_) && stop->isEnabled()) {
            stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
    auto* component = qobject_cast<QWidget*>(watched);
    if (!component)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(component, static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn:
        // Whichever way a swatch gets the focus, it becomes the palette's stop, so Tab later
        // returns to it.
        if (isInPalette(component))
            paletteStop_ = static_cast<TShape*>(component);
        component->update(); // the components that draw their own focus frame
        break;
    case QEvent::FocusOut:
        component->update();
        break;
    default:
        break;
    }
    return false;
}

bool KeyboardAccess::keyPressed(QWidget* component, const QKeyEvent& key) {
    // Shortcuts with these keys are left to others; Shift is not among them, so Shift+Enter still
    // presses.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (qobject_cast<QAbstractButton*>(component)) {
        // Space is the buttons' own; Enter clicks them too.
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        if (!key.isAutoRepeat())
            activateComponent(component);
        return true;
    }
    if (isPressKey(key.key())) {
        // A held key presses once: its repeats are consumed without effect.
        if (!key.isAutoRepeat())
            activateComponent(component);
        return true;
    }
    if (isInPalette(component))
        return moveInPalette(static_cast<TShape*>(component), key.key());
    return false;
}

bool KeyboardAccess::isInPalette(const QWidget* component) const {
    for (const auto& line : palette_)
        if (std::find(line.begin(), line.end(), component) != line.end())
            return true;
    return false;
}

bool KeyboardAccess::moveInPalette(TShape* from, int key) {
    int dx = 0;
    int dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        return false;
    }
    // Down from the first line's last swatch, 9, leads to swatch 1 below it; Right from there
    // stays put, yet the key still counts as handled. paletteStop_ is not set here but follows
    // through the FocusIn event.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 8; ++column)
            if (palette_[row][column] == from) {
                // The edges stop the move.
                const int r = std::clamp(row + dy, 0, 1);
                const int c = std::clamp(column + dx, 0, 7);
                palette_[r][c]->setFocus(Qt::TabFocusReason);
                return true;
            }
    return false;
}

} // namespace app
