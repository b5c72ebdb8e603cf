#pragma once

#include "surface/color.h"
#include "surface/icon_image.h"
#include "surface/raster.h"

#include <QImage>

namespace icon {

// The icon as a 32-bit image with transparency, made from its encoded file so that it holds
// exactly the colours and transparency a saved file holds: transparent pixels get alpha 0,
// all others are opaque table colours.
QImage imageWithAlpha(const surface::IconImage& icon);

// An icon of any size as a picture with alpha: see-through where its mask says, its colours as
// they are elsewhere.
QImage pictureWithAlpha(const surface::IconImage& icon);

// A picture from outside (the clipboard) as the transfer raster takes it: one larger than
// 32 × 32 is scaled down smoothly to fit, keeping its proportions; a pixel with alpha below 128
// becomes `transColor`, every other one the nearest table colour. Format_RGB32, at most
// 32 × 32; a null image gives a null image. Throws the pictures' too-large message for a picture
// of more than kMaxPicturePixels (picture_fit.h: the same two steps as a picture file).
QImage pictureForCells(const QImage& picture, surface::Color transColor);

} // namespace icon
