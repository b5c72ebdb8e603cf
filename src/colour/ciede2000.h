#pragma once

#include "colour/lab_color.h"

namespace colour {

// The CIEDE2000 colour difference of two CIELAB colours (kL = kC = kH = 1): about 1 where a
// person just tells them apart.
double ciede2000(const Lab& one, const Lab& other);

} // namespace colour
