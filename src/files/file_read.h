#pragma once

#include <QByteArray>
#include <QString>

namespace files {

// No icon the editor can use comes near this; it keeps a wrong pick from filling memory. Bitmaps
// have a limit of their own (bmp_reader.h).
inline constexpr qint64 kMaxInputFileBytes = 16 * 1024 * 1024;

// The whole content of the file at `path`, opened as InputFile::open opens it (input_file.h).
// Throws "Cannot open file <path>" when it is missing, unreadable, a folder or no regular file,
// `tooLargeMessage` when it holds more than `maxBytes` bytes (checked while reading, so files that
// report no size are held to it too), and "Stream read error" when reading fails.
QByteArray readWholeFile(const QString& path, qint64 maxBytes, const QString& tooLargeMessage);

} // namespace files
