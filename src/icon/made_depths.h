#pragma once

#include "colour/palette_reduce.h"
#include "icon/edited_family.h"
#include "icon/full_colour_sheet.h"
#include "surface/color.h"

#include <QImage>
#include <optional>
#include <span>

namespace icon {

// Images of other depths the menu of sizes makes from the ones drawn.

// The full-colour side × side image (Format_ARGB32, alpha kept) made from the nearest drawn image:
// the nearest side first; of two equally near, a full-colour one before a 16-colour one, then the
// larger, then the deeper. Area-averaged in linear light with premultiplied alpha when the source
// is larger, whole pixels when it is smaller (colour::scaledInLinearLight); a 16-colour source as
// it is saved, its see-through pixels alpha 0. Null when nothing is drawn.
QImage fullColourMadeOf(std::span<const DrawnIcon> drawn, std::span<const FullColourIcon> full,
                        int side);

// Whether the family has a 32-bit image (or a PNG one) of `side` × `side`.
bool hasFullColourOf(const EditedFamily& edited, int side);

// Whether the strip's entry is a 16-colour size the grid draws.
bool isSixteenColourSize(const SizeEntry& entry);
// Whether the entry can be replaced by a picture: a full-colour image, a 16-colour size the grid
// draws, or a square size it does not draw. An image kept beside the one drawn of its size is not.
bool takesPicture(const SizeEntry& entry);

// Adds `pixels` (square, a side of grid::kFullColourSides) to the icon as a 32-bit image of the
// family, as Save writes it (32-bit BGRA with its AND mask), drawn at its own depth: its place in
// edited.full. Unchanged, it is saved as it was made.
std::size_t addFullColourImage(EditedFamily& edited, const QImage& pixels);

// The 16-colour icon of a full-colour image: its colours reduced perceptually to the table's as
// `dither` has it (colour::reduceToPalette), a pixel of alpha below 128 transparent, an opaque
// one never.
surface::IconImage sixteenColoursOf(const QImage& pixels, surface::Color transColor,
                                    colour::Dither dither);

// Makes `icon` (square, a side of grid::kDrawnSides) the 16-colour image of its side: the drawn
// size's image of the family is replaced (or, where the size has none of its own, one is added),
// stored as Save writes it, so that no other image of its size shows an older picture. Its sheet
// is drawn with `transColor` for its see-through pixels; the drawn size is returned.
DrawnSize& makeSixteenColourImage(EditedFamily& edited, const surface::IconImage& icon,
                                  surface::Color transColor);

// Makes `picture` the icon's image of `side` (one the grid does not draw, such as 256): one PNG
// image of it, fitted as every size shows it (colour::fullColourOfSide), in the place of the
// size's images and of an enlargement of that size.
void replaceByPng(EditedFamily& edited, int side, const QImage& picture);

} // namespace icon
