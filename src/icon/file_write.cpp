#include "icon/file_write.h"

#include "surface/editor_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace icon {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

// A file without any write permission is read-only for everybody, the administrator included:
// renaming over it would silently defeat that, so it is refused like a file we may not write.
bool mayReplace(const QFileInfo& target) {
    if (target.isDir())
        return false;
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return target.isWritable() && (target.permissions() & writeBits);
}

// A new, unique file beside `target`, opened unbuffered so that every failed write shows at once.
bool openTemporaryBeside(const QFileInfo& target, QFile& temp) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral(".%1.%2.tmp")
                                 .arg(target.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
        temp.setFileName(target.dir().filePath(name));
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!temp.exists()) // not a name clash: the folder refuses new files
            return false;
    }
    return false;
}

bool writeAll(QFile& file, const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size())
        return false;
#ifdef Q_OS_UNIX
    // On the disk before the rename, so that a crash cannot leave an empty file in its place.
    if (::fsync(file.handle()) != 0)
        return false;
#endif
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

// Qt's QSaveFile does the same, but (Qt 6.4) commits a file cut short when its final flush
// fails, so the steps are our own.
void writeFileReplacing(const QString& path, const QByteArray& bytes) {
    QFileInfo target(path);
    if (target.isSymLink()) // replace the file the link names, keeping the link
        target = QFileInfo(target.symLinkTarget());
    if (target.exists() && !mayReplace(target))
        throw EditorError(messages::cannotCreateFile(path));

    QFile temp;
    if (!openTemporaryBeside(target, temp))
        throw EditorError(messages::cannotCreateFile(path));
    const QString tempPath = temp.fileName();
    if (target.exists())
        temp.setPermissions(target.permissions());

    if (!writeAll(temp, bytes)) {
        temp.close();
        QFile::remove(tempPath);
        throw EditorError(messages::streamWriteError);
    }
    // Replaces the old file in one step: it is either still all there or all new.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(tempPath.toStdU16String()),
                            std::filesystem::path(target.absoluteFilePath().toStdU16String()),
                            error);
    if (error) {
        QFile::remove(tempPath);
        throw EditorError(messages::cannotCreateFile(path));
    }
}

} // namespace icon
