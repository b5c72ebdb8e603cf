/*
 * Keeps the undo history as a row of rasters that saving shifts down and restoring shifts up.
 */
#include "history/undo.h"

#include "grid/geometry.h"

#include <algorithm>

namespace history {

void SaveUndo(const UndoSlots& snapshots, const surface::Raster& image1) {
    // Runs from the oldest slot so that each is copied before it is overwritten.
    for (int k = kUndoSlots - 1; k > 0; --k)
        snapshots[k]->assign(*snapshots[k - 1]);
    snapshots[0]->assign(image1);
}

void restoreNewest(const UndoSlots& snapshots, surface::Raster& image1) {
    image1.draw(*snapshots[0]);
    for (int k = 0; k < kUndoSlots - 1; ++k)
        snapshots[k]->draw(*snapshots[k + 1]);
}

void UpdateUndoTo(const surface::Raster& newest, surface::Raster& undoTo,
                  const grid::CellLayout& layout) {
    // A 16-cell layout in a 32-pixel thumbnail starts at 8.
    const int at = std::max(0, (undoTo.width() - layout.cells) / 2);
    for (int r = 0; r < layout.cells; ++r)
        for (int c = 0; c < layout.cells; ++c)
            undoTo.setPixel(at + c, at + r, newest.pixel(layout.centreOf(c), layout.centreOf(r)));
}

} // namespace history
