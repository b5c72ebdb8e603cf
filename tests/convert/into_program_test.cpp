// --into: icons put into a program, from the command line.
#include "convert/conversion.h"
#include "convert/into_program.h"
#include "convert_support.h"
#include "programs/program_icons.h"
#include "programs/writer_messages.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace convert_test;
namespace wm = programs::writer_messages;

namespace {

// The names and .ico files of a program's icons.
std::vector<std::pair<QString, QByteArray>> iconsIn(const QString& path) {
    // Opens the file anew on each call, so what comes back is what is on disk after a command has
    // run.
    const programs::ProgramIcons icons = programs::ProgramIcons::openFile(path);
    std::vector<std::pair<QString, QByteArray>> all;
    for (std::size_t i = 0; i < icons.count(); ++i)
        all.emplace_back(icons.name(i).display(), icons.icoFile(i));
    return all;
}

// Builds the expected icon without going through the command line. Only the inputs are set; the
// other fields keep their defaults, as no program is touched.
QByteArray familyOf(const QStringList& inputs) {
    convert::IntoProgram into;
    into.inputs = inputs;
    return convert::familyOfInputs(into);
}

} // namespace

// The images of every input, in order, as converting each gives them.
TEST(IntoProgram, TheIconHoldsEveryInputsImagesInOrder) {
    const QByteArray family = familyOf({fixture("ico_4bit.ico"), fixture("ico_16_48.ico")});
    const QByteArray first = convert::iconFileOf(fixture("ico_4bit.ico"));
    const QByteArray second = convert::iconFileOf(fixture("ico_16_48.ico"));
    // Byte 4 is the low byte of the number of images in an .ico header, enough below 256. The cast
    // keeps a value over 127 from turning negative.
    auto count = [](const QByteArray& ico) { return int(std::uint8_t(ico[4])); };
    ASSERT_EQ(count(family), count(first) + count(second));
    // Each image's entry (but its offset) and bytes as in its own file.
    auto image = [](const QByteArray& ico, int i) {
        // The header takes 6 bytes and each entry 16, so the entry of image 2 starts at 38.
        const qsizetype at = 6 + 16 * i;
        // Little-endian, built byte by byte. Without the casts a byte over 127 would be
        // sign-extended and spoil the higher bits.
        const auto u32 = [&](qsizetype p) {
            return quint32(std::uint8_t(ico[p])) | quint32(std::uint8_t(ico[p + 1])) << 8 |
                   quint32(std::uint8_t(ico[p + 2])) << 16 |
                   quint32(std::uint8_t(ico[p + 3])) << 24;
        };
        // The last four bytes of an entry are the offset, which changes when files are joined, so
        // 12 are compared. The image's length stands at byte 8 of the entry and its offset at byte
        // 12.
        return std::make_pair(ico.mid(at, 12), ico.mid(u32(at + 12), u32(at + 8)));
    };
    for (int i = 0; i < count(first); ++i)
        EXPECT_EQ(image(family, i), image(first, i));
    // The second file's images follow all of the first's, hence the shift by the first count.
    for (int i = 0; i < count(second); ++i)
        EXPECT_EQ(image(family, count(first) + i), image(second, i));
}

TEST(IntoProgram, ReplacesTheChosenIconInPlaceKeepingTheMode) {
    QTemporaryDir dir;
    // A copy, because without -o the program itself is rewritten.
    const QString program =
        writeFile(QDir(dir.path()), "program.exe", fileBytes(programFixture("pe32plus.exe")));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Read once, before the first change. Replacing must keep the number of icons, so this count
    // holds for every round.
    const auto before = iconsIn(program);
    struct Choice {
        QStringList arguments;
        std::size_t place; // in the icons' order afterwards
        QString name;
    };
    // With no choice the first icon is replaced. The index counts from 1, so 3 is place 2; a name
    // matches whatever its case, so zebra finds ZEBRA; and 300 finds the icon whose name is a
    // number.
    const Choice kChoices[] = {
        {{}, 0, "APPLE"},
        {{"--index", "3"}, 2, "2"},
        {{"--name=zebra"}, 1, "ZEBRA"},
        {{"--name", "300"}, 4, "300"},
    };
    // The rounds work on the same file one after another, so each starts from what the last one
    // wrote.
    for (const Choice& c : kChoices) {
        SCOPED_TRACE(c.name.toStdString());
        const Outcome r =
            runCommand(QStringList{fixture("ico_1bit.ico"), "--into", program} + c.arguments);
        EXPECT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
        EXPECT_EQ(r.err, QString());
        const auto after = iconsIn(program);
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after[c.place].first, c.name);
        EXPECT_EQ(after[c.place].second, familyOf({fixture("ico_1bit.ico")}));
    }
    // The mask drops the bits Qt reports for the current user, 0x0700, which repeat whichever of
    // the others apply. Owner, group and everyone else remain, so rights gained by the group would
    // show as well.
    EXPECT_EQ(QFileInfo(program).permissions() & 0x7077,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A name the program does not have adds an icon instead of replacing one. The result goes to a new
// file because the program is a shared fixture.
TEST(IntoProgram, AddsANamedIconToANewProgram) {
    QTemporaryDir dir;
    const QString program = programFixture("pe32.dll");
    const QString output = dir.filePath("new.dll");
    const Outcome r =
        runCommand({fixture("ico_4bit.ico"), "--into", program, "--name", "Tool", "-o", output});
    EXPECT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
    const auto icons = iconsIn(output);
    // Stops the test if nothing was added, since the next lines read the second icon.
    ASSERT_EQ(icons.size(), iconsIn(program).size() + 1);
    // The name is given as Tool and stored in capitals. The listing below shows it as number 2,
    // counting from 1.
    EXPECT_EQ(icons[1].first, "TOOL");
    EXPECT_EQ(icons[1].second, familyOf({fixture("ico_4bit.ico")}));
    const Outcome list = runCommand({"--list", output});
    EXPECT_TRUE(list.out.contains("\n2 TOOL 32x32x4\n")) << list.out.toStdString();
}

// Refusals name the program and say why; the program is left as it was.
TEST(IntoProgram, RefusesWithTheReasonAndLeavesTheProgram) {
    QTemporaryDir dir;
    QByteArray signedBytes = fileBytes(programFixture("pe32plus.exe"));
    // A certificate table at the end, as signing tools leave it.
    const qsizetype pe = qsizetype(std::uint8_t(signedBytes[0x3C])) |
                         qsizetype(std::uint8_t(signedBytes[0x3D])) << 8;
    // The PE signature and file header take 24 bytes, the data directories start 112 bytes into a
    // PE32+ optional header, and the certificate entry is the fifth of 8 bytes each, hence 32. A
    // 32-bit program has its directories at 96, so this sum fits only a PE32+ file.
    const qsizetype entry = pe + 24 + 112 + 32;
    // Taken before the table is appended, so it is the place where the table will start.
    const quint32 at = quint32(signedBytes.size());
    // Offset and size are written in little-endian order; the size is the 16 bytes added below.
    for (int i = 0; i < 4; ++i) {
        signedBytes[entry + i] = char(at >> (8 * i));
        signedBytes[entry + 4 + i] = char(16 >> (8 * i));
    }
    signedBytes += QByteArray(16, '\x01');
    const QString signedProgram = writeFile(QDir(dir.path()), "signed.exe", signedBytes);

    const Outcome refused = runCommand({fixture("ico_4bit.ico"), "--into", signedProgram});
    EXPECT_EQ(refused.status, convert::kSomeFailed);
    // The whole error text is compared, so the refusal must be the one line and nothing more.
    EXPECT_EQ(refused.err, wm::isSigned(signedProgram) + "\n");
    EXPECT_EQ(fileBytes(signedProgram), signedBytes);

    // Another path is given for the output, so the check that follows shows that a refusal creates
    // no file.
    const Outcome library =
        runCommand({fixture("ico_4bit.ico"), "--into", programFixture("ne_library.icl"), "-o",
                    dir.filePath("x.icl")});
    EXPECT_EQ(library.status, convert::kSomeFailed);
    EXPECT_EQ(library.err, wm::sixteenBit(programFixture("ne_library.icl")) + "\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("x.icl")));

    // The program is signed as well, but the missing input is what gets reported.
    const Outcome noInput = runCommand({dir.filePath("missing.ico"), "--into", signedProgram});
    EXPECT_EQ(noInput.status, convert::kSomeFailed);
    EXPECT_TRUE(
        noInput.err.startsWith(surface::messages::cannotOpenFile(dir.filePath("missing.ico"))))
        << noInput.err.toStdString();
    EXPECT_EQ(fileBytes(signedProgram), signedBytes);

    // With --unsigned: written, and told to be signed again.
    const Outcome unsignedRun =
        runCommand({fixture("ico_4bit.ico"), "--into", signedProgram, "--unsigned"});
    EXPECT_EQ(unsignedRun.status, convert::kAllConverted);
    EXPECT_EQ(unsignedRun.err, wm::signatureRemoved(signedProgram) + "\n");
    EXPECT_EQ(iconsIn(signedProgram)[0].second, familyOf({fixture("ico_4bit.ico")}));
}

TEST(IntoProgram, WrongCommandLinesAreUsageErrors) {
    // No files are made under these names. The status must be the usage error, not kSomeFailed as
    // for an input that cannot be opened. Among them are choices that exclude each other, an
    // option given twice, an empty value, and options that mean nothing without --into.
    const QStringList kWrong[] = {
        {"a.ico", "--into", "p.exe", "--index", "2", "--name", "X"},
        {"a.ico", "--into", "p.exe", "-d", "folder"},
        {"a.ico", "--into", "p.exe", "--list"},
        {"a.ico", "--into", "p.exe", "-o", "-"},
        {"a.ico", "--into", "p.exe", "--into", "q.exe"},
        {"a.ico", "--into="},
        {"a.ico", "--name", "X", "-o", "a2.ico"},
        {"a.ico", "--unsigned", "-o", "a2.ico"},
        {"--into", "p.exe"},
    };
    for (const QStringList& arguments : kWrong) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome r = runCommand(arguments);
        EXPECT_EQ(r.status, convert::kUsageError);
        EXPECT_TRUE(r.err.startsWith("iconedit-convert: ")) << r.err.toStdString();
    }
}
