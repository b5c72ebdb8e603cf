// The writer on the committed fixtures, in memory: which group and images it writes, what it
// keeps, and what it refuses.
#include "pe_layout.h"
#include "programs/pe_checksum.h"
#include "programs/pe_headers.h"
#include "programs/program_writer.h"
#include "programs/writer_messages.h"
#include "writer_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

using namespace programs;
using namespace programs_test;
namespace wm = programs::writer_messages;

namespace {

const QString kPath = QStringLiteral("test.exe");

QByteArray written(const QByteArray& program, const GroupChoice& choice, const QByteArray& ico,
                   Signature signature = Signature::Refuse) {
    return programWithIcon(program, kPath, ico, choice, signature).bytes;
}

GroupChoice atIndex(std::size_t index) {
    return {index, std::nullopt};
}
GroupChoice named(const ResourceName& name) {
    return {std::nullopt, name};
}

struct Replacement {
    const char* fixture;
    GroupChoice choice;
    const char* icon; // an icon fixture, or "" for largeIco()
    const char* group;
};

class GroupReplacement : public ::testing::TestWithParam<Replacement> {};

} // namespace

// The chosen group opens as the new icon; every other group as before, their images untouched.
TEST_P(GroupReplacement, GivesTheNewIconAndKeepsTheOthers) {
    const Replacement& r = GetParam();
    const QByteArray program = readAll(fixturePath(QString::fromLatin1(r.fixture)));
    const QByteArray ico =
        *r.icon ? readAll(iconFixturePath(QString::fromLatin1(r.icon))) : largeIco();
    const ProgramWithIcon result =
        programWithIcon(program, kPath, ico, r.choice, Signature::Refuse);
    EXPECT_EQ(result.group.display(), QString::fromLatin1(r.group));
    std::map<QString, QByteArray> expected = groupsOf(program);
    expected[QString::fromLatin1(r.group)] = ico;
    EXPECT_EQ(groupsOf(result.bytes), expected);
    const PeHeaders h = readPeHeaders(result.bytes, kPath);
    EXPECT_EQ(h.checksum, peChecksum(result.bytes, h.checksumAt()));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GroupReplacement,
    ::testing::Values(
        Replacement{"pe32.dll", atIndex(0), "ico_4bit.ico", "APPLE"},
        Replacement{"pe32.dll", atIndex(4), "ico_multi_depth.ico", "300"},
        Replacement{"pe32plus.exe", atIndex(1), "", "ZEBRA"},
        Replacement{"pe32plus.exe", named({std::uint16_t(7), {}}), "ico_multi_size.ico", "7"},
        Replacement{"pe32.dll", named({std::nullopt, "zebra"}), "ico_1bit.ico", "ZEBRA"},
        // New groups, in the places the system's search expects.
        Replacement{"pe32.dll", named({std::nullopt, "MIDDLE"}), "ico_4bit.ico", "MIDDLE"},
        Replacement{"pe32plus.exe", named({std::uint16_t(42), {}}), "", "42"}));

TEST(GroupReplacement, NewGroupsTakeTheirPlaceInTheOrder) {
    const QByteArray program = readAll(fixturePath("pe32.dll"));
    const QByteArray ico = readAll(iconFixturePath("ico_4bit.ico"));
    QByteArray b = written(program, named({std::nullopt, "MIDDLE"}), ico);
    b = written(b, named({std::uint16_t(42), {}}), ico);
    const ProgramIcons icons = iconsOf(b);
    QStringList names;
    for (std::size_t i = 0; i < icons.count(); ++i)
        names << icons.name(i).display();
    EXPECT_EQ(names, QStringList({"APPLE", "MIDDLE", "ZEBRA", "2", "7", "42", "300"}));
}

// Fewer images free the group's former numbers; more take numbers no image had.
TEST(GroupReplacement, ImagesNoGroupUsesAreRemovedAndNewOnesTakeFreeNumbers) {
    const QByteArray program = readAll(fixturePath("pe32.dll"));
    const std::set<std::uint16_t> before = imageNumbers(program);
    // APPLE has three images; one is left.
    const QByteArray fewer = written(program, atIndex(0), readAll(iconFixturePath("ico_4bit.ico")));
    const std::set<std::uint16_t> afterFewer = imageNumbers(fewer);
    EXPECT_EQ(afterFewer.size(), before.size() - 2);
    EXPECT_TRUE(std::includes(before.begin(), before.end(), afterFewer.begin(), afterFewer.end()));
    // ZEBRA has one; the large icon brings two.
    const QByteArray more = written(program, atIndex(1), largeIco());
    const std::set<std::uint16_t> afterMore = imageNumbers(more);
    EXPECT_EQ(afterMore.size(), before.size() + 1);
    EXPECT_TRUE(std::includes(afterMore.begin(), afterMore.end(), before.begin(), before.end()));
}

// An image another group names is never overwritten nor removed.
TEST(GroupReplacement, AnImageSharedWithAnotherGroupIsKept) {
    QByteArray program = readAll(fixturePath("pe32.dll"));
    // ZEBRA's group names APPLE's first image as its own.
    const PeLayout l(program);
    const qsizetype apple = l.data(14, 0), zebra = l.data(14, 1);
    put16(program, zebra + 6 + 12, u16(program, apple + 6 + 12));
    const std::map<QString, QByteArray> before = groupsOf(program);
    const QByteArray b = written(program, atIndex(0), readAll(iconFixturePath("ico_1bit.ico")));
    EXPECT_EQ(groupsOf(b).at("ZEBRA"), before.at("ZEBRA"));
}

TEST(GroupReplacement, ResourcesOfOtherTypesComeOutByteForByte) {
    const QByteArray program = readAll(fixturePath("pe32plus.exe"));
    const QByteArray b = written(program, atIndex(2), largeIco());
    const ResourceTable before = treeOf(program), after = treeOf(b);
    auto others = [](const ResourceTable& t) {
        std::vector<std::tuple<QString, QString, QString, QByteArray, std::uint32_t>> all;
        for (const ResourceEntry& type : t.entries)
            if (type.name.number != kIconResourceType && type.name.number != kGroupResourceType)
                for (const ResourceEntry& name : type.table.entries)
                    for (const ResourceEntry& language : name.table.entries)
                        all.emplace_back(type.name.display(), name.name.display(),
                                         language.name.display(), language.data, language.codePage);
        return all;
    };
    EXPECT_FALSE(others(before).empty());
    EXPECT_EQ(others(after), others(before));
}

TEST(PeChecksum, FoldsCarriesSkipsItsFieldAndAddsTheLength) {
    struct Sum {
        QByteArray bytes;
        std::int64_t checksumAt;
        std::uint32_t expected;
    };
    const Sum kSums[] = {
        {QByteArray("\x01\x00\x02\x00", 4), 100, 3 + 4},
        {QByteArray("\xFF\xFF\x02\x00", 4), 100, 2 + 4},               // 0x10001 folds to 2
        {QByteArray("\x01\x00\x02\x00\x05", 5), 100, 8 + 5},           // an odd last byte
        {QByteArray("\x01\x00\x09\x09\x09\x09\x02\x00", 8), 2, 3 + 8}, // its field counts as 0
    };
    for (const Sum& s : kSums)
        EXPECT_EQ(peChecksum(s.bytes, s.checksumAt), s.expected) << s.bytes.toHex().toStdString();
}

// A program that had a checksum gets the right one; one without keeps none.
TEST(PeChecksum, IsRecomputedOnlyWhenTheProgramHadOne) {
    QByteArray program = readAll(fixturePath("pe32plus.exe"));
    const PeHeaders h = readPeHeaders(program, kPath);
    EXPECT_EQ(h.checksum, peChecksum(program, h.checksumAt())) << "as the linker made it";
    putU32(program, h.checksumAt(), 1);
    const QByteArray b = written(program, atIndex(0), largeIco());
    EXPECT_EQ(readPeHeaders(b, kPath).checksum, peChecksum(b, h.checksumAt()));
    EXPECT_NE(readPeHeaders(b, kPath).checksum, 1u);
    putU32(program, h.checksumAt(), 0);
    EXPECT_EQ(readPeHeaders(written(program, atIndex(0), largeIco()), kPath).checksum, 0u);
}

namespace {

struct Refusal {
    const char* name;
    const char* fixture;
    std::function<void(QByteArray&)> change;
    QString message;
    GroupChoice choice = {std::size_t(0), std::nullopt};
};

qsizetype sectionHeader(const QByteArray& b, int index) {
    return PeLayout(b).sections + 40 * index;
}

const Refusal kRefusals[] = {
    {"a 16-bit icon library", "ne_library.icl", [](QByteArray&) {}, wm::sixteenBit(kPath)},
    {"an icon", "../../icon/fixtures/ico_4bit.ico", [](QByteArray&) {}, wm::notAProgram(kPath)},
    {"a DOS program", "pe32.dll", [](QByteArray& b) { put32(b, 0x3C, 0); }, wm::notAProgram(kPath)},
    {"a packer's section", "pe32plus.exe",
     [](QByteArray& b) { b.replace(sectionHeader(b, 0), 8, QByteArray("UPX0\0\0\0\0", 8)); },
     wm::packedSection(kPath, "UPX0")},
    {"sections overlapping in the file", "pe32.dll",
     [](QByteArray& b) { put32(b, sectionHeader(b, 1) + 20, u32(b, sectionHeader(b, 0) + 20)); },
     wm::sectionsInconsistent(kPath)},
    {"sections out of order in memory", "pe32.dll",
     [](QByteArray& b) { put32(b, sectionHeader(b, 1) + 12, u32(b, sectionHeader(b, 0) + 12)); },
     wm::sectionsInconsistent(kPath)},
    {"a file alignment that is no power of two", "pe32plus.exe",
     [](QByteArray& b) { put32(b, PeLayout(b).optional + 36, 0x300); },
     wm::sectionsInconsistent(kPath)},
    {"a section's data past the end", "pe32.dll",
     [](QByteArray& b) { put32(b, sectionHeader(b, 0) + 16, 0x7FFFFFF0); },
     surface::messages::programNotValid(kPath)},
    {"an image kept in another section", "pe32plus.exe",
     [](QByteArray& b) { put32(b, PeLayout(b).dataEntry(3, 0), u32(b, sectionHeader(b, 0) + 12)); },
     wm::resourcesOutsideSection(kPath)},
    {"the resources in the middle of a section", "pe32.dll",
     [](QByteArray& b) {
         const qsizetype dir = PeLayout(b).optional + 96 + 16;
         put32(b, dir, u32(b, dir) + 8);
     },
     wm::sharedResourceSection(kPath)},
    {"no resources, and no room for their section",
     "pe32plus.exe",
     [](QByteArray& b) {
         const PeLayout l(b);
         put32(b, l.optional + 112 + 16, 0);
         b[l.sections + 40 * u16(b, l.coff + 2) + 3] = 'x';
     },
     wm::noResourceSection(kPath),
     {std::nullopt, ResourceName{std::nullopt, "MAIN"}}},
    {"a signature", "pe32plus.exe",
     [](QByteArray& b) {
         const qsizetype dir = PeLayout(b).optional + 112 + 32;
         put32(b, dir, std::uint32_t(b.size()));
         put32(b, dir + 4, 16);
         b += QByteArray(16, '\x01');
     },
     wm::isSigned(kPath)},
    {"an index past the groups",
     "pe32.dll",
     [](QByteArray&) {},
     wm::noIconNumbered(kPath, 6),
     {std::size_t(5), std::nullopt}},
};

} // namespace

TEST(ProgramWriter, RefusesWithItsReason) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        QByteArray b = readAll(fixturePath(QString::fromLatin1(r.fixture)));
        r.change(b);
        try {
            written(b, r.choice, readAll(iconFixturePath("ico_4bit.ico")));
            ADD_FAILURE() << "written";
        } catch (const surface::EditorError& e) {
            EXPECT_EQ(e.message(), r.message) << e.message().toStdString();
        }
    }
}

TEST(ProgramWriter, RefusesAnIconFileThatDoesNotHoldItsImages) {
    QByteArray ico = readAll(iconFixturePath("ico_4bit.ico"));
    ico.chop(10);
    try {
        written(readAll(fixturePath("pe32.dll")), atIndex(0), ico);
        ADD_FAILURE() << "written";
    } catch (const surface::EditorError& e) {
        EXPECT_EQ(e.message(), surface::messages::iconNotValid());
    }
}

// A signature at the end is left out with its padding, and only when asked.
TEST(ProgramWriter, LeavesTheSignatureOutWhenAsked) {
    QByteArray b = readAll(fixturePath("pe32plus.exe"));
    const QByteArray unsignedProgram = b;
    const qsizetype dir = PeLayout(b).optional + 112 + 32;
    b += QByteArray(8 - b.size() % 8, '\0');
    put32(b, dir, std::uint32_t(b.size()));
    put32(b, dir + 4, 24);
    b += QByteArray(24, '\x01');
    const QByteArray ico = readAll(iconFixturePath("ico_1bit.ico"));
    const ProgramWithIcon result = programWithIcon(b, kPath, ico, atIndex(0), Signature::Remove);
    EXPECT_TRUE(result.signatureRemoved);
    EXPECT_EQ(result.bytes, written(unsignedProgram, atIndex(0), ico));
    // Not at the end: what follows it could not be kept in place.
    b += "after";
    try {
        written(b, atIndex(0), ico, Signature::Remove);
        ADD_FAILURE() << "written";
    } catch (const surface::EditorError& e) {
        EXPECT_EQ(e.message(), wm::signatureNotAtEnd(kPath));
    }
}

// Data after the last section stays where it was when the resources fit, and is never moved.
TEST(ProgramWriter, KeepsAppendedDataAndRefusesToMoveIt) {
    QByteArray b = readAll(fixturePath("pe32.dll")); // its resources are its last section
    const QByteArray payload = QByteArray("appended payload ").repeated(100);
    const qsizetype end = b.size();
    b += payload;
    const QByteArray small = written(b, atIndex(0), readAll(iconFixturePath("ico_1bit.ico")));
    EXPECT_EQ(small.size(), b.size());
    EXPECT_EQ(small.mid(end), payload);
    try {
        written(b, atIndex(0), largeIco());
        ADD_FAILURE() << "written";
    } catch (const surface::EditorError& e) {
        EXPECT_EQ(e.message(), wm::appendedDataWouldMove(kPath, payload.size()));
    }
}

// The last section grows; the image size and the section table follow.
TEST(ProgramWriter, GrowsTheLastSectionAndTheImage) {
    const QByteArray program = readAll(fixturePath("pe32.dll"));
    const QByteArray b = written(program, atIndex(0), largeIco());
    const PeHeaders before = readPeHeaders(program, kPath), after = readPeHeaders(b, kPath);
    const PeSection& rsrc = after.sections.back();
    EXPECT_EQ(rsrc.rawOffset, before.sections.back().rawOffset);
    EXPECT_EQ(std::int64_t(rsrc.rawOffset) + rsrc.rawSize, b.size());
    EXPECT_EQ(rsrc.rawSize % after.fileAlignment, 0u);
    EXPECT_GE(rsrc.rawSize, rsrc.virtualSize);
    EXPECT_EQ(after.directory(kResourceDirectory).size, rsrc.virtualSize);
    EXPECT_EQ(after.sizeOfImage,
              (rsrc.virtualAddress + rsrc.virtualSize + after.sectionAlignment - 1) /
                  after.sectionAlignment * after.sectionAlignment);
    EXPECT_EQ(after.sizeOfInitializedData - before.sizeOfInitializedData,
              rsrc.rawSize - before.sections.back().rawSize);
}

// The file written beside the program and renamed over it keeps the program's mode; a failure
// leaves it as it was, with nothing beside it.
TEST(ProgramWriter, WritesTheFileDurablyWithItsMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath("program.exe");
    const QByteArray program = readAll(fixturePath("pe32plus.exe"));
    writeFile(path, program);
    const auto mode =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    QFile::setPermissions(path, mode);
    const QByteArray ico = readAll(iconFixturePath("ico_4bit.ico"));

    writeIconIntoProgram(path, ico, atIndex(0), Signature::Refuse);
    EXPECT_EQ(groupsOf(readAll(path)).at("APPLE"), ico);
    EXPECT_EQ(QFileInfo(path).permissions() & 0x7077, mode & 0x7077);

    const QString other = dir.filePath("other.exe");
    writeIconIntoProgram(path, readAll(iconFixturePath("ico_1bit.ico")), atIndex(1),
                         Signature::Refuse, other);
    EXPECT_EQ(groupsOf(readAll(path)).at("APPLE"), ico) << "the program itself is unchanged";
    EXPECT_EQ(groupsOf(readAll(other)).at("ZEBRA"), readAll(iconFixturePath("ico_1bit.ico")));
    EXPECT_EQ(QFileInfo(other).permissions() & 0x7077, mode & 0x7077);

    const QByteArray before = readAll(path);
    EXPECT_THROW(writeIconIntoProgram(path, ico, atIndex(99), Signature::Refuse),
                 surface::EditorError);
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A program without resources is given a section of them after its last, in memory and in the
// file, and the new icon opens from it.
TEST(ProgramWriter, GivesAProgramWithoutResourcesASection) {
    QByteArray program = readAll(fixturePath("pe32plus.exe"));
    const PeLayout l(program);
    put32(program, l.optional + 112 + 16, 0);
    put32(program, l.optional + 112 + 20, 0);
    const QByteArray ico = readAll(iconFixturePath("ico_4bit.ico"));
    const ProgramWithIcon result =
        programWithIcon(program, kPath, ico, named({std::nullopt, "MAIN"}), Signature::Refuse);
    EXPECT_EQ(groupsOf(result.bytes), (std::map<QString, QByteArray>{{"MAIN", ico}}));
    const PeHeaders before = readPeHeaders(program, kPath),
                    after = readPeHeaders(result.bytes, kPath);
    ASSERT_EQ(after.sections.size(), before.sections.size() + 1);
    const PeSection& added = after.sections.back();
    const PeSection& last = before.sections.back();
    EXPECT_EQ(added.name, ".rsrc");
    EXPECT_EQ(added.virtualAddress % after.sectionAlignment, 0u);
    EXPECT_GE(added.virtualAddress, last.virtualAddress + last.virtualSize);
    EXPECT_EQ(added.rawOffset, last.rawOffset + last.rawSize);
    EXPECT_EQ(std::int64_t(added.rawOffset) + added.rawSize, result.bytes.size());
    EXPECT_EQ(after.directory(kResourceDirectory).address, added.virtualAddress);
    EXPECT_EQ(after.sizeOfImage,
              (added.virtualAddress + added.virtualSize + after.sectionAlignment - 1) /
                  after.sectionAlignment * after.sectionAlignment);
    EXPECT_EQ(after.checksum, peChecksum(result.bytes, after.checksumAt()));
    EXPECT_EQ(result.bytes.left(last.rawOffset + last.rawSize).mid(l.sections + 40 * 7),
              program.left(last.rawOffset + last.rawSize).mid(l.sections + 40 * 7))
        << "every byte of the sections kept";
}
