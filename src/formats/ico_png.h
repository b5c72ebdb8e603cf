#pragma once

#include "formats/ico_directory.h"
#include "surface/icon_image.h"

#include <QByteArrayView>

namespace formats {

// True when the image data starts with the PNG signature: such icon images are PNG files.
bool isPngImage(QByteArrayView image);

// Size from the PNG header (depth counted as 32). Throws "Icon image is not valid" when the
// header is cut short or the size is 0 or above kMaxIcoImageSide.
IcoImageInfo probeIcoPng(QByteArrayView image);

// The image at its own size, decoded by Qt's PNG reader and nothing else. Alpha below 128 is
// transparent, and a transparent pixel is black. Throws "Icon image is not valid" when the data
// does not decode to the size its header declares.
surface::IconImage decodeIcoPng(QByteArrayView image);
// The same image with its alpha as decoded, Format_ARGB32.
QImage decodeIcoPngPixels(QByteArrayView image);

// The icon as a PNG image for an icon file: 32-bit with alpha, its transparent pixels fully
// transparent black, written by Qt's PNG writer.
QByteArray encodeIcoPng(const surface::IconImage& icon);
// 32-bit pixels with their alpha as such a PNG image, 8 bits a channel, not premultiplied; a
// pixel of alpha 0 is stored as transparent black, so that equal pictures give equal bytes.
QByteArray encodeIcoPng(const QImage& pixels);

} // namespace formats
