#include "icon/file_write.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using namespace surface;
using namespace icon;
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
    EXPECT_EQ(message, messages::streamWriteError);
    EXPECT_EQ(contentOf(path), kOld);
    EXPECT_EQ(entries(dir.path()), QStringList{"x.ico"});
    // Without the limit the same call succeeds: the failure was the cut-short write.
    writeFileReplacing(path, kNew);
    EXPECT_EQ(contentOf(path), kNew);
}
