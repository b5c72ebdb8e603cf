#include "files/input_file.h"

#include "files/file_name.h"
#include "files/image_limit.h"
#include "surface/editor_error.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

using surface::EditorError;
namespace messages = surface::messages;

const qint64 kMaxStreamBytes = kMaxPictureFileBytes;

namespace {

// Icons and bitmaps told by their names keep the message they always had.
EditorError cannotOpen(const QString& path, const QString& reason) {
    const QString ext = extensionOf(path);
    if (ext == QLatin1String(".ICO") || ext == QLatin1String(".BMP"))
        return EditorError(messages::cannotOpenFile(path), reason);
    return EditorError(messages::cannotOpenFile(path, reason), reason);
}

std::unique_ptr<QIODevice> bufferOf(QByteArray bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(std::move(bytes));
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

#ifdef Q_OS_UNIX

// Everything a pipe or device gives until it ends, up to kMaxStreamBytes.
QByteArray readStream(int fd, const QString& path) {
    // Read through Qt's file, which retries interrupted reads, rather than the system call.
    QFile stream;
    if (!stream.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        throw EditorError(messages::streamReadError(), stream.errorString());
    QByteArray all;
    constexpr qint64 kChunk = 64 * 1024;
    for (;;) {
        const qint64 room = std::min(kChunk, kMaxStreamBytes + 1 - all.size());
        const qsizetype at = all.size();
        all.resize(at + room);
        errno = 0;
        const qint64 n = stream.read(all.data() + at, room);
        if (n < 0)
            throw EditorError(messages::streamReadError(),
                              errno != 0 ? messages::systemReason(errno) : stream.errorString());
        all.resize(at + n);
        if (n == 0)
            return all;
        if (all.size() > kMaxStreamBytes)
            throw EditorError(messages::streamTooLarge(path, kMaxStreamBytes));
    }
}

// What `fd`, known not to be a regular file or a folder, holds: read whole, or refused.
std::unique_ptr<QIODevice> streamFrom(int fd, const struct stat& st, const QString& path,
                                      NotAFile notAFile) {
    if (notAFile == NotAFile::Refuse) {
        if (S_ISFIFO(st.st_mode))
            throw EditorError(messages::cannotOpenFile(path, messages::isNamedPipe()));
        if (S_ISSOCK(st.st_mode))
            throw EditorError(messages::cannotOpenFile(path, messages::isSocket()));
        throw EditorError(messages::cannotOpenFile(path, messages::isDevice()));
    }
    return bufferOf(readStream(fd, path));
}

#endif

} // namespace

InputFile::InputFile(QString path, std::unique_ptr<QIODevice> device)
    : path_(std::move(path)), device_(std::move(device)) {}
InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;
InputFile::~InputFile() = default;

#ifdef Q_OS_UNIX

InputFile InputFile::open(const QString& path, NotAFile notAFile) {
    const QByteArray native = QFile::encodeName(path);
    // Without waiting: a named pipe opened to be refused must not hold the window until a
    // writer comes. The converter waits for one, as cat does.
    const int flags =
        O_RDONLY | O_CLOEXEC | O_NOCTTY | (notAFile == NotAFile::Refuse ? O_NONBLOCK : 0);
    const int fd = path.isEmpty() ? (errno = ENOENT, -1) : ::open(native.constData(), flags);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (error == ENXIO && ::stat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            throw EditorError(messages::cannotOpenFile(path, messages::isSocket()));
        throw cannotOpen(path, messages::systemReason(error));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        throw cannotOpen(path, messages::systemReason(error));
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw cannotOpen(path, messages::systemReason(EISDIR));
    }
    if (!S_ISREG(st.st_mode)) {
        try {
            auto stream = streamFrom(fd, st, path, notAFile);
            ::close(fd);
            return InputFile(path, std::move(stream));
        } catch (...) {
            ::close(fd);
            throw;
        }
    }
    // Unbuffered: a program is read in many small pieces all over the file, and a buffer would
    // read far more than each piece around it.
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw cannotOpen(path, file->errorString());
    }
    return InputFile(path, std::move(file));
}

InputFile InputFile::standardInput(const QString& name) {
    struct stat st {};
    if (::fstat(STDIN_FILENO, &st) != 0)
        throw EditorError(messages::cannotOpenFile(name, messages::systemReason(errno)));
    return InputFile(name, bufferOf(readStream(STDIN_FILENO, name)));
}

#else

InputFile InputFile::open(const QString& path, NotAFile) {
    auto file = std::make_unique<QFile>(path);
    if (QFileInfo(path).isDir())
        throw cannotOpen(path, QStringLiteral("Is a directory"));
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw cannotOpen(path, file->errorString());
    return InputFile(path, std::move(file));
}

InputFile InputFile::standardInput(const QString& name) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw EditorError(messages::cannotOpenFile(name, in.errorString()));
    QByteArray bytes = in.read(kMaxStreamBytes + 1);
    if (bytes.size() > kMaxStreamBytes)
        throw EditorError(messages::streamTooLarge(name, kMaxStreamBytes));
    return InputFile(name, bufferOf(std::move(bytes)));
}

#endif

QByteArray InputFile::head(qint64 count) {
    if (!device_->seek(0))
        throw EditorError(messages::streamReadError());
    QByteArray bytes = device_->read(count);
    if (!device_->seek(0))
        throw EditorError(messages::streamReadError());
    return bytes;
}

QByteArray InputFile::readAll(qint64 maxBytes, const QString& tooLargeMessage) {
    if (!device_->seek(0))
        throw EditorError(messages::streamReadError());
    maxBytes = qMax<qint64>(maxBytes, 0);
    if (device_->size() > maxBytes)
        throw EditorError(tooLargeMessage);

    // Read in chunks up to one byte past the limit rather than trusting the reported size.
    QByteArray content;
    // Room for what the file reports, so that large files are not copied as they grow.
    content.reserve(device_->size());
    constexpr qint64 kChunk = 64 * 1024;
    while (true) {
        const qint64 room = maxBytes + 1 - content.size();
        QByteArray chunk = device_->read(qMin(kChunk, room));
        if (chunk.isEmpty()) {
            const auto* file = qobject_cast<const QFileDevice*>(device_.get());
            if (file && file->error() != QFileDevice::NoError)
                throw EditorError(messages::streamReadError());
            break;
        }
        content.append(chunk);
        if (content.size() > maxBytes)
            throw EditorError(tooLargeMessage);
    }
    return content;
}

std::unique_ptr<QIODevice> InputFile::takeDevice() {
    if (!device_->seek(0))
        throw EditorError(messages::streamReadError());
    return std::move(device_);
}

} // namespace files
