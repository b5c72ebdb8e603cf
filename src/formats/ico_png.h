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

// The icon as a PNG image for an icon file: 32-bit with alpha, its transparent pixels fully
// transparent black, written by Qt's PNG writer.
QByteArray encodeIcoPng(const surface::IconImage& icon);

} // namespace formats
