/*
 * Checks readWholeFile on real files: the bytes come back unchanged up to a limit, and a longer
 * file is refused with the message the caller passed in. Files that cannot be opened give a
 * message built from their path. The tests that depend on the user's rights or on /proc first try
 * whether the condition holds, and skip themselves where it does not.
 */
#include "files/file_read.h"
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

using namespace surface;
using namespace files;
using icon_test::throwsEditorError;

namespace {

const QString kTooLarge = QStringLiteral("too large for the test");

// A failed ASSERT returns from this helper alone; the test that called it goes on, already marked
// as failed.
void makeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), content.size());
}

} // namespace

TEST(ReadWholeFile, ReadsEveryByteUpToTheLimit) {
    QTemporaryDir dir;
    QByteArray content(200000, '\0'); // several read chunks, zeros included
    // Steps through all 256 byte values, so lost, changed or shifted bytes show up in the
    // comparison.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    const QString path = dir.filePath("a.bmp");
    makeFile(path, content);
    // The limit is inclusive: 200000 bytes pass a limit of 200000 and fail one of 199999.
    EXPECT_EQ(readWholeFile(path, content.size(), kTooLarge), content);
    EXPECT_TRUE(
        throwsEditorError([&] { readWholeFile(path, content.size() - 1, kTooLarge); }, kTooLarge));

    const QString empty = dir.filePath("empty.ico");
    makeFile(empty, QByteArray());
    EXPECT_EQ(readWholeFile(empty, 10, kTooLarge), QByteArray());
}

TEST(ReadWholeFile, WhatCannotBeOpened) {
    QTemporaryDir dir;
    // A folder with an icon's name: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("x.ico"));
    // Icons named so keep the message they always had; other names say why.
    const QString cases[] = {dir.filePath("missing.ico"), dir.filePath("x.ico"),
                             dir.filePath("missing/y.ico")};
    for (const QString& path : cases)
        EXPECT_TRUE(throwsEditorError([&] { readWholeFile(path, kMaxInputFileBytes, kTooLarge); },
                                      messages::cannotOpenFile(path)))
            << path.toStdString();
    // An empty path does not end in .ico, so its message carries the system's reason, here ENOENT.
    EXPECT_TRUE(
        throwsEditorError([&] { readWholeFile(QString(), kMaxInputFileBytes, kTooLarge); },
                          messages::cannotOpenFile(QString(), messages::systemReason(ENOENT))));
}

TEST(ReadWholeFile, UnreadableFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("secret.ico");
    makeFile(path, "data");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::Permissions()));
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running as the administrator: permission bits do not stop reading";
    EXPECT_TRUE(throwsEditorError([&] { readWholeFile(path, kMaxInputFileBytes, kTooLarge); },
                                  messages::cannotOpenFile(path)));
}

// A file that reports no size (like those under /proc) is held to the limit all the same.
TEST(ReadWholeFile, LimitHoldsWhereTheSizeIsUnknown) {
    const QString path = QStringLiteral("/proc/self/status");
    if (!QFile::exists(path) || QFileInfo(path).size() != 0)
        GTEST_SKIP() << "no file here that reports size 0 while holding data";
    // The reported size of 0 would pass any limit, so the bytes must be counted as they are read.
    // The second call shows that the same file is read when the limit is large enough.
    EXPECT_TRUE(throwsEditorError([&] { readWholeFile(path, 16, kTooLarge); }, kTooLarge));
    EXPECT_FALSE(readWholeFile(path, kMaxInputFileBytes, kTooLarge).isEmpty());
}
