// The icons of programs and icon libraries through the command: listing them, choosing one by
// its place, and one output each with -d.
#include "convert/conversion.h"
#include "convert_support.h"
#include "programs/program_icons.h"
#include "surface/editor_error.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace convert_test;
namespace messages = surface::messages;

namespace {

// The .ico file that a program's icon group describes, written out, converted as any .ico is.
QByteArray convertedGroup(const QString& program, std::size_t index, const QDir& scratch) {
    // The index counts from 0 here, while the command's --index and the listing count from 1, so
    // callers pass the place minus one.
    const programs::ProgramIcons icons = programs::ProgramIcons::openFile(program);
    // The group goes to disk because iconFileOf takes a path. The index in the name keeps the
    // groups of one program apart, and a second call for the same index writes the same name
    // again.
    const QString ico =
        writeFile(scratch, QStringLiteral("group%1.ico").arg(index), icons.icoFile(index));
    // This goes through the conversion directly and not through the command, so the tests can hold
    // the command's output against it.
    return convert::iconFileOf(ico);
}

} // namespace

// A line holds the place, the icon's name or number, with "-" for a file that has neither, and
// then its images as width x height x depth, with ":png" on some of them. The bitmap's line shows
// its size alone, as in "1 - 20x10".
TEST(ConvertList, OneLinePerIconInResourceOrder) {
    struct Case {
        QStringList inputs;
        QStringList lines;
    };
    const QString dll = programFixture("pe32.dll");
    const QString icl = programFixture("ne_library.icl");
    const Case cases[] = {
        {{dll},
         {"1 APPLE 16x16x32:png 32x32x32:png 48x48x32:png", "2 ZEBRA 32x32x4",
          "3 2 32x32x8 32x32x32", "4 7 32x32x32:png", "5 300 16x16x32:png 48x48x32:png"}},
        {{icl},
         {"1 BIRD 32x32x4", "2 1 16x16x32:png 32x32x32:png 48x48x32:png",
          "3 5 16x16x32:png 48x48x32:png"}},
        {{fixture("ico_multi_size.ico")}, {"1 - 16x16x32:png 32x32x32:png 48x48x32:png"}},
        {{fixture("cur_1bit.cur")}, {"1 - 32x32x1"}},
        {{fixture("bmp_small.bmp")}, {"1 - 20x10"}},
        // With several inputs each line names its file.
        {{fixture("ico_4bit.ico"), icl},
         {fixture("ico_4bit.ico") + ": 1 - 32x32x4", icl + ": 1 BIRD 32x32x4",
          icl + ": 2 1 16x16x32:png 32x32x32:png 48x48x32:png",
          icl + ": 3 5 16x16x32:png 48x48x32:png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.join(u' ').toStdString());
        const Outcome r = runCommand(QStringList{"--list"} + c.inputs);
        EXPECT_EQ(r.status, convert::kAllConverted);
        EXPECT_EQ(r.err, QString());
        // join puts a newline only between lines, so the added one stands for the newline that
        // ends the last line.
        EXPECT_EQ(r.out, c.lines.join(u'\n') + u'\n');
    }
}

// A picture is listed at the size the file gives it, not the size it is fitted to on the grid.
TEST(ConvertList, APictureIsListedAtItsOwnSize) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 30, 40, 255));
    struct Case {
        const char* name;
        const char* format;
        const char* line;
    };
    const Case cases[] = {{"wide.png", "PNG", "1 - 64x48"},
                          {"wide.jpg", "JPEG", "1 - 64x48"},
                          {"wide.picture", "PNG", "1 - 64x48"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = d.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(picture.save(path, c.format));
        const Outcome r = runCommand({"--list", path});
        EXPECT_EQ(r.status, convert::kAllConverted);
        EXPECT_EQ(r.err, QString());
        EXPECT_EQ(r.out, QString::fromLatin1(c.line) + u'\n');
    }
    // A drawing gives the size it declares.
    const Outcome svg = runCommand({"--list", fixture("picture.svg")});
    EXPECT_EQ(svg.status, convert::kAllConverted);
    EXPECT_EQ(svg.out, QStringLiteral("1 - 100x50\n"));
}

TEST(ConvertList, AFileThatCannotBeReadIsReportedAndTheOthersListed) {
    QTemporaryDir in;
    const QDir inDir(in.path());
    const QString missing = inDir.filePath("missing.dll");
    const QString notes = writeFile(inDir, "notes.txt", "hello");
    const QString garbage = writeFile(inDir, "garbage.ico", QByteArray(300, '\x5a'));
    const QString icl = programFixture("ne_library.icl");
    const Outcome r = runCommand({"--list", missing, fixture("ico_4bit.ico"), notes, garbage, icl});
    EXPECT_EQ(r.status, convert::kSomeFailed);
    EXPECT_EQ(
        r.err.split(u'\n', Qt::SkipEmptyParts),
        (QStringList{messages::cannotOpenFile(missing, messages::systemReason(ENOENT)),
                     messages::fileNotReadable(notes), garbage + ": " + messages::iconNotValid()}));
    EXPECT_EQ(r.out.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{fixture("ico_4bit.ico") + ": 1 - 32x32x4", icl + ": 1 BIRD 32x32x4",
                           icl + ": 2 1 16x16x32:png 32x32x32:png 48x48x32:png",
                           icl + ": 3 5 16x16x32:png 48x48x32:png"}));
}

// Every icon of both libraries, by --index and (for the first) without it: the bytes of
// converting the .ico file its group describes.
TEST(ConvertIndex, TheIconOfThatPlaceAsItsGroupsIcoFileConverts) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    for (const auto& [file, count] : {std::pair{"pe32.dll", 5}, std::pair{"ne_library.icl", 3}}) {
        const QString program = programFixture(file);
        // Round 0 runs without --index and must give the first icon, as round 1 does. For pe32.dll
        // the rounds go from 0 to 5, and round 5 expects group 4.
        for (int n = 0; n <= count; ++n) {
            SCOPED_TRACE(std::string(file) + " --index " + std::to_string(n));
            // Every round writes to this same path. A round that wrote nothing would leave the
            // last round's file behind, and rounds 0 and 1 expect equal bytes, so the status check
            // is needed beside the comparison.
            const QString out = d.filePath("out.ico");
            QStringList args{program, "-o", out};
            if (n > 0)
                args << "--index" << QString::number(n);
            const Outcome r = runCommand(args);
            EXPECT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
            const std::size_t index = n > 0 ? std::size_t(n - 1) : 0;
            EXPECT_EQ(fileBytes(out), convertedGroup(program, index, d));
        }
    }
    // Icons that differ give different files: the index is not ignored.
    EXPECT_NE(convertedGroup(programFixture("pe32.dll"), 0, d),
              convertedGroup(programFixture("pe32.dll"), 1, d));
}

TEST(ConvertIndex, AnIndexBeyondTheIconsIsReportedAndNothingWritten) {
    struct Case {
        QString input;
        const char* index;
        const char* message;
    };
    // The first and last cases ask for one place past the end, 6 of 5 and 2 of 1, and the middle
    // one for a place far past it. The last also pins the singular "1 icon".
    const Case cases[] = {
        {programFixture("pe32.dll"), "6", "There is no icon 6: the file holds 5 icons"},
        {programFixture("ne_library.icl"), "400", "There is no icon 400: the file holds 3 icons"},
        {fixture("ico_4bit.ico"), "2", "There is no icon 2: the file holds 1 icon"},
    };
    for (const Case& c : cases) {
        // Both forms of target share this folder, so it must still be empty after the second run
        // too.
        QTemporaryDir dir;
        for (const QStringList& target : {QStringList{"-o", QDir(dir.path()).filePath("x.ico")},
                                          QStringList{"-d", dir.path()}}) {
            const Outcome r = runCommand(QStringList{"--index", c.index, c.input} + target);
            EXPECT_EQ(r.status, convert::kSomeFailed);
            EXPECT_EQ(r.err, c.input + ": " + c.message + "\n");
            EXPECT_TRUE(QDir(dir.path()).isEmpty());
        }
    }
}

// With -d and no --index, one file per icon, named by its place; a later input whose name one of
// them took is reported, as for any other name taken earlier in the run.
TEST(ConvertFolder, AFileOfSeveralIconsGivesOneOutputEach) {
    QTemporaryDir in;
    QTemporaryDir out;
    const QDir outDir(out.path());
    const QString dll = programFixture("pe32.dll");
    const QString icl = programFixture("ne_library.icl");
    const QString takenName =
        writeFile(QDir(in.path()), "pe32-2.bmp", fileBytes(fixture("bmp_24bit.bmp")));
    // The order of the inputs matters: the library comes first and takes pe32-2.ico for its second
    // icon, so the bitmap pe32-2.bmp, which would get the same name, is the one refused.
    const Outcome r = runCommand({"-d", out.path(), dll, icl, fixture("ico_4bit.ico"), takenName});
    EXPECT_EQ(r.status, convert::kSomeFailed);
    const QString taken = outDir.filePath("pe32-2.ico");
    EXPECT_EQ(r.err, takenName + ": not converted: " + taken + " holds the icon of " + dll + "\n");

    QStringList written = outDir.entryList(QDir::Files);
    written.sort();
    // Nine files: five and three numbered ones, and ico_4bit.ico without a number because its file
    // holds a single icon.
    EXPECT_EQ(written, (QStringList{"ico_4bit.ico", "ne_library-1.ico", "ne_library-2.ico",
                                    "ne_library-3.ico", "pe32-1.ico", "pe32-2.ico", "pe32-3.ico",
                                    "pe32-4.ico", "pe32-5.ico"}));
    QTemporaryDir scratch;
    // Names count from 1 and groups from 0. At i = 1 this also shows that pe32-2.ico still holds
    // the library's icon and not the refused bitmap.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(fileBytes(outDir.filePath(QStringLiteral("pe32-%1.ico").arg(i + 1))),
                  convertedGroup(dll, i, QDir(scratch.path())))
            << i;
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(fileBytes(outDir.filePath(QStringLiteral("ne_library-%1.ico").arg(i + 1))),
                  convertedGroup(icl, i, QDir(scratch.path())))
            << i;

    // With --index, one icon and the input's own name.
    QTemporaryDir one;
    const Outcome chosen = runCommand({"--index", "4", "-d", one.path(), dll});
    EXPECT_EQ(chosen.status, convert::kAllConverted) << chosen.err.toStdString();
    EXPECT_EQ(QDir(one.path()).entryList(QDir::Files), QStringList{"pe32.ico"});
    EXPECT_EQ(fileBytes(QDir(one.path()).filePath("pe32.ico")),
              convertedGroup(dll, 3, QDir(scratch.path())));
}

// A damaged icon is named by its place, counted from 1 as the listing counts, and the others
// are still listed and written.
TEST(ConvertDamagedIcon, IsNamedByItsPlaceFromOne) {
    QTemporaryDir in;
    QByteArray bytes = fileBytes(programFixture("ne_library.icl"));
    // The first group (BIRD, one image) names an image the library does not hold.
    const auto u16 = [&](qsizetype at) {
        return qsizetype(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
    };
    const qsizetype ne = u16(0x3C);
    const qsizetype table = ne + u16(ne + 0x24);
    const qsizetype group = u16(table + 10) << u16(table);
    bytes[group + 6 + 12] = '\xFF';
    bytes[group + 6 + 13] = '\x7F';
    const QString icl = writeFile(QDir(in.path()), "library.icl", bytes);
    const QString damaged = icl + ": icon 1: " + messages::programNotValid(icl) + "\n";

    const Outcome listed = runCommand({"--list", icl});
    EXPECT_EQ(listed.status, convert::kSomeFailed);
    EXPECT_EQ(listed.err, damaged);
    EXPECT_EQ(listed.out,
              "2 1 16x16x32:png 32x32x32:png 48x48x32:png\n3 5 16x16x32:png 48x48x32:png\n");

    QTemporaryDir out;
    const Outcome written = runCommand({"-d", out.path(), icl});
    EXPECT_EQ(written.status, convert::kSomeFailed);
    EXPECT_EQ(written.err, damaged);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files),
              (QStringList{"library-2.ico", "library-3.ico"}));
}
