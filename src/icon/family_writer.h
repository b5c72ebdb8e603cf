#pragma once

#include "icon/icon_family.h"
#include "surface/icon_image.h"

#include <QByteArray>

namespace icon {

// The icon file Save writes for a family whose grid now shows `grid`. A family that is the
// grid's 32 × 32 alone gives exactly what encodeIco gives. Otherwise every member, smallest
// first (members of one size in the family's order): the grid's 32 × 32 as encodeIco's 4-bit
// image in the place of the member it was read from, or as it was read while `gridChanged` is
// false; every other member as it was read; another 32 × 32 member (a deeper image of the same
// picture) only while `gridChanged` is false, since a reader would show its old picture.
// A family without a 32 × 32 member gains the grid's. Members made by the editor are stored as
// 4-bit images, or as PNG where they say so. Throws encodeIco's errors.
QByteArray encodeFamily(const IconFamily& family, const surface::IconImage& grid, bool gridChanged);

} // namespace icon
