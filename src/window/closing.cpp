// Closing: unsaved changes are asked about, and the settings are written.
#include "window/main_window.h"

#include <QCloseEvent>

namespace window {

bool TZumbel::mayDiscardChanges() {
    if (!hasUnsavedChanges())
        return true;
    switch (dialogs().askSaveChanges()) {
    case desktop::SaveChangesAnswer::Discard:
        return true;
    case desktop::SaveChangesAnswer::Cancel:
        return false;
    case desktop::SaveChangesAnswer::Save:
        break;
    }
    // The icon preview is brought up to the cells first, in case a press has not been released.
    dispatch([this] {
        refresh();
        BuSaveClick();
    });
    // A cancelled dialog or a failed save leaves the changes unsaved, and the window open.
    return !hasUnsavedChanges();
}

void TZumbel::closeEvent(QCloseEvent* event) {
    if (!mayDiscardChanges()) {
        event->ignore();
        return;
    }
    // A settings store that cannot be written is reported, but never keeps the window open:
    // the user could not quit at all.
    dispatch([this] { FormClose(); });
    event->accept();
}

} // namespace window
