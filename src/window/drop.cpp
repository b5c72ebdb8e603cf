// A file dropped on the window opens as Open opens it.
#include "desktop/dropped_file.h"
#include "window/main_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace window {

namespace {

// The file a drag may bring here: one local file, and no stroke or shape under way.
std::optional<QString> acceptable(const QDropEvent& event, const HeldButtons& gridHeld) {
    if (gridHeld.any())
        return std::nullopt;
    return desktop::droppedFile(event.mimeData());
}

} // namespace

void TZumbel::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void TZumbel::dragMoveEvent(QDragMoveEvent* event) {
    // Refused drags show the pointer's "no" shape.
    if (acceptable(*event, gridHeld_))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TZumbel::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = acceptable(*event, gridHeld_);
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop is over: an error report must not keep the dragging program waiting.
    QMetaObject::invokeMethod(
        this, [this, file = *path] { dispatch([&] { openDroppedFile(file); }); },
        Qt::QueuedConnection);
}

} // namespace window
