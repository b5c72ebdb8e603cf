// Closing: unsaved changes are asked about, and the settings are written.
#include "app/image_view.h"
#include "app/main_window.h"
#include "app/save_changes_question.h"
#include "icon/ico_writer.h"
#include "icon/preview.h"

#include <QCloseEvent>

namespace app {

QByteArray TZumbel::cellsIconBytes() const {
    return icon::encodeIco(icon::iconOfCells(Image1->raster(), TransColor));
}

bool TZumbel::hasUnsavedChanges() const {
    return cellsIconBytes() != savedIcon_;
}

void TZumbel::noteFileInUse(const QString& path, const QByteArray& iconBytes) {
    savedIcon_ = iconBytes;
    dialogs().setOpenInitialDir(path);
}

bool TZumbel::mayClose() {
    if (!hasUnsavedChanges())
        return true;
    switch (askSaveChanges(this)) {
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        return false;
    case SaveChangesAnswer::Save:
        break;
    }
    // The icon preview is brought up to the cells first, in case a press has not been released.
    dispatch([this] {
        UpdatePreview();
        MakeIcon();
        BuSaveClick();
    });
    // A cancelled dialog or a failed save leaves the changes unsaved, and the window open.
    return !hasUnsavedChanges();
}

void TZumbel::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // A settings store that cannot be written is reported, but never keeps the window open:
    // the user could not quit at all.
    dispatch([this] { FormClose(); });
    event->accept();
}

} // namespace app
