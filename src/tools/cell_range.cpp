#include "tools/cell_range.h"

#include <algorithm>
#include <cstdint>

namespace tools {

CellRange clipRange(const CellRange& range, const grid::CellLayout& layout) {
    if (range.empty())
        return {};
    // In 64 bits: a range dragged far off may hold sums no int can.
    const std::int64_t left = std::max<std::int64_t>(range.column, 0);
    const std::int64_t top = std::max<std::int64_t>(range.row, 0);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t(range.column) + range.columns, layout.cells);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t(range.row) + range.rows, layout.cells);
    if (left >= right || top >= bottom)
        return {};
    return {int(left), int(top), int(right - left), int(bottom - top)};
}

} // namespace tools
