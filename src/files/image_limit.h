#pragma once

#include <QtGlobal>

namespace files {

// Pictures of more pixels than this are refused as too large before they are decoded: bitmaps,
// pictures opened from files and pasted ones alike.
inline constexpr qint64 kMaxPicturePixels = 64 * 1024 * 1024;
// The most bytes a reader takes from one file: the largest accepted picture at 32 bits per pixel,
// with room for its headers.
inline constexpr qint64 kMaxPictureFileBytes = kMaxPicturePixels * 4 + 1024 * 1024;

// Sets Qt's image allocation limit to what the largest accepted picture needs. The limit is one
// value for the whole process, so every reader asks for this same value before it decodes (the
// first call sets it, from any thread): a picture up to kMaxPicturePixels decodes and the pixel
// checks decide the rest.
void useImageAllocationLimit();

} // namespace files
