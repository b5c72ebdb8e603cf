#include "icon/file_read.h"

#include "surface/editor_error.h"

#include <QFile>
#include <QFileInfo>

namespace icon {

using surface::EditorError;
namespace messages = surface::messages;

QByteArray readWholeFile(const QString& path, qint64 maxBytes, const QString& tooLargeMessage) {
    // A folder opens for reading on some systems; it is no file to read.
    if (QFileInfo(path).isDir())
        throw EditorError(messages::cannotOpenFile(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EditorError(messages::cannotOpenFile(path));
    maxBytes = qMax<qint64>(maxBytes, 0);
    if (file.size() > maxBytes)
        throw EditorError(tooLargeMessage);

    // Read in chunks up to one byte past the limit rather than trusting the reported size.
    QByteArray content;
    // Room for what the file reports, so that large files are not copied as they grow.
    content.reserve(file.size());
    constexpr qint64 kChunk = 64 * 1024;
    while (true) {
        const qint64 room = maxBytes + 1 - content.size();
        QByteArray chunk = file.read(qMin(kChunk, room));
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                throw EditorError(messages::streamReadError());
            break;
        }
        content.append(chunk);
        if (content.size() > maxBytes)
            throw EditorError(tooLargeMessage);
    }
    return content;
}

} // namespace icon
