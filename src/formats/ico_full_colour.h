#pragma once

#include "formats/ico_writer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <array>

namespace formats {

// Icon images of more colours than the table's, as an icon file stores them: a bitmap header
// (height counting the colour and the mask rows), bottom-up colour rows, then the 1-bit AND mask
// in which a pixel of alpha below 128 is transparent (1), as Windows draws the image where it
// cannot blend.

// 32 bits a pixel: blue, green, red and alpha, not premultiplied; every alpha kept. A pixel of
// alpha 0 is stored as transparent black. Throws "Icon image is not valid" for a null image or a
// side above kMaxEncodedSide.
QByteArray encodeIcoDib32(const QImage& pixels);
// 24 bits a pixel: blue, green and red; alpha only in the mask, and a transparent pixel black.
QByteArray encodeIcoDib24(const QImage& pixels);
// 8 bits a pixel with the picture's own table: `indexed` is Format_Indexed8 with 1 to 256 table
// entries, all stored (the header counts them); an entry of alpha below 128 stands for
// transparent pixels and is stored as black. Throws as encodeIcoDib32 does, and for another
// format or a table of no or too many entries.
QByteArray encodeIcoDib8(const QImage& indexed);

// 1 bit a pixel with a table of two colours: a pixel of alpha below 128 is transparent, stored as
// the table's black entry, so that it leaves the background as it is; every other pixel must be
// one of the two colours. Throws as encodeIcoDib32 does, for an opaque pixel of another colour,
// and for a transparent one where neither entry is black.
QByteArray encodeIcoDib1(const QImage& pixels, std::array<QRgb, 2> table);

// Those images with their directory fields (no colour count, 1 plane, the bits a pixel); the
// PNG image (encodeIcoPng with its alpha) counts as 32 bits.
StoredIcoImage storedDib32(const QImage& pixels);
StoredIcoImage storedDib24(const QImage& pixels);
StoredIcoImage storedDib8(const QImage& indexed);
StoredIcoImage storedDib1(const QImage& pixels, std::array<QRgb, 2> table);
StoredIcoImage storedPng(const QImage& pixels);

// Any icon image (bitmap or PNG) at its own size as Windows draws it, Format_ARGB32
// (decodeIcoDibPixels, decodeIcoPngPixels). Throws their errors.
QImage decodeIcoImagePixels(QByteArrayView image);

} // namespace formats
