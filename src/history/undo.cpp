#include "history/undo.h"

#include "grid/cell_layout.h"
#include "grid/geometry.h"

#include <algorithm>
#include <vector>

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
    const int at = std::max(0, (undoTo.width() - layout.cells) / 2);
    if (newest.isFullColour()) {
        // The cells read straight from the picture's rows, then put as one tile a pixel: the
        // same colours as a pixel at a time, without a call for each of the 64 × 64's.
        std::vector<QRgb> pixels(static_cast<std::size_t>(layout.cellCount()));
        if (grid::readCellCentres(newest.image(), layout, pixels.data(), layout.cells)) {
            std::vector<surface::Color> colours(pixels.size());
            std::transform(pixels.begin(), pixels.end(), colours.begin(), surface::fromArgb);
            undoTo.fillTiles(at, at, 1, 1, 1, layout.cells, layout.cells, colours);
            return;
        }
    }
    for (int r = 0; r < layout.cells; ++r)
        for (int c = 0; c < layout.cells; ++c)
            undoTo.setPixel(at + c, at + r, newest.pixel(layout.centreOf(c), layout.centreOf(r)));
}

} // namespace history
