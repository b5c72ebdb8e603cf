#pragma once

#include "files/input_file.h"

namespace formats {

// How an input is read, decided once for it. A name ending in .ico or .bmp (any letter case, see
// files::extensionOf) decides: the file is read as an icon or a bitmap, with their messages,
// whatever it holds. Any other input is told by its first bytes (contentOf); Picture is
// anything else, which Qt's image readers may still know.
enum class FileKind { Icon, Cursor, Bitmap, Program, Picture };

// The kind of `input`, from its name and, where the name does not decide, its first bytes; the
// input is left at its start.
FileKind kindOf(files::InputFile& input);

} // namespace formats
