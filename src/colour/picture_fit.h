#pragma once

#include "colour/palette_reduce.h"
#include "surface/color.h"
#include "surface/icon_side.h"

#include <QImage>

namespace colour {

// A picture from outside (a pasted image, a picture file) is placed in two steps, so that a file
// can be decoded and shrunk before the transparent colour of the moment is known:

// The picture with premultiplied alpha, scaled down to fit 32 × 32 (or the `side` of the size it
// goes into) when it is larger, keeping its proportions (at least 1 pixel a side), averaged in
// linear light (linear_shrink.h). A null image gives a null image; one of more than
// kMaxPicturePixels throws the pictures' too-large message.
QImage fitPicture(const QImage& picture, int side = surface::kIconSide);

// A fitted picture as the transfer raster takes it: a pixel with alpha below 128 becomes
// `transColor`, every other one a table colour other than `transColor`, as `dither` chooses
// (palette_reduce.h). Format_RGB32, the fitted size.
QImage paletteCells(const QImage& fitted, surface::Color transColor, Dither dither = Dither::None);

} // namespace colour
