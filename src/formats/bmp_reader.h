#pragma once

#include "files/image_limit.h"

#include <QByteArray>
#include <QImage>

namespace formats {

// Bitmaps of more pixels than this are refused as too large, before any decoding: they would take
// too much memory to decode, and only their top-left 32 × 32 pixels are used.
inline constexpr qint64 kMaxBmpPixels = files::kMaxPicturePixels;
// Enough for the largest accepted bitmap at 32 bits per pixel, with room for its headers.
inline constexpr qint64 kMaxBmpFileBytes = files::kMaxPictureFileBytes;
// Run-length coded bitmaps up to this size are decoded however few bytes they hold; larger ones
// must hold at least two bytes for every 255 pixels, as their runs need.
inline constexpr qint64 kMaxRunLengthPixels = 16 * 1024 * 1024;

// The top-left min(32, width) × min(32, height) pixels of a .bmp file, unscaled, pixel (0, 0)
// at the picture's top left, as Format_RGB32 in full colour (alpha bytes ignored). Decoding is
// Qt's BMP reader: every depth it reads, RLE, bottom-up and top-down.
// Throws "Stream read error" for data shorter than its headers, "Bitmap image is not valid" for
// anything not starting with "BM", an unknown header, a declared size of 0, pixels that the file
// does not hold (see above), or data that does not decode; and the too-large message naming
// the limit for a bitmap that holds more than kMaxBmpPixels pixels.
QImage decodeBmp(const QByteArray& bytes);

} // namespace formats
