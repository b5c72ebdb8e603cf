// Every icon of a file, as the window lists and opens them.
#include "formats/ico_reader.h"
#include "icon/icon_family.h"
#include "icon/transfer.h"
#include "programs/file_icons.h"
#include "programs_support.h"

#include <QTemporaryDir>
#include <cerrno>

using namespace programs;
using namespace programs_test;
namespace messages = surface::messages;

namespace {

// Checks what readFileIcons returns for programs, icon libraries, single pictures and unreadable
// files. Fixtures are read directly or edited in memory, saved by writeFile into a temporary
// folder and opened by path, since the messages are expected to name that path. A damaged group
// must carry its own error beside the good ones, while a file with nothing to open must throw,
// which throwsMessage checks.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // The file closes as `f` goes out of scope, so the bytes are flushed before the caller uses
    // the path.
    return f.fileName();
}

// Passes when `f` throws EditorError with exactly `message`.
template <typename F>::testing::AssertionResult throwsMessage(F&& f, const QString& message) {
    try {
        f();
    } catch (const surface::EditorError& e) {
        if (e.message() == message)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "message \"" << e.message().toStdString() << "\"";
    }
    // Reached only when `f` returned normally; exceptions of other types pass through to the test
    // framework.
    return ::testing::AssertionFailure() << "nothing thrown";
}

} // namespace

TEST(FileIcons, AProgramGivesEveryGroupNamedAndOpenedAsItsIconFile) {
    const std::vector<FileIcon> icons = readFileIcons(fixturePath("ne_library.icl"));
    // Group names and their source icons in the order the library lists them; a numbered group
    // takes its number as its name.
    const char* expected[][2] = {
        {"BIRD", "ico_4bit.ico"}, {"1", "ico_multi_size.ico"}, {"5", "ico_16_48.ico"}};
    ASSERT_EQ(icons.size(), std::size(expected));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i].name, QString::fromUtf8(expected[i][0]));
        EXPECT_TRUE(icons[i].error.isEmpty());
        ASSERT_EQ(icons[i].picture.kind, icon::OpenedPicture::Kind::Icon);
        // The source .ico is decoded on its own and compared by colour and mask, so the pixels
        // must match and not just the sizes.
        const surface::IconImage source =
            icon::decodeIco(readAll(iconFixturePath(QString::fromUtf8(expected[i][1]))));
        EXPECT_EQ(icons[i].picture.icon.color(), source.color()) << expected[i][0];
        EXPECT_EQ(icons[i].picture.icon.mask(), source.mask()) << expected[i][0];
    }
}

TEST(FileIcons, OtherFilesGiveOneUnnamedIcon) {
    QTemporaryDir dir;
    // The kind follows the sort of picture: a cursor counts as an icon, while BMP and SVG have
    // kinds of their own. The last name ends in ".2", which is no icon extension, yet the file
    // must still open as an icon.
    const struct {
        QString path;
        icon::OpenedPicture::Kind kind;
    } cases[] = {
        {iconFixturePath("ico_4bit.ico"), icon::OpenedPicture::Kind::Icon},
        {iconFixturePath("cur_1bit.cur"), icon::OpenedPicture::Kind::Icon},
        {iconFixturePath("bmp_4bit.bmp"), icon::OpenedPicture::Kind::Bitmap},
        {iconFixturePath("picture.svg"), icon::OpenedPicture::Kind::Picture},
        {writeFile(dir, "icon v1.2", readAll(iconFixturePath("ico_4bit.ico"))),
         icon::OpenedPicture::Kind::Icon},
    };
    for (const auto& c : cases) {
        const std::vector<FileIcon> icons = readFileIcons(c.path);
        ASSERT_EQ(icons.size(), 1u) << c.path.toStdString();
        EXPECT_TRUE(icons[0].name.isEmpty());
        EXPECT_EQ(icons[0].picture.kind, c.kind) << c.path.toStdString();
    }
}

TEST(FileIcons, OneDamagedGroupLeavesTheOthers) {
    QByteArray bytes = readAll(fixturePath("ne_library.icl"));
    const qsizetype table = u32(bytes, 0x3C) + u16(bytes, u32(bytes, 0x3C) + 0x24);
    // The first entry is at table + 10, past the 2-byte shift and the 8-byte type header, and
    // entries are 12 bytes apart, so group 1 is read at table + 22. The shift of 4 is written out
    // for this fixture. Later edits touch only group data, so the lambda stays right after them.
    auto groupData = [&](int i) { return qsizetype(u16(bytes, table + 10 + 12 * i)) << 4; };
    // The second group names only missing images.
    for (int i = 0; i < 3; ++i)
        put16(bytes, groupData(1) + 6 + 14 * i + 12, 0x7FFF);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "library.icl", bytes);
    const std::vector<FileIcon> icons = readFileIcons(path);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_TRUE(icons[0].error.isEmpty());
    EXPECT_EQ(icons[1].error, messages::programNotValid(path));
    EXPECT_EQ(icons[1].picture.kind, icon::OpenedPicture::Kind::Nothing);
    // The name comes through even though the picture does not.
    EXPECT_EQ(icons[1].name, "1");
    EXPECT_TRUE(icons[2].error.isEmpty());

    // When none opens, opening the file says why.
    put16(bytes, groupData(0) + 6 + 12, 0x7FFF);
    // The second group is still damaged from above. The third has two image numbers to replace, at
    // +18 and +32 of its data.
    put16(bytes, groupData(2) + 6 + 12, 0x7FFF);
    put16(bytes, groupData(2) + 6 + 14 + 12, 0x7FFF);
    const QString none = writeFile(dir, "none.icl", bytes);
    EXPECT_TRUE(throwsMessage([&] { readFileIcons(none); }, messages::programNotValid(none)));
}

TEST(FileIcons, ErrorsNameTheFile) {
    QTemporaryDir dir;
    QByteArray noGroups = readAll(fixturePath("ne_library.icl"));
    const qsizetype table = u32(noGroups, 0x3C) + u16(noGroups, u32(noGroups, 0x3C) + 0x24);
    // Changes the type of the first block from icon groups, 0x800E, to 0x800F, so the table stays
    // well formed but lists no groups.
    put16(noGroups, table + 2, 0x800F);
    const QString empty = writeFile(dir, "empty.icl", noGroups);
    // The first 300 bytes are still recognised as a program, so the message is about a damaged
    // program and not an unreadable file.
    const QString cut = writeFile(dir, "cut.dll", readAll(fixturePath("pe32.dll")).left(300));
    const QString text = writeFile(dir, "notes.txt", "hello");
    // Never created, so opening it fails with ENOENT and the message must carry the system's
    // reason.
    const QString missing = dir.filePath("missing.exe");
    // The name decides for .ico: a program named so is no icon, as before.
    const QString named = writeFile(dir, "program.ico", readAll(fixturePath("pe32.dll")));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {empty, messages::noIconsIn(empty)},
        {cut, messages::programNotValid(cut)},
        {text, messages::fileNotReadable(text)},
        {missing, messages::cannotOpenFile(missing, messages::systemReason(ENOENT))},
        {named, messages::iconNotValid()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(throwsMessage([&] { readFileIcons(c.path); }, c.message))
            << c.path.toStdString();
}
