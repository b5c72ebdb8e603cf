// Unsaved changes: the icon Save would write against the one last saved or opened, which the
// close question and the title's mark both go by.
#include "icon/edited_family.h"
#include "icon/preview.h"
#include "widgets/image_view.h"
#include "window/main_window.h"

namespace window {

QByteArray TZumbel::cellsIconBytes() const {
    return familyBytes(icon::iconOfCells(Image1->raster(), TransColor, layout()));
}

QByteArray TZumbel::familyBytes(const surface::IconImage& chosen) const {
    return icon::encodeEditedFamily(edited_.family, drawnIcons(chosen), edited_.enlarged,
                                    fullIconsNow(), keepOtherDepths_);
}

bool TZumbel::hasUnsavedChanges() const {
    return cellsIconBytes() != savedIcon_;
}

void TZumbel::markUnsavedChanges() {
    setWindowModified(hasUnsavedChanges());
}

void TZumbel::noteUnchanged(const QByteArray& iconBytes) {
    savedIcon_ = iconBytes;
    markUnsavedChanges();
}

void TZumbel::noteFileInUse(const QString& path, const QByteArray& iconBytes) {
    noteUnchanged(iconBytes);
    dialogs().setOpenInitialDir(path);
}

} // namespace window
