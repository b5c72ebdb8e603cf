#pragma once

#include "icon/icon_family.h"
#include "surface/icon_image.h"

#include <QByteArray>
#include <QImage>
#include <optional>
#include <span>
#include <vector>

namespace icon {

// The depths an icon file's sizes can be made at, in bits a pixel: the 16 colours of the table,
// 256 colours of the image's own, and full colour with alpha.
inline constexpr int kMadeDepths[] = {4, 8, 32};

// "4,32": each depth of kMadeDepths once; nothing for anything else.
std::vector<int> depthsIn(const QString& list);

// The full-colour side × side image of an icon to make its deeper images from, Format_ARGB32
// with alpha: from `picture` (the picture an icon was opened from, at its own size, when there
// is one) by colour::fullColourOfSide; else from the family's image that gives the most: a
// full-colour one (8 bits or more) before a 16-colour one, of the side itself, else the nearest
// larger, else the largest; else from the grid's 32 × 32 (transparent pixels alpha 0). Larger
// sources are area-averaged in linear light, smaller ones enlarged by whole pixels.
QImage fullColourSource(const IconFamily& family, const surface::IconImage& grid,
                        const QImage& picture, int side);

// The icon file holding each of `sides` (the family's square sides and 32 when empty) at each of
// `depths` (kMadeDepths), smallest side first and, within one, the lower depth first:
// - at 4 bits the images encodeFamilyOfSizes gives that side (the family's own, of any depth, as
//   read, or made from the drawn 16-colour sizes);
// - at 8 and 32 bits the family's image of that side and depth as read where it has one (or
//   where the 4-bit images already hold it); else one made from fullColourSource: at 32 bits
//   its pixels with alpha (a 256 × 256 stored as PNG), at 8 bits colour::withOwnPalette of them.
// A 256 × 256 is one PNG image: with 32 among the depths the full-colour one, replacing the
// 16-colour enlargement, which Windows could not tell from it. With the icon's own sizes, its
// images that are not square follow, as read.
// Throws "Icon image is not valid" for a side outside 1 to 256, a depth outside kMadeDepths or
// no depth; an image that cannot be decoded is passed over as a source.
QByteArray encodeFamilyOfDepths(const IconFamily& family, const surface::IconImage& grid,
                                std::span<const int> sides, std::span<const int> depths,
                                const QImage& picture = {});

} // namespace icon
