// A program whose resources are damaged in one branch gives every icon that lies elsewhere: a
// damaged group is listed and says so, a group with some images damaged opens from the others.
#include "pe_layout.h"
#include "programs/program_icons.h"
#include "programs/program_writer.h"
#include "programs_support.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

using namespace programs;
using namespace programs_test;
namespace messages = surface::messages;

namespace {

const QString kDamaged = messages::programNotValid(QStringLiteral("test.exe"));
constexpr std::uint32_t kOutside = 0x7FFFFF00;
constexpr std::uint32_t kHighBit = 0x80000000u;

// What one group gives after the damage: its name, and how many images its .ico file holds
// (0: it says the file is damaged). `sameAs` names the intact group whose images it holds when
// that is not its own.
struct Group {
    const char* name;
    int images;
    const char* sameAs = nullptr;
};

struct Case {
    const char* name;
    const char* fixture;
    std::function<void(QByteArray&)> damage;
    std::vector<Group> groups;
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

// The entry of the `index`-th image of the group whose bytes lie at `group`.
qsizetype groupImage(qsizetype group, int index) {
    return group + 6 + 14 * index;
}

// Where the NE fixture's resources are described (make_icl.py: three groups, then six icons).
qsizetype neGroupInfo(const QByteArray& b, int index) {
    const qsizetype table = u32(b, 0x3C) + u16(b, u32(b, 0x3C) + 0x24);
    return table + 2 + 8 + 12 * index;
}
qsizetype neIconInfo(const QByteArray& b, int number) {
    return neGroupInfo(b, 3) + 8 + 12 * (number - 1);
}

// The icon file each group of the fixtures was made from (icons.rc, make_icl.py).
const std::map<std::string, const char*> kMadeFrom = {
    {"APPLE", "ico_multi_size.ico"}, {"ZEBRA", "ico_4bit.ico"},
    {"2", "ico_multi_depth.ico"},    {"7", "ico_png.ico"},
    {"300", "ico_16_48.ico"},        {"BIRD", "ico_4bit.ico"},
    {"1", "ico_multi_size.ico"},     {"5", "ico_16_48.ico"},
};

const std::vector<Group> kAllPe = {{"APPLE", 3}, {"ZEBRA", 1}, {"2", 2}, {"7", 1}, {"300", 2}};

const Case kCases[] = {
    {"a group's languages outside the section",
     "pe32.dll",
     [](QByteArray& b) { put32(b, PeLayout(b).nameEntry(14, 0) + 4, kHighBit | kOutside); },
     {{"APPLE", 0}, {"ZEBRA", 1}, {"2", 2}, {"7", 1}, {"300", 2}}},
    {"a group's name outside the section",
     "pe32plus.exe",
     [](QByteArray& b) { put32(b, PeLayout(b).nameEntry(14, 1), kHighBit | kOutside); },
     {{"APPLE", 3}, {"", 0}, {"2", 2}, {"7", 1}, {"300", 2}}},
    {"a group's data outside every section",
     "pe32.dll",
     [](QByteArray& b) { put32(b, PeLayout(b).dataEntry(14, 3), 0x7FFF0000); },
     {{"APPLE", 3}, {"ZEBRA", 1}, {"2", 2}, {"7", 0}, {"300", 2}}},
    {"a group's data past the end of the file",
     "pe32plus.exe",
     [](QByteArray& b) { put32(b, PeLayout(b).dataEntry(14, 4) + 4, 0x00FFFFFF); },
     {{"APPLE", 3}, {"ZEBRA", 1}, {"2", 2}, {"7", 1}, {"300", 0}}},
    {"a group's language a directory",
     "pe32.dll",
     [](QByteArray& b) {
         const PeLayout l(b);
         put32(b, l.languages(14, 2) + 16 + 4, kHighBit | u32(b, l.typeEntry + 4));
     },
     {{"APPLE", 3}, {"ZEBRA", 1}, {"2", 0}, {"7", 1}, {"300", 2}}},
    {"a group's name leads to data, not to languages",
     "pe32.dll",
     [](QByteArray& b) {
         const PeLayout l(b);
         put32(b, l.nameEntry(14, 0) + 4, u32(b, l.languages(14, 0) + 16 + 4));
     },
     {{"APPLE", 0}, {"ZEBRA", 1}, {"2", 2}, {"7", 1}, {"300", 2}}},
    // A group that no language holds is no group at all.
    {"a group without languages",
     "pe32.dll",
     [](QByteArray& b) {
         const PeLayout l(b);
         put16(b, l.languages(14, 0) + 12, 0);
         put16(b, l.languages(14, 0) + 14, 0);
     },
     {{"ZEBRA", 1}, {"2", 2}, {"7", 1}, {"300", 2}}},
    {"an image past the end of the file",
     "pe32.dll",
     [](QByteArray& b) {
         const PeLayout l(b);
         const int image = l.imageIndex(u16(b, groupImage(l.groupData, 1) + 12));
         put32(b, l.dataEntry(3, image), 0x7FFF0000);
     },
     {{"APPLE", 2}, {"ZEBRA", 1}, {"2", 2}, {"7", 1}, {"300", 2}}},
    {"an image's languages outside the section",
     "pe32plus.exe",
     [](QByteArray& b) {
         const PeLayout l(b);
         const int image = l.imageIndex(u16(b, groupImage(l.groupData, 0) + 12));
         put32(b, l.nameEntry(3, image) + 4, kHighBit | kOutside);
     },
     {{"APPLE", 2}, {"ZEBRA", 1}, {"2", 2}, {"7", 1}, {"300", 2}}},
    {"every image of a group damaged",
     "pe32.dll",
     [](QByteArray& b) {
         const PeLayout l(b);
         for (int i = 0; i < 3; ++i)
             put32(b, l.dataEntry(3, l.imageIndex(u16(b, groupImage(l.groupData, i) + 12))),
                   0x7FFF0000);
     },
     {{"APPLE", 0}, {"ZEBRA", 1}, {"2", 2}, {"7", 1}, {"300", 2}}},
    {"the images' level outside the section",
     "pe32.dll",
     [](QByteArray& b) { put32(b, PeLayout(b).rootEntryOf(3) + 4, kHighBit | kOutside); },
     {{"APPLE", 0}, {"ZEBRA", 0}, {"2", 0}, {"7", 0}, {"300", 0}}},
    // Intact files at the edges of what the format allows.
    {"the last resource ends where its section ends", "pe32.dll",
     [](QByteArray& b) {
         const PeLayout l(b);
         const qsizetype end = l.data(14, 4) + u32(b, l.dataEntry(14, 4) + 4);
         ASSERT_EQ(end, l.resources + 0x2532) << "the group 300 comes last";
         put32(b, l.resourceSection() + 16, std::uint32_t(end - l.resources));
         b.truncate(end);
     },
     kAllPe},
    {"a group's sizes all 0", "pe32plus.exe",
     [](QByteArray& b) {
         const PeLayout l(b);
         for (int i = 0; i < 3; ++i)
             put32(b, groupImage(l.groupData, i) + 8, 0);
     },
     kAllPe},
    // Of a group in two languages, the first one's images: ZEBRA's, then APPLE's own.
    {"a group in two languages",
     "pe32.dll",
     [](QByteArray& b) {
         const PeLayout l(b);
         const std::uint32_t zebra = u32(b, l.languages(14, 1) + 16 + 4);
         const std::uint32_t apple = u32(b, l.languages(14, 0) + 16 + 4);
         const std::uint32_t node =
             appendToResources(b, directoryNode({{1031, zebra}, {1033, apple}}));
         put32(b, l.nameEntry(14, 0) + 4, kHighBit | node);
     },
     {{"APPLE", 1, "ZEBRA"}, {"ZEBRA", 1}, {"2", 2}, {"7", 1}, {"300", 2}}},

    // The 16-bit library: BIRD (icon 1), 1 (icons 2 to 4), 5 (icons 5 and 6).
    {"a group past the end",
     "ne_library.icl",
     [](QByteArray& b) { put16(b, neGroupInfo(b, 1), 0xFFFF); },
     {{"BIRD", 1}, {"1", 0}, {"5", 2}}},
    {"a group's name outside the table",
     "ne_library.icl",
     [](QByteArray& b) { put16(b, neGroupInfo(b, 0) + 6, 0x7FF0); },
     {{"", 0}, {"1", 3}, {"5", 2}}},
    {"an image past the end",
     "ne_library.icl",
     [](QByteArray& b) { put16(b, neIconInfo(b, 3), 0xFFFF); },
     {{"BIRD", 1}, {"1", 2}, {"5", 2}}},
};

} // namespace

TEST(DamagedBranches, EachCostsOnlyTheIconsBeneathIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.fixture);
        const QByteArray intact = readAll(fixturePath(QString::fromUtf8(c.fixture)));
        QByteArray bytes = intact;
        c.damage(bytes);
        const ProgramIcons icons = iconsOf(bytes);
        ASSERT_EQ(icons.count(), c.groups.size());
        for (std::size_t i = 0; i < icons.count(); ++i) {
            const Group& expected = c.groups[i];
            SCOPED_TRACE(expected.name);
            EXPECT_EQ(icons.name(i).display(), QString::fromUtf8(expected.name));
            if (expected.images == 0) {
                try {
                    icons.icoFile(i);
                    ADD_FAILURE() << "opened";
                } catch (const surface::EditorError& e) {
                    EXPECT_EQ(e.message(), kDamaged);
                }
                continue;
            }
            const QByteArray ico = icons.icoFile(i);
            const QByteArray source = readAll(iconFixturePath(QString::fromLatin1(
                kMadeFrom.at(expected.sameAs ? expected.sameAs : expected.name))));
            const auto images = imagesOf(ico);
            const auto sourceImages = imagesOf(source);
            ASSERT_EQ(int(images.size()), expected.images);
            // Every image as the intact file holds it, in the group's order.
            auto from = sourceImages.begin();
            for (const auto& image : images) {
                from = std::find(from, sourceImages.end(), image);
                ASSERT_NE(from, sourceImages.end());
                ++from;
            }
            if (images.size() == sourceImages.size()) {
                EXPECT_EQ(images, sourceImages);
            }
        }
    }
}

// The writer reads every branch: a damaged one is refused with a message, or the group it wrote
// opens as the icon it was given.
TEST(DamagedBranches, TheWriterGivesAMessageOrTheIcon) {
    const QByteArray ico = readAll(iconFixturePath("ico_4bit.ico"));
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.fixture);
        QByteArray bytes = readAll(fixturePath(QString::fromUtf8(c.fixture)));
        c.damage(bytes);
        try {
            const programs::ProgramWithIcon result = programs::programWithIcon(
                bytes, QStringLiteral("test.exe"), ico, {std::size_t(0), std::nullopt},
                programs::Signature::Refuse);
            const ProgramIcons icons = iconsOf(result.bytes);
            ASSERT_GT(icons.count(), 0u);
            EXPECT_EQ(icons.icoFile(0), ico);
        } catch (const surface::EditorError& e) {
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
}
