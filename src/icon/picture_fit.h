#pragma once

#include "surface/color.h"

#include <QImage>

namespace icon {

// A picture from outside (a pasted image, a picture file) is placed in two steps, so that a file
// can be decoded and shrunk before the transparent colour of the moment is known:

// The picture with premultiplied alpha, scaled down smoothly to fit 32 × 32 when it is larger,
// keeping its proportions (at least 1 pixel a side). A null image gives a null image; one of more
// than kMaxPicturePixels throws the pictures' too-large message.
QImage fitPicture(const QImage& picture);

// A fitted picture as the transfer raster takes it: a pixel with alpha below 128 becomes
// `transColor`, every other one the nearest table colour. Format_RGB32, the fitted size.
QImage paletteCells(const QImage& fitted, surface::Color transColor);

} // namespace icon
