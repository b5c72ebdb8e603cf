/*
 * Turns the full-colour entries of an edited family into icons ready to save, one for each entry
 * and in the same order. Each takes its pixels from the raster on the grid, its own sheet or its
 * opened image.
 */
#include "icon/full_colour_icons.h"

namespace icon {

std::vector<FullColourIcon> fullColourIconsOf(const EditedFamily& edited,
                                              const surface::Raster& image1) {
    std::vector<FullColourIcon> icons;
    icons.reserve(edited.full.size());
    for (std::size_t k = 0; k < edited.full.size(); ++k) {
        const FullColourSize& f = edited.full[k];
        const grid::CellLayout layout =
            grid::fullColourLayoutOfSide(f.side).value_or(grid::kIconLayout);
        QImage pixels;
        // Tested before the null sheet: the image on the grid has no sheet either, and would
        // otherwise be saved with its opened pixels, losing its edits.
        if (edited.chosenFull == k) {
            pixels = fullColourCells(image1, layout);
        } else if (f.sheet.isNull()) {
            // Never drawn on since it opened: its cells are its opened pixels.
            pixels = f.opened;
        } else {
            surface::Raster sheet(grid::kSize, grid::kSize);
            sheet.setImageKeepingAlpha(f.sheet);
            pixels = fullColourCells(sheet, layout);
        }
        // Compared by content, so an image drawn on and then restored counts as unchanged. This
        // must come before `pixels` is moved from.
        const bool changed = pixels != f.opened;
        icons.push_back({f.member, f.side, f.depth, f.png, std::move(pixels), changed});
    }
    return icons;
}

} // namespace icon
