#include "files/file_write.h"

#include "files/write_in_place.h"
#include "surface/editor_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <map>
#include <set>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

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

// What `path` names once its symbolic links are followed; a link to nothing names the file it
// would create. A loop of links ends at the link where it was noticed.
QFileInfo followLinks(const QString& path) {
    QFileInfo target(path);
    for (int hop = 0; hop < 40 && target.isSymLink(); ++hop)
        target = QFileInfo(target.symLinkTarget());
    return target;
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

#ifdef Q_OS_UNIX

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

// The whole file system holding `fd` on the disk. Elsewhere than on Linux, everything is.
int syncFileSystemOf(int fd) {
#ifdef __linux__
    return ::syncfs(fd);
#else
    (void)fd;
    ::sync();
    return 0;
#endif
}

#endif

} // namespace

DiskCalls systemDiskCalls() {
#ifdef Q_OS_UNIX
    return {[](int fd) { return ::fsync(fd); }, syncFileSystemOf,
            [](const QByteArray& from, const QByteArray& to) {
                return ::rename(from.constData(), to.constData());
            }};
#else
    return {[](int) { return 0; }, [](int) { return 0; },
            [](const QByteArray& from, const QByteArray& to) {
                return QFile::rename(QFile::decodeName(from), QFile::decodeName(to)) ? 0 : -1;
            }};
#endif
}

// A temporary file written and waiting to be renamed over its target.
struct FileBatch::Staged {
    QString path;   // as the caller named it, for the messages
    QString target; // the file it replaces, its links followed
    QString folder;
    QFile temp; // open only while it is the first of its file system: the one synced
    quint64 fileSystem = 0;
    QString failure; // what went wrong, once something did
    QString reason;  // and why, in the system's words
};

FileBatch::FileBatch(DiskCalls calls, bool waitForReader)
    : calls_(std::move(calls)), waitForReader_(waitForReader) {}

FileBatch::~FileBatch() {
    for (const auto& s : staged_) {
        s->temp.close();
        QFile::remove(s->temp.fileName());
    }
}

void FileBatch::add(const QString& path, const QByteArray& bytes) {
    const QByteArrayView whole(bytes);
    add(path, std::span<const QByteArrayView>(&whole, 1));
}

void FileBatch::add(const QString& path, std::span<const QByteArrayView> pieces) {
    const QFileInfo target = followLinks(path);
    // A device or a pipe takes the bytes at once, joined for it alone.
    auto joined = [&] {
        if (pieces.size() == 1)
            return QByteArray::fromRawData(pieces[0].data(), pieces[0].size());
        QByteArray all;
        for (const QByteArrayView piece : pieces)
            all.append(piece);
        return all;
    };
    const bool notAFile = target.exists() && !target.isFile() && !target.isDir();
    if (notAFile && writtenInPlace(path, target, joined(), waitForReader_))
        return;
    if (target.exists() && !mayReplace(target))
        throw EditorError(messages::cannotCreateFile(path));

    auto s = std::make_unique<Staged>();
    s->path = path;
    s->target = target.absoluteFilePath();
    s->folder = target.absolutePath();
    if (!openTemporaryBeside(target, s->temp))
        throw EditorError(messages::cannotCreateFile(path), s->temp.errorString());
    if (target.exists())
        s->temp.setPermissions(target.permissions());
    bool keepOpen = false;
    bool ok = true;
    for (const QByteArrayView piece : pieces)
        ok = ok && s->temp.write(piece.data(), piece.size()) == piece.size();
#ifdef Q_OS_UNIX
    // Files of one folder share its file system: asked once per folder.
    if (const auto known = folderFileSystems_.constFind(s->folder);
        known != folderFileSystems_.cend()) {
        s->fileSystem = *known;
    } else {
        struct stat st {};
        ok = ok && ::fstat(s->temp.handle(), &st) == 0;
        s->fileSystem = static_cast<quint64>(st.st_dev);
        if (ok)
            folderFileSystems_.insert(s->folder, s->fileSystem);
    }
    keepOpen = ok && fileSystems_.insert(s->fileSystem).second;
#endif
    if (ok && !keepOpen) {
        s->temp.close();
        ok = s->temp.error() == QFileDevice::NoError;
    }
    if (!ok) {
        const QString reason = s->temp.errorString();
        s->temp.close();
        QFile::remove(s->temp.fileName());
        throw EditorError(messages::streamWriteError(), reason);
    }
    staged_.push_back(std::move(s));
}

std::vector<FileBatch::Failure> FileBatch::commit() {
    auto fail = [](Staged& s, const QString& message, int error) {
        if (s.failure.isEmpty()) {
            s.failure = message;
            s.reason = messages::systemReason(error);
        }
    };
#ifdef Q_OS_UNIX
    // The contents on the disk before any rename, so that a power cut cannot leave an empty or
    // partial file in a target's place. One file alone is synced by itself, as a save always
    // was; several are synced by their file systems, once each, whatever their number.
    std::map<quint64, int> anchors; // file system -> an open file on it
    for (const auto& s : staged_)
        if (s->temp.isOpen())
            anchors.emplace(s->fileSystem, s->temp.handle());
    for (const auto& [fileSystem, fd] : anchors) {
        const int synced = staged_.size() == 1 ? calls_.syncFile(fd) : calls_.syncFileSystem(fd);
        const int error = errno;
        if (synced != 0)
            for (const auto& s : staged_)
                if (s->fileSystem == fileSystem)
                    fail(*s, messages::streamWriteError(), error);
    }
#endif
    // Each rename replaces the old file in one step: it is either still all there or all new.
    std::map<QString, std::vector<Staged*>> renamedIn;
    for (const auto& s : staged_) {
        if (!s->failure.isEmpty()) {
            QFile::remove(s->temp.fileName());
            continue;
        }
        const bool renamed =
            calls_.rename(QFile::encodeName(s->temp.fileName()), QFile::encodeName(s->target)) == 0;
        const int error = errno;
        if (renamed) {
            renamedIn[s->folder].push_back(s.get());
        } else {
            QFile::remove(s->temp.fileName());
            fail(*s, messages::cannotCreateFile(s->path), error);
        }
    }
#ifdef Q_OS_UNIX
    // The renames on the disk: each folder once. A folder we may not open for reading is
    // reached through its whole file system instead.
    for (const auto& [folder, files] : renamedIn) {
        const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int synced = -1;
        int error = errno;
        if (fd >= 0) {
            synced = calls_.syncFile(fd);
            error = errno;
            ::close(fd);
        } else if (const auto anchor = anchors.find(files.front()->fileSystem);
                   anchor != anchors.end()) {
            synced = calls_.syncFileSystem(anchor->second);
            error = errno;
        }
        if (synced != 0)
            for (Staged* s : files)
                fail(*s, messages::streamWriteError(), error);
    }
#endif
    std::vector<Failure> failures;
    for (const auto& s : staged_) {
        s->temp.close();
        if (!s->failure.isEmpty())
            failures.push_back({s->path, s->failure, s->reason});
    }
    staged_.clear();
    fileSystems_.clear();
    folderFileSystems_.clear();
    return failures;
}

void writeFileReplacing(const QString& path, const QByteArray& bytes, const DiskCalls& calls) {
    const QByteArrayView whole(bytes);
    writeFileReplacing(path, std::span<const QByteArrayView>(&whole, 1), calls);
}

void writeFileReplacing(const QString& path, std::span<const QByteArrayView> pieces,
                        const DiskCalls& calls) {
    // The window's save: it never waits for a reader of a named pipe.
    FileBatch batch(calls, false);
    batch.add(path, pieces);
    const std::vector<FileBatch::Failure> failures = batch.commit();
    if (!failures.empty())
        throw EditorError(failures.front().message, failures.front().reason);
}

} // namespace files
