/*
 * Recolours the cells that match the one under a position: it reads the colours, collects the
 * matching indices and fills them in one call.
 */
#include "tools/replace_colour.h"

#include "tools/colour_pick.h"

#include <vector>

namespace tools {

int replaceColourAt(surface::Raster& image1, const grid::CellLayout& layout, int x, int y) {
    const std::optional<surface::Color> target = cellColourAt(image1, layout, x, y);
    if (!target)
        return 0;
    const std::vector<surface::Color> colours = grid::cellColoursOf(image1, layout);
    std::vector<int> like;
    for (int n = 0; n < layout.cellCount(); ++n)
        if (colours[std::size_t(n)] == *target)
            like.push_back(n);
    grid::fillCellsOf(image1, layout, like);
    // Counts the matches, even when they already had the brush colour.
    return int(like.size());
}

} // namespace tools
