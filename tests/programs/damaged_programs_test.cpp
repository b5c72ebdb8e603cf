// Damaged programs and icon libraries: each gives a clear message, never a crash or a hang.
#include "programs/program_icons.h"
#include "programs_support.h"

#include <functional>

using namespace programs;
using namespace programs_test;
namespace messages = surface::messages;

namespace {

const QString kDamaged = messages::programNotValid(QStringLiteral("test.exe"));
const QString kNoIcons = messages::noIconsIn(QStringLiteral("test.exe"));

// Where the parts of a PE fixture lie, read with the layout written out here.
struct PeLayout {
    qsizetype pe = 0, coff = 0, optional = 0, sections = 0, resources = 0;
    qsizetype typeEntry = 0;  // the root's entry of the icon groups
    qsizetype groups = 0;     // their directory
    qsizetype groupData = 0;  // the first group's bytes
    qsizetype groupEntry = 0; // the first group's data entry

    explicit PeLayout(const QByteArray& b) {
        pe = u32(b, 0x3C);
        coff = pe + 4;
        optional = pe + 24;
        sections = optional + u16(b, coff + 16);
        const qsizetype dirs = u16(b, optional) == 0x10B ? 96 : 112;
        const std::uint32_t rva = u32(b, optional + dirs + 16);
        auto offsetOf = [&](std::uint32_t address) -> qsizetype {
            for (int i = 0; i < u16(b, coff + 2); ++i) {
                const qsizetype s = sections + 40 * i;
                if (address >= u32(b, s + 12) && address < u32(b, s + 12) + u32(b, s + 16))
                    return u32(b, s + 20) + (address - u32(b, s + 12));
            }
            ADD_FAILURE() << "address outside the sections";
            return 0;
        };
        resources = offsetOf(rva);
        const int rootEntries = u16(b, resources + 12) + u16(b, resources + 14);
        for (int i = 0; i < rootEntries; ++i)
            if (u32(b, resources + 16 + 8 * i) == 14)
                typeEntry = resources + 16 + 8 * i;
        groups = resources + (u32(b, typeEntry + 4) & 0x7FFFFFFF);
        const qsizetype languages = resources + (u32(b, groups + 16 + 4) & 0x7FFFFFFF);
        groupEntry = resources + u32(b, languages + 16 + 4);
        groupData = offsetOf(u32(b, groupEntry));
    }
};

// Where the parts of the NE fixture lie (make_icl.py: groups first, then icons).
struct NeLayout {
    qsizetype ne = 0, table = 0, groupType = 0, firstGroup = 0, groupData = 0;

    explicit NeLayout(const QByteArray& b) {
        ne = u32(b, 0x3C);
        table = ne + u16(b, ne + 0x24);
        groupType = table + 2;
        firstGroup = groupType + 8;
        groupData = qsizetype(u16(b, firstGroup)) << u16(b, table);
    }
};

struct Case {
    const char* name;
    const char* fixture;
    std::function<void(QByteArray&)> damage;
    QString message;
    // Where the message comes: opening the file, or the first icon's .ico file.
    bool atOpen = true;
};

void truncateAt(QByteArray& b, qsizetype size) {
    b.truncate(size);
}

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
    {"inside a group", "pe32.dll", [](QByteArray& b) { truncateAt(b, PeLayout(b).groupData + 3); },
     kDamaged},
    // Offsets and sizes past the end.
    {"new header past the end", "pe32.dll", [](QByteArray& b) { put32(b, 0x3C, 0x7FFFFFF0); },
     kDamaged},
    {"section data past the end", "pe32.dll",
     [](QByteArray& b) {
         const PeLayout l(b);
         for (int i = 0; i < u16(b, l.coff + 2); ++i)
             put32(b, l.sections + 40 * i + 20, 0xFFFFFF00);
     },
     kDamaged},
    {"group data address outside every section", "pe32.dll",
     [](QByteArray& b) { put32(b, PeLayout(b).groupEntry, 0x7FFF0000); }, kDamaged},
    {"group size past its section", "pe32plus.exe",
     [](QByteArray& b) { put32(b, PeLayout(b).groupEntry + 4, 0x00FFFFFF); }, kDamaged},
    {"unknown optional header", "pe32.dll",
     [](QByteArray& b) { put16(b, PeLayout(b).optional, 0x999); }, kDamaged},
    // Directories that refer to themselves end.
    {"group directory is the root", "pe32.dll",
     [](QByteArray& b) { put32(b, PeLayout(b).typeEntry + 4, 0x80000000); }, kDamaged},
    {"a group's languages are the group directory", "pe32plus.exe",
     [](QByteArray& b) {
         const PeLayout l(b);
         put32(b, l.groups + 16 + 4, u32(b, l.typeEntry + 4));
     },
     kDamaged},
    // Counts larger than the file can hold.
    {"huge root count", "pe32.dll",
     [](QByteArray& b) {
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
    {"group names a missing image", "pe32.dll",
     [](QByteArray& b) { put16(b, PeLayout(b).groupData + 6 + 12, 999); }, kDamaged, false},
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
     [](QByteArray& b) { put16(b, NeLayout(b).firstGroup, 0xFFFF); }, kDamaged},
    {"name past the table", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).firstGroup + 6, 0x7FF0); }, kDamaged},
    {"group names a missing image", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).groupData + 6 + 12, 0x7FFF); }, kDamaged, false},
    {"no icon groups", "ne_library.icl",
     [](QByteArray& b) { put16(b, NeLayout(b).groupType, 0x800F); }, kNoIcons},
};

} // namespace

TEST(DamagedPrograms, EachGivesItsMessage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = readAll(fixturePath(QString::fromUtf8(c.fixture)));
        c.damage(bytes);
        try {
            const ProgramIcons icons = iconsOf(bytes);
            ASSERT_FALSE(c.atOpen) << "opened";
            icons.icoFile(0);
            ADD_FAILURE() << "the first icon was made";
        } catch (const surface::EditorError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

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
        qsizetype section = -1;
        for (int i = 0; i < u16(b, l.coff + 2); ++i) {
            const qsizetype s = l.sections + 40 * i;
            if (u32(b, s + 20) <= l.resources && l.resources < u32(b, s + 20) + u32(b, s + 16))
                section = s;
        }
        EXPECT_EQ(u32(b, section + 20) + u32(b, section + 16), b.size())
            << "the resources are the file's last section";
        const std::uint32_t languages = u32(b, l.groups + 16 + 4);
        const std::uint32_t directory = std::uint32_t(b.size() - l.resources);
        QByteArray node(16 + 8 * count, '\0');
        put16(node, 14, std::uint16_t(count));
        for (int i = 0; i < count; ++i) {
            put32(node, 16 + 8 * i, std::uint32_t(i + 1));
            put32(node, 16 + 8 * i + 4, languages);
        }
        b += node;
        put32(b, section + 16, u32(b, section + 16) + std::uint32_t(node.size()));
        put32(b, l.typeEntry + 4, 0x80000000u | directory);
        return b;
    };
    EXPECT_EQ(iconsOf(withGroups(int(kMaxIconGroups))).count(), kMaxIconGroups);
    try {
        iconsOf(withGroups(int(kMaxIconGroups) + 1));
        ADD_FAILURE() << "opened";
    } catch (const surface::EditorError& e) {
        EXPECT_EQ(e.message(), kDamaged);
    }
}
