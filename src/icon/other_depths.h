#pragma once

#include "icon/edited_family.h"
#include "icon/full_colour_sheet.h"
#include "surface/color.h"

#include <span>
#include <vector>

namespace icon {

// An image that still shows the old picture while another image of its size changed: Windows
// may show it instead of the changed one.
struct StaleImage {
    enum class Kind { Drawn, Full, Kept } kind = Kind::Kept;
    std::size_t index = 0; // in EditedFamily::drawn, EditedFamily::full or the family's members
    int side = 0;
    int depth = 4;
    // The depth of the changed image of its size (the deepest, where several changed).
    int changedDepth = 4;
};

// Every such image, smallest side first: for each side with a changed drawn or full-colour image,
// its other images (drawn, full-colour or kept as read) that did not change.
std::vector<StaleImage> staleImagesOf(const EditedFamily& edited, std::span<const DrawnIcon> drawn,
                                      std::span<const FullColourIcon> full);

// Brings every stale image up to the changed image of its size (the deepest one that changed):
// a full-colour image takes its pixels, alpha kept; a 16-colour one (drawn, or kept as read) its
// colours reduced perceptually to the table's, alpha below 128 transparent (`transColor` in the
// cells). `drawn` and `full` hold the images as they are now, the grid's included; the grid's
// raster itself is not changed here: where the image on the grid is stale, `gridSheet` receives
// its new sheet.
void updateStaleImages(EditedFamily& edited, std::span<const DrawnIcon> drawn,
                       std::span<const FullColourIcon> full, std::span<const StaleImage> stale,
                       surface::Color transColor, QImage* gridSheet = nullptr);

} // namespace icon
