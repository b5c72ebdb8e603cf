#pragma once

#include "grid/geometry.h"

namespace icon {

// The side of the icon the editor makes, opens and saves, in pixels: the system icon size, one
// pixel per cell of the grid.
inline constexpr int kIconSide = grid::kCells;

} // namespace icon
