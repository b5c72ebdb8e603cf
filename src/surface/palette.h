#pragma once

#include "surface/color.h"

#include <array>

namespace surface {

// The sixteen table colours, in the order of the icon file's colour table: what every icon file
// we write holds, and what a picture's colours are brought down to. Silver comes before gray.
inline constexpr std::array<Color, 16> kPalette = {
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
};

} // namespace surface
