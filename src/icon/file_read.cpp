/*
 * Reads a whole file through a temporary InputFile, which enforces the size limit.
 */
#include "icon/file_read.h"

#include "icon/input_file.h"

namespace icon {

QByteArray readWholeFile(const QString& path, qint64 maxBytes, const QString& tooLargeMessage) {
    return InputFile::open(path).readAll(maxBytes, tooLargeMessage);
}

} // namespace icon
