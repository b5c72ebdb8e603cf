/*
 * Snaps the point to its cell's centre and reads that pixel, once an empty raster and uncovered
 * points are ruled out.
 */
#include "tools/colour_pick.h"

namespace tools {

std::optional<surface::Color> cellColourAt(const surface::Raster& image1,
                                           const grid::CellLayout& layout, int x, int y) {
    if (image1.isEmpty() || !layout.covers(x, y))
        return std::nullopt;
    return image1.pixel(layout.snap(x), layout.snap(y));
}

} // namespace tools
