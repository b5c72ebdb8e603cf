// Damaged programs and icon libraries: each gives a clear message, never a crash or a hang.
#include "pe_layout.h"
#include "programs/program_icons.h"
#include "programs/program_writer.h"
#include "programs_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

using namespace programs;
using namespace programs_test;
namespace messages = surface::messages;

namespace {

// Breaks copies of PE and NE fixtures on purpose and checks how the icon reader and the icon
// writer answer. PeLayout and NeLayout find the offsets in a whole fixture, a case's damage
// function edits the bytes there, and the result goes to iconsOf or to the writer. The table
// kCases is shared by a reading test, which compares exact messages, and a writing test, which
// also accepts a correctly written icon. Two more tests cut each fixture at every length, and one
// probes the limit on the number of groups.
const QString kDamaged = messages::programNotValid(QStringLiteral("test.exe"));
// The answer for a file that can be read as far as needed but offers no icon group, as opposed to
// one whose structure is broken.
const QString kNoIcons = messages::noIconsIn(QStringLiteral("test.exe"));

// Where the parts of the NE fixture lie (make_icl.py: groups first, then icons).
struct NeLayout {
    // All are offsets from the start of the file, not from the NE header.
    qsizetype ne = 0, table = 0, groupType = 0, firstGroup = 0, groupData = 0;

    // Needs undamaged bytes, and each step uses the one before. With the NE header at 0x80 and
    // 0x40 in its word at 0x24, the table is at 0xC0; its first word is the alignment shift, so
    // the first type block is at 0xC2 and, after that block's 8-byte header, the first group's
    // entry is at 0xCA.
    explicit NeLayout(const QByteArray& b) {
        ne = u32(b, 0x3C);
        table = ne + u16(b, ne + 0x24);
        groupType = table + 2;
        firstGroup = groupType + 8;
        // The entry stores its offset in units of 1 << shift: 0x30 with a shift of 4 is file
        // offset 0x300. Widening before the shift keeps high offsets from overflowing.
        groupData = qsizetype(u16(b, firstGroup)) << u16(b, table);
    }
};

// One way to break a fixture: `damage` edits the whole file's bytes in place, and `message` is the
// exact text the reader must then give.
struct Case {
    const char* name;
    const char* fixture;
    std::function<void(QByteArray&)> damage;
    QString message;
    // Where the message comes: opening the file, or the first icon's .ico file.
    bool atOpen = true;
};

// QByteArray::truncate does nothing when the size is past the end, so an offset that is too large
// would leave the fixture whole and its case would fail.
void truncateAt(QByteArray& b, qsizetype size) {
    b.truncate(size);
}

// The messages are copied in when this table is built, so kDamaged and kNoIcons must stay defined
// above it. In each entry the layout is computed from the intact bytes before the edit or cut
// takes place; a layout taken afterwards could read past the end.
const Case kCases[] = {
    // Truncated at every level.
    {"empty", "pe32.dll", [](QByteArray& b) { b.clear(); }, kDamaged},
    {"inside the DOS header", "pe32.dll", [](QByteArray& b) { truncateAt(b, 40); }, kDamaged},
    {"inside the PE signature", "pe32.dll",
     [](QByteArray& b) { truncateAt(b, PeLayout(b).pe + 1); }, kDamaged},
    {"inside the COFF header", "pe32.dll",
     [](QByteArray& b) { truncateAt(b, PeLayout(b).coff + 10); }, kDamaged},
    {"inside the optional header", "pe32plus.exe",
     [](QByteArray& b) { truncateAt(b, PeLayout(b).optional + 50); }, kDamaged},
    {"inside the section table", "pe32.dll",
     [](QByteArray& b) { truncateAt(b, PeLayout(b).sections + 20); }, kDamaged},
    {"inside the resource root", "pe32.dll",
     [](QByteArray& b) { truncateAt(b, PeLayout(b).resources + 8); }, kDamaged},
    {"inside the group directory", "pe32plus.exe",
     [](QByteArray& b) { truncateAt(b, PeLayout(b).groups + 20); }, kDamaged},
    // A damaged group costs only itself: the file opens, the group says it is damaged.
    {"inside a group", "pe32.dll", [](QByteArray& b) { truncateAt(b, PeLayout(b).groupData + 3); },
     kDamaged, false},
    // Offsets and sizes past the end.
    {"new header past the end", "pe32.dll", [](QByteArray& b) { put32(b, 0x3C, 0x7FFFFFF0); },
     kDamaged},
    {"section data past the end", "pe32.dll",
     [](QByteArray& b) {
         // Section headers are 40 bytes each, with the file offset of the data at +20. The value
         // is near the top of 32 bits on purpose: 0xFFFFFF00 plus a size of 0x200 wraps to 0x100
         // in 32-bit arithmetic, which would look like a place inside the file.
         const PeLayout l(b);
         for (int i = 0; i < u16(b, l.coff + 2); ++i)
             put32(b, l.sections + 40 * i + 20, 0xFFFFFF00);
     },
     kDamaged},
    {"group data address outside every section", "pe32.dll",
     [](QByteArray& b) { put32(b, PeLayout(b).groupEntry, 0x7FFF0000); }, kDamaged, false},
    {"group size past its section", "pe32plus.exe",
     [](QByteArray& b) { put32(b, PeLayout(b).groupEntry + 4, 0x00FFFFFF); }, kDamaged, false},
    {"unknown optional header", "pe32.dll",
     [](QByteArray& b) { put16(b, PeLayout(b).optional, 0x999); }, kDamaged},
    // Directories that refer to themselves end.
    {"group directory is the root", "pe32.dll",
     [](QByteArray& b) { put32(b, PeLayout(b).typeEntry + 4, 0x80000000); }, kDamaged, false},
    {"a group's languages are the group directory", "pe32plus.exe",
     [](QByteArray& b) {
         // The type entry's target is copied whole, including the high bit that marks a
         // subdirectory, so looking for the first group's languages leads back to the directory
         // just left.
         const PeLayout l(b);
         put32(b, l.groups + 16 + 4, u32(b, l.typeEntry + 4));
     },
     kDamaged, false},
    // Counts larger than the file can hold.
    {"huge root count", "pe32.dll",
     [](QByteArray& b) {
         // Named and numbered entries are counted apart, at +12 and +14. Together they now claim
         // 131,070 entries of 8 bytes, about 1 MB.
         const PeLayout l(b);
         put16(b, l.resources + 12, 0xFFFF);
         put16(b, l.resources + 14, 0xFFFF);
     },
     kDamaged},
    {"huge group count", "pe32.dll",
     [](QByteArray& b) { put16(b, PeLayout(b).groups + 14, 0xFFFF); }, kDamaged},
    {"huge section count", "pe32.dll",
     [](QByteArray& b) { put16(b, PeLayout(b).coff + 2, 0xFFFF); }, kDamaged},
    {"huge image count in a group", "pe32.dll",
     [](QByteArray& b) { put16(b, PeLayout(b).groupData + 4, 0xFFFF); }, kDamaged, false},
    {"no images in a group", "pe32plus.exe",
     [](QByteArray& b) { put16(b, PeLayout(b).groupData + 4, 0); }, kDamaged, false},
    {"group names only missing images", "pe32.dll",
     [](QByteArray& b) {
         const PeLayout l(b);
         // Image entries start after a 6-byte header and are 14 bytes long, with the image number
         // at +12. Three images would be renumbered 999, 1000 and 1001.
         for (int i = 0; i < u16(b, l.groupData + 4); ++i)
             put16(b, l.groupData + 6 + 14 * i + 12, std::uint16_t(999 + i));
     },
     kDamaged, false},
    // Nothing to show.
    {"zero groups", "pe32.dll", [](QByteArray& b) { put32(b, PeLayout(b).typeEntry, 15); },
     kNoIcons},
    {"no resource directory", "pe32plus.exe",
     [](QByteArray& b) { put32(b, PeLayout(b).optional + 112 + 16, 0); }, kNoIcons},
    {"a DOS program", "pe32.dll", [](QByteArray& b) { put32(b, 0x3C, 0); }, kNoIcons},

    // The 16-bit library.
    {"inside the NE header", "ne_library.icl",
     [](QByteArray& b) { truncateAt(b, NeLayout(b).ne + 30); }, kDamaged},
    {"inside the resource table", "ne_library.icl",
     [](QByteArray& b) { truncateAt(b, NeLayout(b).firstGroup + 4); }, kDamaged},
    {"resource table past the end", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).ne + 0x24, 0xFFF0); }, kDamaged},
    {"alignment shift of 40", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).table, 40); }, kDamaged},
    {"huge resource count", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).groupType + 2, 0xFFFF); }, kDamaged},
    {"resource past the end", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).firstGroup, 0xFFFF); }, kDamaged, false},
    {"name past the table", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).firstGroup + 6, 0x7FF0); }, kDamaged, false},
    {"group names a missing image", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).groupData + 6 + 12, 0x7FFF); }, kDamaged, false},
    {"no icon groups", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).groupType, 0x800F); }, kNoIcons},
};

} // namespace

// Each case starts from a freshly read fixture, so damage never adds up. Reaching the end of the
// try block means that nothing was thrown, which is a failure for every case.
TEST(DamagedPrograms, EachGivesItsMessage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = readAll(fixturePath(QString::fromUtf8(c.fixture)));
        c.damage(bytes);
        try {
            const ProgramIcons icons = iconsOf(bytes);
            // A failed ASSERT returns from the whole test, so the cases after it do not run.
            ASSERT_FALSE(c.atOpen) << "opened";
            icons.icoFile(0);
            ADD_FAILURE() << "the first icon was made";
        } catch (const surface::EditorError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

// Opening may say either message, but once a file has opened, a group may only say that it is
// damaged. The inner catch keeps one bad group from ending the check of the others. An icon that
// can still be made is accepted without comparing it.
TEST(DamagedPrograms, EveryTruncationEndsInAnIconOrAMessage) {
    for (const char* name : {"pe32.dll", "pe32plus.exe", "ne_library.icl"}) {
        const QByteArray whole = readAll(fixturePath(QString::fromUtf8(name)));
        for (qsizetype size = 0; size < whole.size(); ++size) {
            try {
                const ProgramIcons icons = iconsOf(whole.left(size));
                for (std::size_t i = 0; i < icons.count(); ++i) {
                    try {
                        icons.icoFile(i);
                    } catch (const surface::EditorError& e) {
                        ASSERT_EQ(e.message(), kDamaged) << name << " cut at " << size;
                    }
                }
            } catch (const surface::EditorError& e) {
                ASSERT_TRUE(e.message() == kDamaged || e.message() == kNoIcons)
                    << name << " cut at " << size << ": " << e.message().toStdString();
            }
        }
    }
}

TEST(DamagedPrograms, MoreGroupsThanAnyLibraryHoldsAreRefused) {
    // The resource section grown by a group directory of `count` names, all leading to the
    // first group's languages: a small file that would have every icon decoded and held.
    auto withGroups = [](int count) {
        QByteArray b = readAll(fixturePath("pe32.dll"));
        const PeLayout l(b);
        // Taken with its subdirectory bit, so it can serve as an entry's target unchanged.
        const std::uint32_t languages = u32(b, l.groups + 16 + 4);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> names;
        for (int i = 0; i < count; ++i)
            names.emplace_back(std::uint32_t(i + 1), languages);
        // The block goes at the end of the file, so the offsets in `l` stay right. For 10,000
        // names it is 16 + 8 * 10,000 = 80,016 bytes.
        const std::uint32_t directory = appendToResources(b, directoryNode(names));
        // The high bit marks the target as a directory; the offset counts from the resource root.
        put32(b, l.typeEntry + 4, 0x80000000u | directory);
        return b;
    };
    // A library of 10,000 icons opens; one more is refused.
    const ProgramIcons most = iconsOf(withGroups(10000));
    EXPECT_EQ(most.count(), 10000u);
    // The first and last groups share one languages node, so their icon files must be identical.
    EXPECT_EQ(most.icoFile(9999), most.icoFile(0));
    try {
        iconsOf(withGroups(10001));
        ADD_FAILURE() << "opened";
    } catch (const surface::EditorError& e) {
        EXPECT_EQ(e.message(), kDamaged);
    }
}

namespace {

// The writer's answer to a damaged program: a message, or a program in which the group it
// wrote opens as the icon it was given.
void expectMessageOrIcon(const QByteArray& program, const std::string& what) {
    const QByteArray ico = readAll(iconFixturePath("ico_4bit.ico"));
    try {
        const programs::ProgramWithIcon result =
            programs::programWithIcon(program, QStringLiteral("test.exe"), ico,
                                      {std::size_t(0), std::nullopt}, programs::Signature::Remove);
        // The result is read back through the reader, so the writer is not judged by its own
        // account.
        const ProgramIcons icons = iconsOf(result.bytes);
        bool found = false;
        // The name is compared first, so icoFile is not called for groups with other names, which
        // may still be damaged and would throw.
        for (std::size_t i = 0; i < icons.count() && !found; ++i)
            found = icons.name(i) == result.group && icons.icoFile(i) == ico;
        EXPECT_TRUE(found) << what << ": the group written does not open as the icon";
    } catch (const surface::EditorError& e) {
        EXPECT_FALSE(e.message().isEmpty()) << what;
    }
}

} // namespace

// A success is judged in memory by expectMessageOrIcon; the disk part checks that a refusal
// changes nothing. The folder is listed after both outcomes, hidden files included, so a leftover
// temporary file would raise the count above 1. Reusing one file name keeps that count valid from
// case to case.
TEST(DamagedPrograms, TheWriterGivesAMessageAndLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = readAll(fixturePath(QString::fromUtf8(c.fixture)));
        c.damage(bytes);
        expectMessageOrIcon(bytes, c.name);
        // On the disk: refused, the file is as it was and nothing is left beside it.
        const QString path = dir.filePath(QStringLiteral("damaged.exe"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes the bytes, which must be on the disk before the writer opens the path.
        file.close();
        try {
            programs::writeIconIntoProgram(path, readAll(iconFixturePath("ico_4bit.ico")),
                                           {std::size_t(0), std::nullopt},
                                           programs::Signature::Refuse);
        } catch (const surface::EditorError&) {
            EXPECT_EQ(readAll(path), bytes);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// The helper uses EXPECT only, so a failure at one length is reported with its fixture and size
// and the remaining lengths still run.
TEST(DamagedPrograms, TheWriterGivesAMessageOrAnIconForEveryTruncation) {
    for (const char* name : {"pe32.dll", "pe32plus.exe", "ne_library.icl"}) {
        const QByteArray whole = readAll(fixturePath(QString::fromUtf8(name)));
        for (qsizetype size = 0; size < whole.size(); ++size)
            expectMessageOrIcon(whole.left(size),
                                name + std::string(" cut at ") + std::to_string(size));
    }
}
