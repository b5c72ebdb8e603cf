#include "files/file_write.h"
#include "special_files.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/resource.h>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using namespace surface;
using namespace files;
using icon_test::throwsEditorError;

namespace {

const QByteArray kOld = "the file that was there before";
const QByteArray kNew = QByteArray(766, '\x5A');

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void makeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), content.size());
}

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// Permission bits do not stop the administrator; whether they stop us is found by trying.
bool permissionsStopWrites(const QString& readOnlyDir) {
    QFile probe(readOnlyDir + "/probe");
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

// A folder without write permission for as long as this lives. Permission bits do not stop the
// administrator, whom the tests may run as; for that case the folder can also be made immutable,
// which stops everybody.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(QString folder) : folder_(std::move(folder)) {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder() {
        if (immutable_)
            setImmutable(false);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool makeImmutable() { return immutable_ = setImmutable(true); }

  private:
    bool setImmutable(bool on) {
#ifdef __linux__
        const int fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
#else
        (void)on;
        return false;
#endif
    }

    QString folder_;
    bool immutable_ = false;
};

// Cuts writes to regular files short at `bytes` for as long as it lives. A full disk cannot be
// made on demand here (no rights to mount a small file system, and /dev/full admits no temporary
// file beside it), but the kernel refuses bytes past the file size limit exactly as a full disk
// refuses them (EFBIG instead of ENOSPC, through the same write calls). SIGXFSZ, which would end
// the process, is ignored meanwhile.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

} // namespace

TEST(WriteFileReplacing, CreatesANewFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.ico");
    writeFileReplacing(path, kNew);
    EXPECT_EQ(contentOf(path), kNew);
    EXPECT_EQ(entries(dir.path()), QStringList{"new.ico"}); // no temporary file left behind
}

TEST(WriteFileReplacing, ReplacesALongerFileEntirely) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.ico");
    makeFile(path, QByteArray(5000, '\x11'));
    writeFileReplacing(path, kNew);
    EXPECT_EQ(contentOf(path), kNew);
    EXPECT_EQ(entries(dir.path()), QStringList{"old.ico"});
}

TEST(WriteFileReplacing, KeepsTheLinkAndThePermissionsOfWhatItReplaces) {
    QTemporaryDir dir;
    const QString real = dir.filePath("real.ico"), link = dir.filePath("link.ico");
    makeFile(real, kOld);
    const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(real, perms));
    ASSERT_TRUE(QFile::link(real, link));
    writeFileReplacing(link, kNew);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(real), kNew);
    // Owner, group and others; the "user" bits describe whoever runs the test.
    EXPECT_EQ(QFileInfo(real).permissions() & 0xF0FF, perms);
    EXPECT_EQ(entries(dir.path()), (QStringList{"link.ico", "real.ico"}));
}

// A file given in pieces holds them one after the other, replaced as a whole file is: its mode
// kept, nothing left beside it; a pipe takes them joined.
TEST(WriteFileReplacing, PiecesMakeOneFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("program.exe");
    makeFile(path, kOld);
    const auto perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(path, perms));
    const QByteArray head = "head", tail = QByteArray(100000, '\x33');
    const QByteArrayView pieces[] = {head, QByteArrayView(), tail};
    writeFileReplacing(path, pieces);
    EXPECT_EQ(contentOf(path), head + tail);
    EXPECT_EQ(QFileInfo(path).permissions() & 0xF0FF, perms);
    EXPECT_EQ(entries(dir.path()), QStringList{"program.exe"});

    const QString node = dir.filePath("node");
    icon_test::NamedPipe pipe(node);
    ASSERT_TRUE(pipe.made());
    const std::string kind = icon_test::nodeKind(node);
    const QByteArray small = "tail";
    const QByteArrayView twoPieces[] = {head, small};
    writeFileReplacing(node, twoPieces);
    EXPECT_EQ(pipe.readAvailable(), head + small);
    EXPECT_EQ(icon_test::nodeKind(node), kind) << "still a pipe";
}

TEST(WriteFileReplacing, FileThatCannotBeCreatedLeavesEverythingAsItWas) {
    QTemporaryDir dir;
    const QString d = dir.path();
    makeFile(d + "/plain", kOld);
    ASSERT_TRUE(QDir(d).mkdir("folder.ico"));
    makeFile(d + "/readonly.ico", kOld);
    ASSERT_TRUE(QFile::setPermissions(d + "/readonly.ico", QFile::ReadOwner | QFile::ReadGroup));

    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"folder does not exist", d + "/missing/x.ico"},
        {"target is a folder", d + "/folder.ico"},
        {"parent is a file", d + "/plain/x.ico"},
        // Refused even for the administrator, whom the bits themselves do not stop.
        {"read-only file", d + "/readonly.ico"},
    };
    const QStringList before = entries(d);
    for (const Case& c : cases) {
        EXPECT_TRUE(throwsEditorError([&] { writeFileReplacing(c.path, kNew); },
                                      messages::cannotCreateFile(c.path)))
            << c.name;
        EXPECT_EQ(entries(d), before) << c.name;
    }
    EXPECT_EQ(contentOf(d + "/plain"), kOld);
    EXPECT_EQ(contentOf(d + "/readonly.ico"), kOld);
    EXPECT_TRUE(QFileInfo(d + "/folder.ico").isDir());
    EXPECT_TRUE(entries(d + "/folder.ico").isEmpty());
}

TEST(WriteFileReplacing, ReadOnlyFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("locked");
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QString path = folder + "/x.ico";
    makeFile(path, kOld);
    ReadOnlyFolder locked(folder);
    if (!permissionsStopWrites(folder) && !locked.makeImmutable())
        GTEST_SKIP() << "permission bits do not stop the administrator and the immutable "
                        "attribute cannot be set here; the other failure cases still run";
    ASSERT_TRUE(permissionsStopWrites(folder));

    EXPECT_TRUE(throwsEditorError([&] { writeFileReplacing(path, kNew); },
                                  messages::cannotCreateFile(path)));
    EXPECT_EQ(contentOf(path), kOld);
    EXPECT_EQ(entries(folder), QStringList{"x.ico"});
}

TEST(WriteFileReplacing, WriteThatFailsPartWayKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("x.ico");
    makeFile(path, kOld);
    bool thrown = false;
    QString message;
    {
        const FileSizeLimit limit(100); // room for the old file, not for the new one
        try {
            writeFileReplacing(path, kNew);
        } catch (const EditorError& e) {
            thrown = true;
            message = e.message();
        }
    }
    ASSERT_TRUE(thrown);
    EXPECT_EQ(message, messages::streamWriteError());
    EXPECT_EQ(contentOf(path), kOld);
    EXPECT_EQ(entries(dir.path()), QStringList{"x.ico"});
    // Without the limit the same call succeeds: the failure was the cut-short write.
    writeFileReplacing(path, kNew);
    EXPECT_EQ(contentOf(path), kNew);
}

// Something that is not a file, given as the target: never replaced or removed, but written in
// place where it takes bytes; through a link as well.
enum class Node { Pipe, NullDevice, FullDevice, Socket };
enum class Outcome { Written, CannotCreate, WriteError };

struct InPlaceCase {
    const char* name;
    Node node;
    bool throughLink;
    Outcome outcome;
};

void PrintTo(const InPlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteInPlace : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(WriteInPlace, NeverReplacesWhatIsNotAFile) {
    const InPlaceCase& c = GetParam();
    QTemporaryDir dir;
    const QString node = dir.filePath("node.ico");
    std::unique_ptr<icon_test::NamedPipe> pipe;
    std::unique_ptr<icon_test::SocketFile> socket;
    switch (c.node) {
    case Node::Pipe:
        pipe = std::make_unique<icon_test::NamedPipe>(node);
        ASSERT_TRUE(pipe->made());
        break;
    case Node::NullDevice:
    case Node::FullDevice:
        if (!icon_test::makeDeviceNode(node, c.node == Node::NullDevice ? icon_test::kNullDevice
                                                                        : icon_test::kFullDevice))
            GTEST_SKIP() << "no right to make and open a device node here";
        break;
    case Node::Socket:
        socket = std::make_unique<icon_test::SocketFile>(node);
        ASSERT_TRUE(socket->made());
        break;
    }
    const std::string kind = icon_test::nodeKind(node);
    QString path = node;
    if (c.throughLink) {
        path = dir.filePath("link.ico");
        ASSERT_TRUE(QFile::link(node, path));
    }
    const QStringList before = entries(dir.path());

    if (c.outcome == Outcome::Written) {
        writeFileReplacing(path, kNew);
    } else {
        const QString message = c.outcome == Outcome::CannotCreate
                                    ? messages::cannotCreateFile(path)
                                    : messages::streamWriteError();
        EXPECT_TRUE(throwsEditorError([&] { writeFileReplacing(path, kNew); }, message));
    }
    if (pipe) {
        EXPECT_EQ(pipe->readAvailable(), kNew);
    }
    EXPECT_EQ(icon_test::nodeKind(node), kind);
    if (c.throughLink) {
        EXPECT_EQ(icon_test::nodeKind(path), "link");
    }
    EXPECT_EQ(entries(dir.path()), before); // no temporary file left, nothing made beside
}

INSTANTIATE_TEST_SUITE_P(
    Targets, WriteInPlace,
    ::testing::Values(InPlaceCase{"pipe", Node::Pipe, false, Outcome::Written},
                      InPlaceCase{"link_to_pipe", Node::Pipe, true, Outcome::Written},
                      InPlaceCase{"null_device", Node::NullDevice, false, Outcome::Written},
                      InPlaceCase{"link_to_null_device", Node::NullDevice, true, Outcome::Written},
                      // A device that refuses the bytes fails as a full disk does.
                      InPlaceCase{"full_device", Node::FullDevice, false, Outcome::WriteError},
                      // A socket cannot be opened for writing: not a target at all.
                      InPlaceCase{"socket", Node::Socket, false, Outcome::CannotCreate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileBatch, TargetsChangeOnlyAtTheCommitAndThenAllAtOnce) {
    QTemporaryDir dir;
    const QString d = dir.path();
    makeFile(d + "/old.ico", kOld);
    makeFile(d + "/real.ico", kOld);
    ASSERT_TRUE(QFile::link(d + "/real.ico", d + "/link.ico"));
    const QByteArray second = QByteArray(766, '\x33');
    const QByteArray third = QByteArray(766, '\x44');

    FileBatch batch;
    batch.add(d + "/new.ico", kNew);
    batch.add(d + "/old.ico", second);
    batch.add(d + "/link.ico", third);
    // Only the temporary files beside the targets so far.
    EXPECT_EQ(contentOf(d + "/old.ico"), kOld);
    EXPECT_EQ(contentOf(d + "/real.ico"), kOld);
    EXPECT_FALSE(QFile::exists(d + "/new.ico"));
    EXPECT_EQ(entries(d).size(), 3 + 3);

    EXPECT_TRUE(batch.commit().empty());
    EXPECT_EQ(contentOf(d + "/new.ico"), kNew);
    EXPECT_EQ(contentOf(d + "/old.ico"), second);
    EXPECT_EQ(contentOf(d + "/real.ico"), third);
    EXPECT_EQ(icon_test::nodeKind(d + "/link.ico"), "link");
    EXPECT_EQ(entries(d), (QStringList{"link.ico", "new.ico", "old.ico", "real.ico"}));

    // The batch serves again after its commit.
    batch.add(d + "/new.ico", second);
    EXPECT_TRUE(batch.commit().empty());
    EXPECT_EQ(contentOf(d + "/new.ico"), second);
}

TEST(FileBatch, ABatchDroppedWithoutCommitChangesNothing) {
    QTemporaryDir dir;
    const QString d = dir.path();
    makeFile(d + "/old.ico", kOld);
    {
        FileBatch batch;
        batch.add(d + "/old.ico", kNew);
        batch.add(d + "/new.ico", kNew);
    }
    EXPECT_EQ(contentOf(d + "/old.ico"), kOld);
    EXPECT_EQ(entries(d), QStringList{"old.ico"});
}

TEST(FileBatch, AFileThatFailsLeavesTheOthersToTheCommit) {
    QTemporaryDir dir;
    const QString d = dir.path();
    makeFile(d + "/readonly.ico", kOld);
    ASSERT_TRUE(QFile::setPermissions(d + "/readonly.ico", QFile::ReadOwner));

    FileBatch batch;
    batch.add(d + "/a.ico", kNew);
    EXPECT_TRUE(throwsEditorError([&] { batch.add(d + "/missing/b.ico", kNew); },
                                  messages::cannotCreateFile(d + "/missing/b.ico")));
    EXPECT_TRUE(throwsEditorError([&] { batch.add(d + "/readonly.ico", kNew); },
                                  messages::cannotCreateFile(d + "/readonly.ico")));
    batch.add(d + "/c.ico", kNew);
    // A target that became a folder after its bytes were staged cannot be renamed over: that
    // one fails at the commit, the others still land.
    batch.add(d + "/late.ico", kNew);
    ASSERT_TRUE(QDir(d).mkpath("late.ico/inside"));

    const std::vector<FileBatch::Failure> failures = batch.commit();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, d + "/late.ico");
    EXPECT_EQ(failures[0].message, messages::cannotCreateFile(d + "/late.ico"));
    EXPECT_EQ(contentOf(d + "/a.ico"), kNew);
    EXPECT_EQ(contentOf(d + "/c.ico"), kNew);
    EXPECT_EQ(contentOf(d + "/readonly.ico"), kOld);
    EXPECT_EQ(entries(d), (QStringList{"a.ico", "c.ico", "late.ico", "readonly.ico"}));
}

namespace {

#ifdef __linux__

// The path an open descriptor stands for.
QString pathOfDescriptor(int fd) {
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

// The system's calls, each noted with what it was given and, for a file synced, what the file
// held at that moment.
struct WatchedDisk {
    QStringList calls;
    DiskCalls diskCalls() {
        const DiskCalls system = systemDiskCalls();
        return {[this, system](int fd) {
                    const QString path = pathOfDescriptor(fd);
                    calls << "sync " + path +
                                 (QFileInfo(path).isFile()
                                      ? " holding " + QString::fromLatin1(contentOf(path).left(8))
                                      : QString());
                    return system.syncFile(fd);
                },
                [this, system](int fd) {
                    calls << "sync file system of " + pathOfDescriptor(fd);
                    return system.syncFileSystem(fd);
                },
                [this, system](const QByteArray& from, const QByteArray& to) {
                    calls << "rename " + QFile::decodeName(from) + " to " + QFile::decodeName(to);
                    return system.rename(from, to);
                }};
    }
};

#endif

} // namespace

#ifdef __linux__

// Durability: a single save puts its data on the disk before the rename makes it the file, and
// the rename on the disk after it; a batch does the same for its file systems.
TEST(DiskOrder, DataReachesTheDiskBeforeTheRenameAndTheRenameAfter) {
    QTemporaryDir dir;
    const QString target = QDir(dir.path()).canonicalPath() + "/icon.ico";
    makeFile(target, kOld);
    WatchedDisk disk;
    writeFileReplacing(target, kNew, disk.diskCalls());
    ASSERT_EQ(disk.calls.size(), 3) << disk.calls.join('\n').toStdString();
    const QString temp = disk.calls[1].section(' ', 1, 1);
    EXPECT_EQ(disk.calls[0], "sync " + temp + " holding " + QString::fromLatin1(kNew.left(8)));
    EXPECT_EQ(disk.calls[1], "rename " + temp + " to " + target);
    EXPECT_EQ(disk.calls[2], "sync " + QDir(dir.path()).canonicalPath());
    EXPECT_EQ(QFileInfo(temp).absolutePath(), QFileInfo(target).absolutePath());
    EXPECT_EQ(contentOf(target), kNew);

    WatchedDisk batchDisk;
    FileBatch batch(batchDisk.diskCalls());
    batch.add(dir.filePath("a.ico"), kNew);
    batch.add(dir.filePath("b.ico"), kNew);
    EXPECT_TRUE(batchDisk.calls.isEmpty()) << "nothing reaches the disk before the commit";
    EXPECT_TRUE(batch.commit().empty());
    ASSERT_EQ(batchDisk.calls.size(), 4) << batchDisk.calls.join('\n').toStdString();
    EXPECT_TRUE(batchDisk.calls[0].startsWith("sync file system of "));
    EXPECT_TRUE(batchDisk.calls[1].startsWith("rename "));
    EXPECT_TRUE(batchDisk.calls[2].startsWith("rename "));
    EXPECT_EQ(batchDisk.calls[3], "sync " + QDir(dir.path()).canonicalPath());
}

// A failed sync renames nothing: the old file stays, and the reason comes with the message.
TEST(DiskOrder, ASyncThatFailsLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath("icon.ico");
    makeFile(target, kOld);
    DiskCalls failing = systemDiskCalls();
    failing.syncFile = [](int) {
        errno = EIO;
        return -1;
    };
    try {
        writeFileReplacing(target, kNew, failing);
        ADD_FAILURE() << "the save went through";
    } catch (const EditorError& e) {
        EXPECT_EQ(e.message(), messages::streamWriteError());
        EXPECT_EQ(e.reason(), messages::systemReason(EIO));
    }
    EXPECT_EQ(contentOf(target), kOld);
    EXPECT_EQ(entries(dir.path()), QStringList{"icon.ico"});
}

// A link to a file on another file system: the temporary file is made beside the file, where
// the rename can reach, and the link stays a link.
TEST(WriteFileReplacing, ThroughALinkToAnotherFileSystem) {
    struct stat shm {};
    if (::stat("/dev/shm", &shm) != 0)
        GTEST_SKIP() << "no /dev/shm here";
    // The link goes where the file system differs from /dev/shm's: the build folder or /tmp.
    std::unique_ptr<QTemporaryDir> linkDir;
    for (const QString& base : {QDir::currentPath(), QDir::tempPath()}) {
        struct stat st {};
        if (::stat(QFile::encodeName(base).constData(), &st) == 0 && st.st_dev != shm.st_dev) {
            linkDir = std::make_unique<QTemporaryDir>(base + "/link-XXXXXX");
            break;
        }
    }
    if (!linkDir || !linkDir->isValid())
        GTEST_SKIP() << "no folder here on another file system than /dev/shm";
    QTemporaryDir targetDir(QStringLiteral("/dev/shm/target-XXXXXX"));
    ASSERT_TRUE(targetDir.isValid());
    const QString target = targetDir.filePath("real.ico");
    const QString link = linkDir->filePath("link.ico");
    makeFile(target, kOld);
    ASSERT_TRUE(QFile::link(target, link));

    WatchedDisk disk;
    writeFileReplacing(link, kNew, disk.diskCalls());
    EXPECT_EQ(contentOf(target), kNew);
    EXPECT_EQ(icon_test::nodeKind(link), "link");
    EXPECT_EQ(entries(linkDir->path()), QStringList{"link.ico"});
    EXPECT_EQ(entries(targetDir.path()), QStringList{"real.ico"});
    ASSERT_EQ(disk.calls.size(), 3) << disk.calls.join('\n').toStdString();
    EXPECT_TRUE(disk.calls[1].startsWith("rename " + QDir(targetDir.path()).canonicalPath() + "/"))
        << disk.calls[1].toStdString();
}

#endif

// The window's save never waits: a named pipe that nobody reads cannot be created, at once.
TEST(WriteFileReplacing, APipeNobodyReadsIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.ico");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    try {
        writeFileReplacing(path, kNew);
        ADD_FAILURE() << "written into a pipe nobody reads";
    } catch (const EditorError& e) {
        EXPECT_EQ(e.message(), messages::cannotCreateFile(path));
        EXPECT_EQ(e.reason(), messages::systemReason(ENXIO));
    }
    EXPECT_EQ(icon_test::nodeKind(path), "pipe");
    EXPECT_EQ(entries(dir.path()), QStringList{"pipe.ico"});
}
