/*
 * Gives a window one ring of Tab stops and lets keys press the components in it. The constructor
 * marks the palette swatches and the stops not hidden, and filters the events of these components
 * except the grid, which is handed to the cell cursor. Key presses then run from eventFilter()
 * through keyPressed() to activateComponent() or moveInPalette(), while focusNext() walks the list
 * that chain() builds afresh on each call. The two paths share `paletteStop_`: a swatch gaining
 * focus is stored there, and the chain offers that swatch for the whole palette.
 */
#include "access/keyboard_access.h"

#include "access/cell_cursor.h"
#include "access/keys.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace accessibility {

using widgets::TPanel;
using widgets::TShape;

namespace {

const char* const kStopProperty = "keyboardStop";

} // namespace

// The mark is set in the constructor and not withdrawn here, so a stop hidden later still counts.
// A component without the property gives false, as does null.
bool isKeyboardStop(const QWidget* component) {
    return component && component->property(kStopProperty).toBool();
}

bool activateComponent(QWidget* component) {
    if (auto* button = qobject_cast<QAbstractButton*>(component)) {
        button->click();
        return true;
    }
    if (auto* shape = qobject_cast<TShape*>(component)) {
        // Only the press is emitted, at the centre: a shape 17 pixels wide is pressed at x = 8.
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

KeyboardAccess::KeyboardAccess(QWidget& window, const KeyboardStops& stops)
    : QObject(&window), window_(window), stops_(stops),
      cursor_(new CellCursor(stops.grid, stops.overlay)) {
    paletteStop_ = stops_.palette[0][0];
    for (const auto& line : stops_.palette)
        for (TShape* swatch : line) {
            swatch->setProperty(kStopProperty, true);
            swatch->installEventFilter(this);
        }
    // The stops not hidden themselves: a stop inside a column that is hidden for now is one.
    for (QWidget* stop : stops_.chain) {
        if (stop->isHidden())
            continue;
        stop->setProperty(kStopProperty, true);
        if (stop != stops_.grid)
            stop->installEventFilter(this);
    }
}

KeyboardAccess::~KeyboardAccess() = default;

std::vector<QWidget*> KeyboardAccess::chain() const {
    std::vector<QWidget*> stops = stops_.chain;
    // The palette goes in before hidden stops are removed, because `paletteAt` counts those too;
    // removing first would shift its place.
    stops.insert(stops.begin() + std::ptrdiff_t(stops_.paletteAt), paletteStop_.data());
    // A stop that is not shown (the strip of sizes of an icon of one size, the second tool column
    // before it is asked for) is no stop for now.
    std::erase_if(stops, [this](const QWidget* stop) {
        // Visibility is judged up to the window only, so a hidden column drops its stops, but a
        // window not yet shown keeps its own.
        return stop->isHidden() || !stop->isVisibleTo(&window_);
    });
    return stops;
}

void KeyboardAccess::setCellLayout(const grid::CellLayout& layout) {
    cursor_->setCellLayout(layout);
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
    // Only one swatch is in the chain, so focus on any of the sixteen is looked up as that one.
    if (isInPalette(focus))
        focus = paletteStop_;
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (stops[i] == focus)
            at = i;
    for (int step = 1; step <= count; ++step) {
        // C++ keeps the sign in `%`, hence the added `count`: going back from stop 0 of 5 gives
        // -1, then 4. The last step returns to the current stop, so a lone usable stop keeps the
        // focus.
        const int i = at < 0 ? (next ? step - 1 : count - step)
                             : ((at + (next ? step : -step)) % count + count) % count;
        QWidget* stop = stops[i];
        if (stop->isVisibleTo(&window_) && stop->isEnabled()) {
            stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// Returning true keeps a key from the component; focus events are passed on.
bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
    auto* component = qobject_cast<QWidget*>(watched);
    if (!component)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(component, static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn:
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
    if (isShortcutKey(key))
        return false;
    // Buttons come first because the general press test below would also take Space from them.
    if (qobject_cast<QAbstractButton*>(component)) {
        // Space is the buttons' own; Enter clicks them too.
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        // A held key clicks once; its repeats are still consumed.
        if (!key.isAutoRepeat())
            activateComponent(component);
        return true;
    }
    if (isPressKey(key.key())) {
        if (!key.isAutoRepeat())
            activateComponent(component);
        return true;
    }
    if (isInPalette(component))
        return moveInPalette(static_cast<TShape*>(component), key.key());
    return false;
}

bool KeyboardAccess::isInPalette(const QWidget* component) const {
    for (const auto& line : stops_.palette)
        if (std::find(line.begin(), line.end(), component) != line.end())
            return true;
    return false;
}

bool KeyboardAccess::moveInPalette(TShape* from, int key) {
    const std::optional<QPoint> step = arrowStep(key);
    if (!step)
        return false;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 8; ++column)
            if (stops_.palette[row][column] == from) {
                // The edges stop the move.
                const int r = std::clamp(row + step->y(), 0, 1);
                // From column 7 a step right gives 8, clamped to 7: the swatch keeps the focus and
                // the key counts as used.
                const int c = std::clamp(column + step->x(), 0, 7);
                stops_.palette[r][c]->setFocus(Qt::TabFocusReason);
                return true;
            }
    return false;
}

} // namespace accessibility
