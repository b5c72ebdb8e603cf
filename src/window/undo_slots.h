#pragma once

#include "history/undo.h"
#include "widgets/image_view.h"

#include <array>

namespace window {

// The rasters of the eight snapshot images, newest first, as the history steps take them.
inline history::UndoSlots slotsOf(const std::array<TImage*, history::kUndoSlots>& images) {
    history::UndoSlots rasters{};
    for (std::size_t k = 0; k < images.size(); ++k)
        rasters[k] = &images[k]->raster();
    return rasters;
}

} // namespace window
