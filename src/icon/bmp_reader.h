#pragma once

#include <QByteArray>
#include <QImage>

namespace icon {

// Bitmaps declaring more than this are refused before any decoding: no use of a bitmap (only its
// top-left 32 × 32 pixels are read) needs them, and decoding them would take too much memory.
inline constexpr int kMaxBmpSide = 16384;
inline constexpr qint64 kMaxBmpPixels = 64 * 1024 * 1024;
// Run-length coded bitmaps may declare far more pixels than their bytes; they stop lower.
inline constexpr qint64 kMaxRunLengthPixels = 16 * 1024 * 1024;

// The top-left min(32, width) × min(32, height) pixels of a .bmp file, unscaled, pixel (0, 0)
// at the picture's top left, as Format_RGB32 in full colour (alpha bytes ignored). Decoding is
// Qt's BMP reader: every depth it reads, RLE, bottom-up and top-down.
// Throws "Stream read error" for data shorter than its headers, "Bitmap image is not valid" for
// anything not starting with "BM", an unknown header, a declared size of 0 or beyond the limits
// above, uncoded pixels that the file does not hold, or data that does not decode.
QImage decodeBmp(const QByteArray& bytes);

} // namespace icon
