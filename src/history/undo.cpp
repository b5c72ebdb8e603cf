#include "history/undo.h"

#include "grid/geometry.h"

namespace history {

void SaveUndo(const UndoSlots& snapshots, const surface::Raster& image1) {
    for (int k = kUndoSlots - 1; k > 0; --k)
        snapshots[k]->assign(*snapshots[k - 1]);
    snapshots[0]->assign(image1);
}

void restoreNewest(const UndoSlots& snapshots, surface::Raster& image1) {
    image1.draw(*snapshots[0]);
    for (int k = 0; k < kUndoSlots - 1; ++k)
        snapshots[k]->draw(*snapshots[k + 1]);
}

void UpdateUndoTo(const surface::Raster& newest, surface::Raster& undoTo) {
    grid::sampleCellCentres(newest, undoTo);
}

} // namespace history
