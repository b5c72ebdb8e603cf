#pragma once

#include "surface/color.h"

#include <QImage>

namespace colour {

// The transparent colour a picture is best opened with. An opaque pixel can never take the
// transparent colour (it would become a hole), so a picture whose opaque pixels look nearest to
// `transColor` (opaque white areas while the transparent colour is white) would lose that colour.
// When the picture has see-through pixels (alpha below 128) and some opaque pixel looks nearest
// to `transColor` among all sixteen table colours, the table colour its opaque pixels need least:
// the one whose leaving out adds the least CIEDE2000 difference over them (nothing for a colour
// no pixel looks nearest to), the lower table index on a tie. Otherwise `transColor` itself.
surface::Color transparentColourFor(const QImage& fitted, surface::Color transColor);

} // namespace colour
