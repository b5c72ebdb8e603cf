// Cross-check with an independent reader, icoutils' wrestool: the same icon groups in the same
// order, and the same .ico files.
#include "formats/ico_reader.h"
#include "icon/icon_family.h"
#include "pe_layout.h"
#include "programs/program_icons.h"
#include "programs_support.h"

#include <QTemporaryDir>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <functional>
#include <optional>

using namespace programs;
using namespace programs_test;

namespace {

// The wait ends after 30 seconds at the latest. Both checks are non-fatal, so a timeout or an
// error exit marks the test failed but still returns whatever output there is, and callers must
// cope with empty bytes.
QByteArray wrestool(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral("wrestool"), arguments);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// The group names wrestool lists, in its order: numbers as digits, names without quotes.
QStringList listedGroups(const QString& path) {
    QStringList names;
    // The first group takes an optional quote and \1 demands the same again before the space, so
    // --name='ABC' gives ABC and --name=1 gives 1. Lines of another form, such as the empty piece
    // after the last newline, do not match and are skipped.
    static const QRegularExpression line(QStringLiteral("^--type=14 --name=('?)(.*?)\\1 "));
    for (const QString& text :
         QString::fromUtf8(wrestool({"--list", "--type=14", path})).split('\n'))
        if (const QRegularExpressionMatch m = line.match(text); m.hasMatch())
            names << m.captured(2);
    return names;
}

// The length that an .ico file's directory describes: up to the end of its last image.
// wrestool writes some bytes more after it.
qsizetype describedLength(const QByteArray& ico) {
    // Starts at the end of the directory itself: 6 header bytes and 16 for each entry, so 22 for a
    // single image.
    qsizetype end = 6 + 16 * qsizetype(u16(ico, 4));
    // An entry holds its image's size at byte 8 and its offset at byte 12. The largest sum is
    // taken because the directory need not follow the order of the data. An image of 744 bytes at
    // offset 22 ends at 766.
    for (int i = 0; i < u16(ico, 4); ++i)
        end = qMax(end, qsizetype(u32(ico, 6 + 16 * i + 12) + u32(ico, 6 + 16 * i + 8)));
    return end;
}

class WrestoolCrossCheck : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(WrestoolCrossCheck, SameGroupsInTheSameOrderAndTheSameIconFiles) {
    // A missing tool is a failure here, not a skipped test, so the cross-check cannot drop out
    // unnoticed.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("wrestool")).isEmpty())
        << "wrestool (Debian's icoutils) is missing: scripts/deps.sh installs it";
    const QString path = fixturePath(QString::fromUtf8(GetParam()));
    const ProgramIcons icons = ProgramIcons::openFile(path);
    const QStringList listed = listedGroups(path);
    // Must be fatal: the loop indexes the listed names by the editor's group number and would run
    // past their end if there were fewer.
    ASSERT_EQ(qsizetype(icons.count()), listed.size());
    for (std::size_t i = 0; i < icons.count(); ++i) {
        const QString name = icons.name(i).display();
        EXPECT_EQ(name, listed[qsizetype(i)]);
        const QByteArray ours = icons.icoFile(i);
        // The displayed name doubles as the selector for --name, which is why it has to be spelled
        // exactly as wrestool spells it.
        const QByteArray theirs =
            wrestool({"--extract", "--type=14", QStringLiteral("--name=") + name, path});
        // The length is compared first and then only that many bytes, which leaves wrestool's
        // extra bytes out. If its output were shorter than ours, left() would return all of it and
        // the comparison would fail.
        EXPECT_EQ(describedLength(theirs), ours.size()) << name.toStdString();
        EXPECT_EQ(theirs.left(ours.size()), ours) << name.toStdString();
        EXPECT_EQ(icon::decodeIco(theirs).color(), icon::decodeIco(ours).color());
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WrestoolCrossCheck,
                         ::testing::Values("pe32.dll", "pe32plus.exe", "ne_library.icl"));

namespace {

// wrestool's .ico file of a group, or nothing when it reports the group damaged.
std::optional<QByteArray> extractedByWrestool(const QString& path, const QString& name) {
    QProcess p;
    p.start(QStringLiteral("wrestool"),
            {"--extract", "--type=14", QStringLiteral("--name=") + name, path});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QByteArray out = p.readAllStandardOutput();
    // Either sign counts as damage: an error exit, or any text on the error channel even with exit
    // code 0. Bytes already written to standard output are then dropped. Unlike in wrestool()
    // above, neither fails the test.
    if (p.exitCode() != 0 || !p.readAllStandardError().isEmpty())
        return std::nullopt;
    return out;
}

// One way to break a program: the function changes the file's bytes in place, and the name appears
// in failure messages.
struct DamagedCase {
    const char* name;
    std::function<void(QByteArray&)> damage;
};

const DamagedCase kDamagedCases[] = {
    {"a group's languages outside the section",
     [](QByteArray& b) { put32(b, PeLayout(b).nameEntry(14, 0) + 4, 0xFFFFFF00); }},
    {"a group's data outside every section",
     [](QByteArray& b) { put32(b, PeLayout(b).dataEntry(14, 2), 0x7FFF0000); }},
    {"an image past the end of the file",
     [](QByteArray& b) {
         // The layout is worked out before the write, while the resource tree is still intact.
         // Type 3 holds the single images, type 14 the groups that refer to them.
         const PeLayout l(b);
         put32(b, l.dataEntry(3, 0), 0x7FFF0000);
     }},
    {"the last image past the end of the file",
     [](QByteArray& b) {
         const PeLayout l(b);
         // The high bit of this field only marks a subdirectory. Masked off, it leaves an offset
         // counted from the start of the resources.
         const qsizetype images = l.resources + (u32(b, l.rootEntryOf(3) + 4) & 0x7FFFFFFF);
         // The word at byte 14 of a resource directory counts its numbered entries, so one less is
         // the last index. Byte 4 of the data entry is the size: the image starts where it did but
         // claims 0x00FFFFFF bytes.
         put32(b, l.dataEntry(3, u16(b, images + 14) - 1) + 4, 0x00FFFFFF);
     }},
};

} // namespace

// What wrestool still extracts from a damaged program, the editor opens as the same .ico file;
// the editor lists every group wrestool lists, in its order.
TEST(WrestoolCrossCheck, DamagedProgramsGiveWhatWrestoolExtracts) {
    QTemporaryDir dir;
    for (const DamagedCase& c : kDamagedCases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = readAll(fixturePath("pe32.dll"));
        c.damage(bytes);
        const QString path = dir.filePath(QStringLiteral("damaged.dll"));
        // Each case overwrites the same file from a fresh copy of the fixture, so damage does not
        // add up. It must be closed before the two readers open it by path, or buffered bytes
        // could be missing.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        const ProgramIcons icons = ProgramIcons::openFile(path);
        QStringList ours;
        for (std::size_t i = 0; i < icons.count(); ++i)
            ours << icons.name(i).display();
        const QStringList listed = listedGroups(path);
        // Each search starts at the previous match, which checks the order while allowing the
        // editor extra groups. With A, B, C in the editor, a listing of A, C passes and C, A
        // fails.
        auto at = ours.cbegin();
        for (const QString& name : listed) {
            at = std::find(at, ours.cend(), name);
            ASSERT_NE(at, ours.cend()) << name.toStdString() << " is not listed";
        }
        int extracted = 0;
        for (std::size_t i = 0; i < icons.count(); ++i) {
            const QString name = icons.name(i).display();
            const std::optional<QByteArray> theirs = extractedByWrestool(path, name);
            if (!theirs)
                continue;
            ++extracted;
            const QByteArray mine = icons.icoFile(i);
            EXPECT_EQ(describedLength(*theirs), mine.size()) << name.toStdString();
            EXPECT_EQ(theirs->left(mine.size()), mine) << name.toStdString();
        }
        // Without a minimum the case would pass with nothing compared if wrestool refused every
        // group.
        EXPECT_GE(extracted, 3) << "wrestool extracts most groups";
    }
}
