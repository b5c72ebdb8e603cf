#pragma once

namespace surface {

// The side of the icon the editor makes, opens and saves, in pixels: the system icon size, one
// pixel per cell of the grid.
inline constexpr int kIconSide = 32;

} // namespace surface
