// The converter in a shell pipeline: standard input as "-", /dev/stdin and /dev/fd/N, and named
// pipes, each read once; and inputs and outputs it cannot use, each named with the reason.
#include "convert/conversion.h"
#include "convert_support.h"
#include "special_files.h"
#include "surface/editor_error.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace surface;
using namespace convert_test;

namespace {

// A pipe whose reading end stands in for standard input while this lives; what is written into
// it comes from a thread of its own, so a reader that waits is not stuck.
class PipedStandardInput {
  public:
    explicit PipedStandardInput(QByteArray bytes) {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        saved_ = ::dup(STDIN_FILENO);
        ::dup2(ends[0], STDIN_FILENO);
        ::close(ends[0]);
        writer_ = std::thread(
            [fd = ends[1], bytes = std::move(bytes)] { icon_test::writeAllAndClose(fd, bytes); });
    }
    ~PipedStandardInput() {
        if (writer_.joinable())
            writer_.join();
        if (saved_ >= 0) {
            ::dup2(saved_, STDIN_FILENO);
            ::close(saved_);
        }
    }
    PipedStandardInput(const PipedStandardInput&) = delete;
    PipedStandardInput& operator=(const PipedStandardInput&) = delete;
    bool made() const { return saved_ >= 0; }

  private:
    int saved_ = -1;
    std::thread writer_;
};

// cat icon.ico | iconedit-convert - -o out.ico, and the names the shell gives a pipe.
TEST(ConvertPipes, StandardInputIsReadOnce) {
    const QString input = fixture("ico_4bit.ico");
    const QByteArray expected = convert::iconFileOf(input);
    for (const QString& name : {QStringLiteral("-"), QStringLiteral("/dev/stdin"),
                                QStringLiteral("/dev/fd/%1").arg(STDIN_FILENO)}) {
        QTemporaryDir dir;
        const QString out = dir.filePath("out.ico");
        PipedStandardInput in(fileBytes(input));
        ASSERT_TRUE(in.made());
        const Outcome r = runCommand({name, "-o", out});
        EXPECT_EQ(r.status, convert::kAllConverted) << name.toStdString() << r.err.toStdString();
        EXPECT_EQ(fileBytes(out), expected) << name.toStdString();
    }
    // --list reads it the same way.
    PipedStandardInput in(fileBytes(programFixture("ne_library.icl")));
    const Outcome listed = runCommand({"--list", "-"});
    EXPECT_EQ(listed.status, convert::kAllConverted) << listed.err.toStdString();
    EXPECT_EQ(listed.out.split(u'\n', Qt::SkipEmptyParts).size(), 3) << listed.out.toStdString();
}

// A program through a pipe gives the icons it gives from a file.
TEST(ConvertPipes, AProgramThroughANamedPipe) {
    QTemporaryDir dir;
    const QString pipePath = dir.filePath("library.icl");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipePath).constData(), 0644), 0);
    const QString library = programFixture("ne_library.icl");
    icon_test::PipeWriter writer(pipePath, fileBytes(library));
    const Outcome r = runCommand({pipePath, "--index", "2", "-o", dir.filePath("two.ico")});
    writer.join();
    EXPECT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
    EXPECT_EQ(fileBytes(dir.filePath("two.ico")), convert::iconFileOf(library, clWhite, 1));
}

// What cannot be read, or written, is named with the reason, and the status says it failed.
TEST(ConvertPipes, InputsAndOutputsThatCannotBeUsedSayWhy) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString input = fixture("bmp_24bit.bmp");
    d.mkdir("folder");
    const QString folder = d.filePath("folder");
    const QString missing = d.filePath("missing.png");
    icon_test::SocketFile socket(d.filePath("socket"));
    ASSERT_TRUE(socket.made());
    const QString socketPath = d.filePath("socket");

    d.mkdir("out");
    const Outcome r = runCommand({"-d", d.filePath("out"), folder, missing, socketPath});
    EXPECT_EQ(r.status, convert::kSomeFailed);
    EXPECT_EQ(r.err.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{messages::cannotOpenFile(folder, messages::systemReason(EISDIR)),
                           messages::cannotOpenFile(missing, messages::systemReason(ENOENT)),
                           messages::cannotOpenFile(socketPath, messages::isSocket())}));

    // An output that is a folder, or a socket, is not replaced.
    const Outcome toFolder = runCommand({input, "-o", folder});
    EXPECT_EQ(toFolder.status, convert::kSomeFailed);
    EXPECT_EQ(toFolder.err, input + ": " + messages::cannotCreateFile(folder) + "\n");
    const Outcome toSocket = runCommand({input, "-o", socketPath});
    EXPECT_EQ(toSocket.status, convert::kSomeFailed);
    EXPECT_EQ(toSocket.err, input + ": " + messages::cannotCreateFile(socketPath) + ": " +
                                messages::isSocket() + "\n");
    EXPECT_EQ(icon_test::nodeKind(socketPath), "socket");
}

TEST(ConvertPipes, AnInputThatMayNotBeReadSaysPermissionDenied) {
    QTemporaryDir dir;
    const QString secret = writeFile(QDir(dir.path()), "secret.png", "data");
    ASSERT_TRUE(QFile::setPermissions(secret, QFile::Permissions()));
    QFile probe(secret);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running as the administrator: permission bits do not stop reading";
    const Outcome r = runCommand({secret, "-o", dir.filePath("out.ico")});
    EXPECT_EQ(r.status, convert::kSomeFailed);
    EXPECT_EQ(r.err, secret + ": " +
                         messages::cannotOpenFile(secret, messages::systemReason(EACCES)) + "\n");
}

} // namespace
