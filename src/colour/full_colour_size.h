#pragma once

#include <QImage>
#include <QSize>
#include <span>
#include <vector>

namespace colour {

// Full-colour images of an icon's sizes made from a picture, alpha kept.

// `picture` at exactly `to`: when `to` is no larger either way, each new pixel the average of
// the area it covers in linear light with premultiplied alpha (shrinkInLinearLight); otherwise
// whole pixels, each new pixel the source pixel under its centre. Format_ARGB32, not
// premultiplied; a null picture gives a null image.
QImage scaledInLinearLight(const QImage& picture, QSize to);

// Where a picture of `picture` pixels lies in a side × side image of its icon: where it lies on
// the 32 × 32 grid (fitted into it, keeping its proportions, when larger; 1:1 at the top left
// when it fits) scaled to `side`, at least 1 pixel a side. So every size of the icon shows the
// picture where its 16-colour 32 × 32 shows it.
QSize regionOf(QSize picture, int side);

// The side × side image of `picture` for an icon: the picture scaled into regionOf at the top
// left (scaledInLinearLight), the rest transparent. Format_ARGB32.
QImage fullColourOfSide(const QImage& picture, int side);
// fullColourOfSide for each of `sides`, in their order, the picture read once for all the sizes
// smaller than it.
std::vector<QImage> fullColoursOfSides(const QImage& picture, std::span<const int> sides);

} // namespace colour
