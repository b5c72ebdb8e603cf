// Every input is opened once, says why when it cannot be, and the window never waits on one.
#include "files/input_file.h"
#include "icon/opened_picture.h"
#include "special_files.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

using namespace surface;
using namespace files;
using namespace icon;
using icon_test::fixture;
using icon_test::fixturePath;
using icon_test::throwsEditorError;

using icon_test::PipeWriter;

namespace {

// Checks how an input is opened and read back, both by the window, which turns away anything but a
// readable regular file, and by callers passing NotAFile::Read, which accept a pipe. A table of
// refused inputs pairs a maker with the message expected for the path it made, and one test runs
// each row through InputFile::open and readPicture. The later tests make their own pipe or file in
// a temporary folder, then mix head, readAll and takeDevice to show that an earlier read never
// shifts a later one.
QString writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
    return path;
}

// What the window is given that it must not wait on, or cannot read, and what it says.
struct Refused {
    // Printed when a case fails, and also compared as text by the test to recognise the one case
    // whose path is meant to be empty.
    const char* name;
    // Makes the input in `dir` and returns its path, or an empty path to skip the case.
    std::function<QString(const QDir& dir)> make;
    // Given the path that `make` returned, because the expected text is built from it.
    std::function<QString(const QString& path)> message;
};

std::vector<Refused> refusedCases() {
    return {
        {"a named pipe nobody writes to",
         [](const QDir& d) {
             const QString path = d.filePath("waiting.png");
             return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0 ? path : QString();
         },
         [](const QString& p) { return messages::cannotOpenFile(p, messages::isNamedPipe()); }},
        {"a named pipe named like an icon",
         [](const QDir& d) {
             // The extension must not change the answer here: a pipe is still named as the reason,
             // while a missing .ico below gets the message without one.
             const QString path = d.filePath("waiting.ico");
             return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0 ? path : QString();
         },
         [](const QString& p) { return messages::cannotOpenFile(p, messages::isNamedPipe()); }},
        // Made beside every case by the test (socket below).
        {"a socket", [](const QDir& d) { return d.filePath("socket"); },
         [](const QString& p) { return messages::cannotOpenFile(p, messages::isSocket()); }},
        {"a device that never ends", [](const QDir&) { return QStringLiteral("/dev/zero"); },
         [](const QString& p) { return messages::cannotOpenFile(p, messages::isDevice()); }},
        {"a device of endless noise", [](const QDir&) { return QStringLiteral("/dev/urandom"); },
         [](const QString& p) { return messages::cannotOpenFile(p, messages::isDevice()); }},
        {"a folder",
         [](const QDir& d) {
             d.mkdir("pictures");
             return d.filePath("pictures");
         },
         [](const QString& p) {
             return messages::cannotOpenFile(p, messages::systemReason(EISDIR));
         }},
        {"a file that is not there", [](const QDir& d) { return d.filePath("gone.png"); },
         [](const QString& p) {
             return messages::cannotOpenFile(p, messages::systemReason(ENOENT));
         }},
        {"a file in a folder that is not there",
         [](const QDir& d) { return d.filePath("gone/icon.exe"); },
         [](const QString& p) {
             return messages::cannotOpenFile(p, messages::systemReason(ENOENT));
         }},
        {"an empty name", [](const QDir&) { return QStringLiteral(""); },
         [](const QString& p) {
             // An empty path is expected to fail as a missing file does, with ENOENT.
             return messages::cannotOpenFile(p, messages::systemReason(ENOENT));
         }},
        // Icons and bitmaps named so keep the message they always had.
        {"an icon that is not there", [](const QDir& d) { return d.filePath("gone.ico"); },
         [](const QString& p) { return messages::cannotOpenFile(p); }},
        {"a folder named like a bitmap",
         [](const QDir& d) {
             // The upper-case extension shows that the choice of the shorter message ignores case;
             // the folder "pictures" above gets EISDIR as its reason instead.
             d.mkdir("folder.BMP");
             return d.filePath("folder.BMP");
         },
         [](const QString& p) { return messages::cannotOpenFile(p); }},
    };
}

TEST(InputFile, TheWindowRefusesWhatItCannotReadAndSaysWhy) {
    for (const Refused& c : refusedCases()) {
        QTemporaryDir dir;
        // Lives until the end of the round, so the socket is still there while both calls below
        // try the path.
        const icon_test::SocketFile socket(dir.filePath("socket"));
        ASSERT_TRUE(socket.made());
        const QString path = c.make(QDir(dir.path()));
        // An empty path normally means that the input could not be made. The exempted text must
        // match the name in the table exactly, or that case would be reported as a failure and
        // never run.
        if (path.isEmpty() && QByteArrayView(c.name) != "an empty name") {
            ADD_FAILURE() << "could not make " << c.name;
            continue;
        }
        // Returns at once: a pipe nobody writes to would otherwise hold the test for ever.
        EXPECT_TRUE(throwsEditorError([&] { InputFile::open(path); }, c.message(path))) << c.name;
        // Reading a picture by path must give the very same message as opening it.
        EXPECT_TRUE(throwsEditorError([&] { readPicture(path); }, c.message(path))) << c.name;
    }
}

TEST(InputFile, AFileThatMayNotBeReadSaysPermissionDenied) {
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("secret.png"), "data");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::Permissions()));
    // Permission bits don't bind the superuser, so an ordinary open is tried first; if it
    // succeeds, the refusal expected below can't occur.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running as the administrator: permission bits do not stop reading";
    EXPECT_TRUE(throwsEditorError([&] { InputFile::open(path, NotAFile::Read); },
                                  messages::cannotOpenFile(path, messages::systemReason(EACCES))));
}

// The converter reads a pipe as cat does: once, whole, and then as a file.
TEST(InputFile, APipeIsReadOnceAndThenReadsLikeAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("icon.png");
    // The pipe has to exist before the writer and the reader are given its path.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    const QByteArray icon = fixture("ico_4bit.ico");
    PipeWriter writer(path, icon);
    InputFile input = InputFile::open(path, NotAFile::Read);
    EXPECT_EQ(input.head(6), icon.left(6));
    // The six bytes already taken by head must come back too, though a pipe can't be rewound. The
    // limit is inclusive: a size equal to it passes, and one byte less, as below, throws the
    // caller's text.
    EXPECT_EQ(input.readAll(icon.size(), "too large"), icon);
    EXPECT_EQ(input.readAll(icon.size(), "too large"), icon) << "read again from its start";
    EXPECT_TRUE(
        throwsEditorError([&] { input.readAll(icon.size() - 1, "too large"); }, "too large"));
}

TEST(InputFile, AnIconWrittenOnceIntoAPipeOpens) {
    QTemporaryDir dir;
    // With no extension in the name, the icon has to be recognised by its content.
    const QString path = dir.filePath("from a pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    PipeWriter writer(path, fixture("ico_4bit.ico"));
    InputFile input = InputFile::open(path, NotAFile::Read);
    const OpenedPicture opened = readPicture(input);
    EXPECT_EQ(opened.kind, OpenedPicture::Kind::Icon);
    // The same fixture read as a regular file is the reference for both colour and mask.
    const OpenedPicture fromFile = readPicture(fixturePath("ico_4bit.ico"));
    EXPECT_EQ(opened.icon.color(), fromFile.icon.color());
    EXPECT_EQ(opened.icon.mask(), fromFile.icon.mask());
}

// A device that never ends is read up to the limit and no further.
TEST(InputFile, AnEndlessDeviceIsReadUpToTheLimit) {
    // Reading to the end would never finish here, so the limit itself has to stop it and appear in
    // the message.
    EXPECT_TRUE(throwsEditorError([] { InputFile::open("/dev/zero", NotAFile::Read); },
                                  messages::streamTooLarge("/dev/zero", kMaxStreamBytes)));
}

TEST(InputFile, AFileIsReadFromItsStartWhateverWasReadBefore) {
    QTemporaryDir dir;
    QByteArray content(200000, '\0');
    // The bytes repeat only every 256 positions (i = 37 gives 259, stored as 3), so a read
    // starting a few bytes off would not match.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    InputFile input = InputFile::open(writeFile(dir.filePath("a.bin"), content));
    EXPECT_EQ(input.head(3), content.left(3));
    // Asking for 10 bytes more than the file holds gives just its 200000 bytes, without padding or
    // an error.
    EXPECT_EQ(input.head(content.size() + 10), content);
    // Moves the position from outside InputFile; readAll must still begin at byte 0, not 1234.
    input.device().seek(1234);
    EXPECT_EQ(input.readAll(content.size(), "too large"), content);
    // Ownership passes to the caller, and the device comes rewound although readAll has just gone
    // through the whole file.
    const std::unique_ptr<QIODevice> device = input.takeDevice();
    EXPECT_EQ(device->pos(), 0);
    EXPECT_EQ(device->size(), content.size());
}

} // namespace
