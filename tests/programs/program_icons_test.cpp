// The icon groups of the PE32, PE32+ and NE fixtures: their order, names and .ico files.
#include "formats/ico_reader.h"
#include "icon/icon_family.h"
#include "programs/program_icons.h"
#include "programs/resource_directory.h"
#include "programs_support.h"

#include <QStringList>
#include <QTemporaryFile>

using namespace programs;
using namespace programs_test;

namespace {

struct Fixture {
    const char* file;
    QStringList names;
    QStringList icoFiles; // the icon fixture each group was made from
};

const QStringList kPeNames = {"APPLE", "ZEBRA", "2", "7", "300"};
const QStringList kPeSources = {"ico_multi_size.ico", "ico_4bit.ico", "ico_multi_depth.ico",
                                "ico_png.ico", "ico_16_48.ico"};

const Fixture kFixtures[] = {
    {"pe32.dll", kPeNames, kPeSources},
    {"pe32plus.exe", kPeNames, kPeSources},
    {"ne_library.icl", {"BIRD", "1", "5"}, {"ico_4bit.ico", "ico_multi_size.ico", "ico_16_48.ico"}},
};

// The images of an .ico file, each as (width, height, depth, image bytes).
std::vector<std::tuple<int, int, int, QByteArray>> imagesOf(const QByteArray& ico) {
    std::vector<std::tuple<int, int, int, QByteArray>> images;
    for (int i = 0; i < u16(ico, 4); ++i) {
        const qsizetype at = 6 + 16 * i;
        images.emplace_back(std::uint8_t(ico[at]), std::uint8_t(ico[at + 1]), u16(ico, at + 6),
                            ico.mid(u32(ico, at + 12), u32(ico, at + 8)));
    }
    return images;
}

} // namespace

TEST(ProgramIcons, GroupsComeInDirectoryOrderAsTheIconFilesTheyWereMadeFrom) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.file);
        const ProgramIcons icons = ProgramIcons::openFile(fixturePath(f.file));
        QStringList names;
        for (std::size_t i = 0; i < icons.count(); ++i)
            names << icons.name(i).display();
        EXPECT_EQ(names, f.names);
        ASSERT_EQ(icons.count(), std::size_t(f.icoFiles.size()));
        for (std::size_t i = 0; i < icons.count(); ++i) {
            const QByteArray ico = icons.icoFile(i);
            const QByteArray source = readAll(iconFixturePath(f.icoFiles[qsizetype(i)]));
            // A well-formed .ico: type 1, images packed after the directory.
            EXPECT_EQ(u16(ico, 0), 0);
            EXPECT_EQ(u16(ico, 2), 1);
            EXPECT_EQ(imagesOf(ico), imagesOf(source)) << f.names[qsizetype(i)].toStdString();
            const surface::IconImage opened = icon::decodeIco(ico);
            const surface::IconImage expected = icon::decodeIco(source);
            EXPECT_EQ(opened.color(), expected.color());
            EXPECT_EQ(opened.mask(), expected.mask());
        }
    }
}

TEST(ProgramIcons, NamesAreNumbersOrTexts) {
    const ProgramIcons icons = ProgramIcons::openFile(fixturePath("pe32.dll"));
    EXPECT_EQ(icons.name(0).number, std::nullopt);
    EXPECT_EQ(icons.name(0).text, "APPLE");
    EXPECT_EQ(icons.name(4).number, std::optional<std::uint16_t>(300));
}

namespace {

// A file that counts the bytes read from it.
class CountingFile : public QFile {
  public:
    using QFile::QFile;
    qint64 bytesRead = 0;

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = QFile::readData(data, maxSize);
        bytesRead += qMax<qint64>(n, 0);
        return n;
    }
};

} // namespace

TEST(ProgramIcons, OnlyTheHeadersTheDirectoryAndTheIconsAreRead) {
    // A program of 600 MB: the fixture followed by a sparse tail.
    QTemporaryFile big;
    ASSERT_TRUE(big.open());
    big.write(readAll(fixturePath("pe32.dll")));
    ASSERT_TRUE(big.resize(600LL * 1024 * 1024));
    big.close();

    auto file = std::make_unique<CountingFile>(big.fileName());
    ASSERT_TRUE(file->open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    CountingFile& counted = *file;
    const ProgramIcons icons(std::move(file), big.fileName());
    ASSERT_EQ(icons.count(), 5u);
    qint64 iconBytes = 0;
    for (std::size_t i = 0; i < icons.count(); ++i)
        iconBytes += icons.icoFile(i).size();
    // Every icon once, the headers and at most the directory's first piece.
    EXPECT_LT(counted.bytesRead, iconBytes + kDirectoryPrefetch + 4096);
}
