#include "files/write_in_place.h"

#include "surface/editor_error.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

using surface::EditorError;
namespace messages = surface::messages;

#ifdef Q_OS_UNIX

namespace {

// False with errno set to why (0 when the device took nothing and said nothing).
bool writeAllTo(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        errno = 0;
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

bool writtenInPlace(const QString& path, const QFileInfo& target, const QByteArray& bytes,
                    bool waitForReader) {
    // What the look for links already found out decides: most targets are new or files.
    if (!target.exists() || target.isFile() || target.isDir())
        return false;
    struct stat st {};
    const QByteArray native = QFile::encodeName(target.absoluteFilePath());
    // No O_CREAT: if it has gone meanwhile, nothing is made in its place.
    const int fd = ::open(native.constData(),
                          O_WRONLY | O_NOCTTY | O_CLOEXEC | (waitForReader ? 0 : O_NONBLOCK));
    if (fd < 0) {
        const int error = errno;
        // A socket is never opened as a file: said as what it is, as an input socket is.
        if (error == ENXIO && ::stat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            throw EditorError(messages::cannotCreateFile(path), messages::isSocket());
        throw EditorError(messages::cannotCreateFile(path), messages::systemReason(error));
    }
    // Once a reader is there, the bytes are written as to any pipe.
    if (!waitForReader)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (::fstat(fd, &st) != 0 || S_ISREG(st.st_mode)) {
        ::close(fd); // became a file between the two looks: replace it as a file
        return false;
    }
    bool ok = writeAllTo(fd, bytes);
    // A block device holds what it is given; a pipe or a character device has nothing to keep.
    if (ok && S_ISBLK(st.st_mode))
        ok = ::fsync(fd) == 0;
    // A short write that set no error is a device that took no more: a full one.
    int error = ok ? 0 : (errno != 0 ? errno : ENOSPC);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        throw EditorError(messages::streamWriteError(), messages::systemReason(error));
    return true;
}

#else

bool writtenInPlace(const QString&, const QFileInfo&, const QByteArray&, bool) {
    return false;
}

#endif

} // namespace files
