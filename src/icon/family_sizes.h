#pragma once

#include "formats/ico_writer.h"
#include "icon/icon_family.h"
#include "surface/icon_image.h"

#include <QByteArray>
#include <span>
#include <vector>

namespace icon {

// Sizes an icon family can be given, in pixels a side; the directory of an icon file describes
// no larger image.
inline constexpr int kLargestFamilySide = 256;
// The largest size drawn cell by cell; larger members are enlargements by whole pixels.
inline constexpr int kLargestDrawnSide = 48;

// A side × side picture made from `source`: the average of the source pixels it covers when it
// is smaller (with premultiplied alpha, so see-through pixels lend no colour), whole source
// pixels when it is larger (each pixel takes the source pixel under its centre). Colours are
// reduced to the table colours; a pixel less than half covered is transparent.
surface::IconImage madeOfSize(const surface::IconImage& source, int side);

// Whether `a` is a nearer side to make `side` from than `b`: of two equally near, the larger has
// more to give.
constexpr bool nearerSide(int a, int b, int side) {
    const int da = a > side ? a - side : side - a, db = b > side ? b - side : side - b;
    return da != db ? da < db : a > b;
}

// `source` enlarged `factor` times, each pixel a factor × factor block of its colour.
surface::IconImage enlarged(const surface::IconImage& source, int factor);

// The icon file of the family holding exactly the square sizes `sides` (each 1 to 256): a size
// the family has keeps its images as encodeFamily keeps them (the grid's 32 × 32 as read, since
// nothing on it was changed); a missing size up to 48 is made from the nearest drawn size (the
// grid's 32 × 32 or an image of the family up to 48, the larger on a tie) by madeOfSize; a larger
// one is the read 48 × 48 (where it divides the size) or else the grid's 32 × 32 enlarged by
// whole pixels, stored as PNG at 256 or when its colours are not the table's. Smallest first.
QByteArray encodeFamilyOfSizes(const IconFamily& family, const surface::IconImage& grid,
                               std::span<const int> sides);

// One image of those, with the depth it has (a member's own; 4 for an image the editor made,
// even when it is stored as PNG) and whether the editor made it.
struct SideImage {
    formats::StoredIcoImage stored;
    int depth = 4;
    bool made = false;
};
struct SideImages {
    int side = 0;
    std::vector<SideImage> images;
};
// The images encodeFamilyOfSizes writes, by side, smallest first. Throws as it does.
std::vector<SideImages> imagesOfSizes(const IconFamily& family, const surface::IconImage& grid,
                                      std::span<const int> sides);

} // namespace icon
