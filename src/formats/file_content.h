#pragma once

#include <QByteArrayView>

namespace formats {

// What a file holds, told by its first bytes, for files whose name does not decide how they are
// read.
enum class FileContent { Icon, Cursor, Bitmap, Program, Other };

// The number of first bytes that contentOf looks at.
inline constexpr qsizetype kContentHeadBytes = 6;

// Icon and cursor files: reserved word 0, type 1 or 2, at least one image. Bitmaps start with
// "BM", Windows programs and libraries (and their 16-bit kin) with "MZ". Anything else may still
// be a picture that Qt reads.
FileContent contentOf(QByteArrayView head);

} // namespace formats
