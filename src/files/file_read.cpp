/*
 * Opens a file and reads it whole, leaving limit and errors to InputFile.
 */
#include "files/file_read.h"

#include "files/input_file.h"

namespace files {

QByteArray readWholeFile(const QString& path, qint64 maxBytes, const QString& tooLargeMessage) {
    return InputFile::open(path).readAll(maxBytes, tooLargeMessage);
}

} // namespace files
