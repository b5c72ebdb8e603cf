// The undo thumbnail of a full-colour step: one pixel a cell, centred, each the colour the cell
// reads as (a see-through cell as the raster reads it), whatever the thumbnail's size; the same
// pixels as putting them one at a time.
#include "grid/cell_layout.h"
#include "history/undo.h"

#include <gtest/gtest.h>

using surface::Raster;

namespace {

// A full-colour step of one side: cells of every alpha, some see-through with colour bits left.
Raster fullColourStep(const grid::CellLayout& l) {
    Raster step(grid::kSize, grid::kSize);
    grid::drawGridOf(step, l);
    step.makeFullColour();
    QImage pixels = step.image();
    for (int r = 0; r < l.cells; ++r)
        for (int c = 0; c < l.cells; ++c) {
            const int a = (c * 9 + r * 5) % 256;
            const QRgb p = qRgba(c * 4, r * 4, 200, a);
            for (int y = l.lineOf(r) + 1; y < l.lineOf(r) + l.pitch && y < grid::kSize; ++y)
                for (int x = l.lineOf(c) + 1; x < l.lineOf(c) + l.pitch && x < grid::kSize; ++x)
                    pixels.setPixel(x, y, p);
        }
    step.setImageKeepingAlpha(pixels);
    return step;
}

// The thumbnail a pixel at a time.
void thumbnailByPixels(const Raster& newest, Raster& undoTo, const grid::CellLayout& l) {
    const int at = std::max(0, (undoTo.width() - l.cells) / 2);
    for (int r = 0; r < l.cells; ++r)
        for (int c = 0; c < l.cells; ++c)
            undoTo.setPixel(at + c, at + r, newest.pixel(l.centreOf(c), l.centreOf(r)));
}

} // namespace

TEST(FullColourThumbnail, IsTheCellsAsAPixelAtATimeWouldPutThem) {
    for (const int side : grid::kFullColourSides) {
        const grid::CellLayout l = *grid::fullColourLayoutOfSide(side);
        const Raster step = fullColourStep(l);
        // As large as the size, the 32 × 32's 33, smaller than the size, and a full-colour one.
        for (const int thumbnail : {side, 33, 16, 70}) {
            Raster fast(thumbnail, thumbnail), slow(thumbnail, thumbnail);
            if (thumbnail == 70) {
                fast.makeFullColour();
                slow.makeFullColour();
            }
            history::UpdateUndoTo(step, fast, l);
            thumbnailByPixels(step, slow, l);
            ASSERT_EQ(fast.image(), slow.image()) << side << " in " << thumbnail;
        }
    }
}

TEST(FullColourThumbnail, OfAPictureTooSmallForItsCellsReadsWhatIsThere) {
    // A full-colour step smaller than the grid: the centres beyond it read as no colour.
    Raster step(100, 100);
    step.setBrushColor(surface::argb(5, 6, 7, 200));
    step.fillRect(0, 0, 100, 100);
    step.makeFullColour();
    const grid::CellLayout l = *grid::fullColourLayoutOfSide(64);
    Raster fast(64, 64), slow(64, 64);
    history::UpdateUndoTo(step, fast, l);
    thumbnailByPixels(step, slow, l);
    EXPECT_EQ(fast.image(), slow.image());
}
