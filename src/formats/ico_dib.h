#pragma once

#include "formats/ico_directory.h"
#include "surface/icon_image.h"

#include <QByteArrayView>
#include <QRgb>
#include <vector>

namespace formats {

// A BMP-style icon image: BITMAPINFOHEADER (height counting colour and mask rows), colour table,
// bottom-up colour rows at 1, 4, 8, 24 or 32 bits per pixel, then the 1-bit AND mask rows, every
// row padded to 32 bits.

// Size and depth from the header, checked against the data. Throws "Icon image is not valid"
// for a header, depth, compression, table or size that the data cannot hold.
IcoImageInfo probeIcoDib(QByteArrayView image);

// The image at its own size. Transparency comes from the AND mask, except in a 32-bit image
// whose alpha bytes are not all 0: there alpha below 128 is transparent. Pixels made transparent
// by the mask keep their stored colour (normally black: the icon rule combines it with the
// background); those made transparent by alpha are black, since alpha hides them completely.
// A 32-bit image may leave out its mask, as some writers do; it then counts as opaque.
surface::IconImage decodeIcoDib(QByteArrayView image);

// The image at its own size as Windows draws it, Format_ARGB32: a 32-bit image whose alpha bytes
// are not all 0 keeps its alpha; any other takes its transparency from the AND mask (alpha 0, its
// colour black) and is opaque elsewhere. Throws as decodeIcoDib does.
QImage decodeIcoDibPixels(QByteArrayView image);

// The colour table of an image of 8 bits or fewer as stored (every entry opaque; as many as the
// header counts, or all 2, 16 or 256); empty for a deeper image. Throws as probeIcoDib does.
std::vector<QRgb> icoDibTable(QByteArrayView image);

} // namespace formats
