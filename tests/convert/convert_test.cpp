/*
 * Runs the converter's command inside the test process and judges it by its status, its two text
 * streams and the files it leaves in a temporary folder. Most runs go through runCommand, and
 * their icons are either decoded and probed cell by cell or compared with the bytes of
 * convert::iconFileOf. The second kind proves that the command delivers what the library makes,
 * not that the picture is right; the decoded probes cover that. The tests go from single files
 * through failing inputs and wrong command lines to standard output, pipes, long lists and
 * dithering. The current directory belongs to the whole process, so the tests that change it
 * affect how relative paths are read.
 */
#include "colour/picture_fit.h"
#include "convert/command.h"
#include "convert/conversion.h"
#include "convert_support.h"
#include "formats/ico_reader.h"
#include "formats/ico_writer.h"
#include "icon/icon_family.h"
#include "special_files.h"
#include "surface/editor_error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace surface;

using namespace convert_test;

TEST(ColorNames, ThePaletteNamesInAnyCaseWithOrWithoutCl) {
    // In the order of the icon file's colour table, which is the palette's.
    const char* const names[] = {"black", "maroon",  "green", "olive", "navy", "purple",
                                 "teal",  "silver",  "gray",  "red",   "lime", "yellow",
                                 "blue",  "fuchsia", "aqua",  "white"};
    // `names` is indexed by palette position, so it needs an entry for every colour of kPalette,
    // in the same order.
    for (std::size_t i = 0; i < surface::kPalette.size(); ++i) {
        const QString name = QString::fromLatin1(names[i]);
        // For navy the spellings tried are navy, NAVY, clNavy, CLnavy and Navy.
        const QString capital = name.left(1).toUpper() + name.mid(1);
        for (const QString& spelling : {name, name.toUpper(), QStringLiteral("cl") + capital,
                                        QStringLiteral("CL") + name, capital})
            EXPECT_EQ(convert::colorNamed(spelling), surface::kPalette[i])
                << spelling.toStdString();
    }
    // The prefix comes off once only (clclred fails) and must leave a name (cl fails). The rest
    // has to match whole: no blanks are trimmed, and neither numbers nor the spelling grey are
    // taken.
    for (const char* wrong : {"", "cl", "grey", "redd", "clclred", "#ff0000", "255", " red"})
        EXPECT_EQ(convert::colorNamed(QString::fromLatin1(wrong)), std::nullopt) << wrong;
}

// What an icon file shows at a pixel: its colour, or nothing where it is transparent.
using Probe = std::optional<Color>;
// An empty Probe means transparent, so a cell that is see-through never compares equal to one that
// shows a colour.
constexpr Probe kClear = std::nullopt;

// One picture, the transparent colour to ask for, and the cells to look at. Only the listed cells
// are checked, so each case names those that tell its parts apart.
struct FixtureCase {
    const char* file;
    const char* transparent; // nullptr: the default
    struct At {
        int x, y;
        Probe expected;
    };
    std::vector<At> probes;
};

// GoogleTest finds this by argument-dependent lookup and shows the case as, for example,
// "ico_4bit.ico transparent red" instead of its raw bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file << (c.transparent ? " transparent " : "") << (c.transparent ? c.transparent : "");
}

class ConvertFixture : public ::testing::TestWithParam<FixtureCase> {};

// Each picture (see the fixtures' generator) probed where its parts differ: the quadrants, the
// yellow marker at (1, 2) and the off-palette colour at (30, 1), which is stored as the nearest
// table colour, black.
TEST_P(ConvertFixture, GivesTheIconOfTheOpenedPicture) {
    const FixtureCase& c = GetParam();
    QTemporaryDir dir;
    QStringList args;
    // The option is left out altogether for nullptr. Passing white instead would not test the
    // default, since a picture may then bring another transparent colour than the one given.
    if (c.transparent)
        args << QStringLiteral("--transparent") << QString::fromLatin1(c.transparent);
    args << fixture(c.file) << QStringLiteral("-d") << dir.path();
    const Outcome r = runCommand(args);
    EXPECT_EQ(r.status, convert::kAllConverted);
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(r.out, QString());

    // completeBaseName drops the last extension only, the same rule by which the command names
    // outputs in a folder.
    const QString output = dir.filePath(QFileInfo(QString::fromLatin1(c.file)).completeBaseName() +
                                        QStringLiteral(".ico"));
    const QByteArray bytes = fileBytes(output);
    // An icon of several images keeps them; one image is the single 766-byte icon.
    ASSERT_GE(bytes.size(), 6) << output.toStdString();
    // Bytes 4 and 5 of an icon file hold the number of images, low byte first, so this asks for
    // exactly one. The size check above makes the two reads legal.
    if (bytes[4] == 1 && bytes[5] == 0) {
        // The file header takes 6 bytes, the directory entry 16, the bitmap header 40, the 16
        // colours 64, the 32 x 32 cells at 4 bits 512 and the mask 128: together 766.
        ASSERT_EQ(bytes.size(), 766) << output.toStdString();
    }
    const IconImage icon = icon::decodeIco(bytes);
    for (const auto& p : c.probes) {
        // Transparency is asked first, so that a see-through cell is compared as clear whatever
        // colour is stored for it.
        const Probe shown = icon.transparentAt(p.x, p.y) ? kClear : Probe(icon.colorAt(p.x, p.y));
        EXPECT_EQ(shown, p.expected) << "at (" << p.x << ", " << p.y << ")";
    }
}

// Each case becomes a test of its own. Where two cases share a file, they need different
// transparent colours, because the test name is built from these two alone.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ConvertFixture,
    ::testing::Values(
        // Icons: the lower right quadrant is white or transparent; both come out transparent.
        FixtureCase{"ico_4bit.ico",
                    nullptr,
                    {{0, 0, clRed},
                     {20, 0, clLime},
                     {0, 20, clBlue},
                     {20, 20, kClear},
                     {1, 2, clYellow},
                     {30, 1, clBlack}}},
        FixtureCase{"ico_24bit.ico",
                    nullptr,
                    {{0, 0, clRed}, {20, 20, kClear}, {1, 2, clYellow}, {30, 1, clBlack}}},
        FixtureCase{"ico_png.ico", nullptr, {{0, 0, clRed}, {20, 0, clLime}, {20, 20, kClear}}},
        FixtureCase{"ico_1bit.ico",
                    nullptr,
                    {{0, 0, clBlack}, {20, 0, kClear}, {1, 2, kClear}, {30, 1, clBlack}}},
        FixtureCase{"ico_multi_size.ico", nullptr, {{0, 0, clRed}, {20, 0, clLime}}},
        // Another transparent colour: red cells vanish, the icon's transparent pixels come in
        // as red cells and vanish too, white stays.
        FixtureCase{"ico_4bit.ico", "red", {{0, 0, kClear}, {20, 20, kClear}, {20, 0, clLime}}},
        FixtureCase{"bmp_24bit.bmp", "clRed", {{0, 0, kClear}, {20, 20, clWhite}}},
        // Bitmaps have no transparency of their own: only white (the default) is cleared.
        FixtureCase{"bmp_24bit.bmp",
                    nullptr,
                    {{0, 0, clRed},
                     {20, 0, clLime},
                     {0, 20, clBlue},
                     {20, 20, kClear},
                     {1, 2, clYellow},
                     {30, 1, clBlack}}},
        FixtureCase{"bmp_4bit.bmp", nullptr, {{0, 0, clRed}, {20, 20, kClear}, {1, 2, clYellow}}},
        FixtureCase{"bmp_rle4.bmp", nullptr, {{0, 0, clRed}, {1, 2, clYellow}, {30, 1, clBlack}}},
        FixtureCase{"bmp_topdown.bmp", nullptr, {{0, 0, clRed}, {0, 20, clBlue}}},
        FixtureCase{"bmp_1bit.bmp", "black", {{0, 0, kClear}, {20, 0, clWhite}, {1, 2, clWhite}}},
        // A bitmap of 20 x 10: the cells beyond it keep the transparent colour.
        FixtureCase{"bmp_small.bmp", "navy", {{25, 5, kClear}, {5, 20, kClear}}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so the dot goes:
        // the red case of ico_4bit.ico is named ico_4bit_ico_red.
        QString name = QString::fromLatin1(info.param.file).replace(u'.', u'_');
        if (info.param.transparent)
            name += QStringLiteral("_") + QString::fromLatin1(info.param.transparent);
        return name.toStdString();
    });

TEST(Convert, OneOutputFileForOneInput) {
    QTemporaryDir dir;
    const QString out = dir.filePath("named so.ico");
    const Outcome r = runCommand({fixture("bmp_8bit.bmp"), QStringLiteral("-o"), out});
    EXPECT_EQ(r.status, convert::kAllConverted);
    // iconFileOf makes the same icon without the command line, so equal bytes show that the
    // command added and lost nothing.
    EXPECT_EQ(fileBytes(out), convert::iconFileOf(fixture("bmp_8bit.bmp")));
    // The whole folder is listed, so a leftover helper file would fail the test as surely as a
    // wrong name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"named so.ico"});
}

TEST(Convert, ABadInputIsReportedAndTheOthersStillConvert) {
    QTemporaryDir in;
    QTemporaryDir out;
    const QDir inDir(in.path());
    const QString missing = inDir.filePath("missing.bmp");
    // An empty file is reported as a failed read, unlike the 300 bytes of junk, which can be read
    // but make no valid icon.
    const QString empty = writeFile(inDir, "empty.bmp", {});
    const QString garbage = writeFile(inDir, "garbage.ico", QByteArray(300, '\x5a'));
    // An icon file's header with type 2, a cursor, where an icon has 1. The length is passed
    // because the bytes begin with zeros, where a plain C string would end.
    const QString cursor = writeFile(inDir, "cursor.ico", QByteArray("\0\0\2\0\1\0", 6));
    const QString notBmp = writeFile(inDir, "not.bmp", QByteArray(300, '\x5a'));
    // Named like an icon, but a folder: it exists, yet opening it as a file fails with EISDIR.
    inDir.mkdir("folder.ico");
    const QString folder = inDir.filePath("folder.ico");
    // Names that are neither .ico nor .bmp are read by what they hold; nothing reads text.
    const QString notes = writeFile(inDir, "notes.txt", "hello");
    // A name beyond ASCII and an extension in capitals: the input is still read as a bitmap, and
    // its icon keeps the umlaut.
    const QString umlaut =
        writeFile(inDir, QString::fromUtf8("b\u00fcrste.BMP"), fileBytes(fixture("bmp_24bit.bmp")));

    // Good inputs stand first, in the middle and last, so a run that stopped at the first failure
    // would miss some of their icons.
    const Outcome r =
        runCommand({QStringLiteral("-d"), out.path(), fixture("ico_4bit.ico"), missing, empty,
                    garbage, fixture("bmp_24bit.bmp"), cursor, notBmp, folder, notes, umlaut});
    EXPECT_EQ(r.status, convert::kSomeFailed);
    // The list is compared whole: one message for each bad input, in the order of the arguments,
    // and none for the good ones.
    EXPECT_EQ(r.err.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{
                  messages::cannotOpenFile(missing, messages::systemReason(ENOENT)),
                  empty + ": " + messages::streamReadError(),
                  garbage + ": " + messages::iconNotValid(),
                  cursor + ": " + messages::iconNotValid(),
                  notBmp + ": " + messages::bitmapNotValid(),
                  messages::cannotOpenFile(folder, messages::systemReason(EISDIR)),
                  messages::fileNotReadable(notes),
              }));
    QStringList written = QDir(out.path()).entryList(QDir::Files);
    // Sorting makes the order independent of how the folder lists its files. QString compares code
    // units, so bürste comes after bmp_24bit, ü being greater than m.
    written.sort();
    EXPECT_EQ(written,
              (QStringList{"bmp_24bit.ico", QString::fromUtf8("b\u00fcrste.ico"), "ico_4bit.ico"}));
    EXPECT_EQ(fileBytes(QDir(out.path()).filePath("ico_4bit.ico")),
              convert::iconFileOf(fixture("ico_4bit.ico")));
    EXPECT_EQ(fileBytes(QDir(out.path()).filePath(QString::fromUtf8("b\u00fcrste.ico"))),
              convert::iconFileOf(fixture("bmp_24bit.bmp")));
}

TEST(Convert, AnIconNameTakenEarlierInTheRunIsNotOverwritten) {
    QTemporaryDir in;
    QTemporaryDir out;
    const QDir inDir(in.path());
    inDir.mkdir("other");
    const QString first = writeFile(inDir, "a.bmp", fileBytes(fixture("bmp_24bit.bmp")));
    const QString sameName = writeFile(inDir, "a.ico", fileBytes(fixture("ico_4bit.ico")));
    // A folder of its own lets a second a.bmp exist. It holds another picture, so an overwritten
    // a.ico would show in the bytes below.
    const QString otherFolder =
        writeFile(QDir(inDir.filePath("other")), "a.bmp", fileBytes(fixture("bmp_8bit.bmp")));
    // A file that failed took no name: the next of that name still converts.
    const QString failed = writeFile(inDir, "b.bmp", QByteArray(300, '\x5a'));
    const QString afterFailed = writeFile(inDir, "b.ico", fileBytes(fixture("ico_4bit.ico")));
    const QDir outDir(out.path());

    // `first` takes a.ico, so `sameName` and `otherFolder` are turned away. `first` then comes
    // again and passes, because the name is held by that same input. `failed` leaves b.ico free
    // for `afterFailed`.
    const Outcome r = runCommand({QStringLiteral("-d"), out.path(), first, sameName, otherFolder,
                                  first, failed, afterFailed});
    EXPECT_EQ(r.status, convert::kSomeFailed);
    const QString taken = outDir.filePath("a.ico");
    // The message names both the taken output and the input that holds it, and no line appears for
    // the repeated `first`.
    EXPECT_EQ(r.err.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{
                  sameName + ": not converted: " + taken + " holds the icon of " + first,
                  otherFolder + ": not converted: " + taken + " holds the icon of " + first,
                  failed + ": " + messages::bitmapNotValid(),
              }));
    // The same input named twice converts twice, to the same bytes.
    EXPECT_EQ(fileBytes(taken), convert::iconFileOf(fixture("bmp_24bit.bmp")));
    EXPECT_EQ(fileBytes(outDir.filePath("b.ico")), convert::iconFileOf(fixture("ico_4bit.ico")));
}

// With -d, an output is named after its input without the last extension only, so that
// inputs that differ before it never take each other's name.
TEST(Convert, AFolderOutputKeepsAllButTheLastExtension) {
    struct Case {
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"logo.v2.bmp", "logo.v2.ico"},   {"logo.old.bmp", "logo.old.ico"},
        {"logo.new.bmp", "logo.new.ico"}, {"plain.bmp", "plain.ico"},
        {"icon.ico.bmp", "icon.ico.ico"}, {"a.b.c.BMP", "a.b.c.ico"},
    };
    QTemporaryDir in;
    QTemporaryDir out;
    QStringList arguments{QStringLiteral("-d"), out.path()};
    QStringList expected;
    for (const Case& c : cases) {
        arguments << writeFile(QDir(in.path()), QString::fromUtf8(c.input),
                               fileBytes(fixture("bmp_24bit.bmp")));
        expected << QString::fromUtf8(c.output);
        // The naming rule is checked on its own first, so that a wrong name can be told from a
        // failed conversion in the run below.
        EXPECT_EQ(convert::outputPathIn(out.path(), QString::fromUtf8(c.input)),
                  QDir(out.path()).filePath(QString::fromUtf8(c.output)))
            << c.input;
    }
    const Outcome r = runCommand(arguments);
    EXPECT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
    QStringList written = QDir(out.path()).entryList(QDir::Files);
    written.sort();
    // Both lists are sorted, because the cases are not in the order of their names.
    expected.sort();
    EXPECT_EQ(written, expected);
}

TEST(Convert, AnOutputThatCannotBeWrittenFails) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    // A folder sits where the output file should go, so the icon cannot be created under that
    // name.
    d.mkdir("taken.ico");
    const QString noFolder = d.filePath("no/such");
    const QString input = fixture("bmp_24bit.bmp");
    // A folder that is not there is said once, whatever the number of inputs.
    const Outcome r = runCommand({input, fixture("ico_4bit.ico"), "-d", noFolder});
    EXPECT_EQ(r.status, convert::kSomeFailed);
    // The whole error text is compared, so a second line for the second input would fail here.
    EXPECT_EQ(r.err, "Cannot write into folder " + noFolder + ": " +
                         messages::systemReason(ENOENT) + "\n");
    // A plain file given as the folder: the path exists, so the reason changes from ENOENT to
    // ENOTDIR.
    const QString file = writeFile(d, "plain", "x");
    const Outcome intoFile = runCommand({input, "-d", file});
    EXPECT_EQ(intoFile.err,
              "Cannot write into folder " + file + ": " + messages::systemReason(ENOTDIR) + "\n");
    // Removed so that the listing at the end can demand taken.ico and nothing else.
    QFile::remove(file);
    const Outcome taken = runCommand({input, "-o", d.filePath("taken.ico")});
    EXPECT_EQ(taken.status, convert::kSomeFailed);
    EXPECT_EQ(taken.err, input + ": " + messages::cannotCreateFile(d.filePath("taken.ico")) + "\n");
    EXPECT_TRUE(QFileInfo(d.filePath("taken.ico")).isDir());
    // The failed write must leave no partly written file beside the folder, and the folder itself
    // must still be there.
    EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"taken.ico"});
}

TEST(CommandLine, WrongCommandLinesConvertNothing) {
    QTemporaryDir dir;
    const QString in = fixture("bmp_24bit.bmp");
    const QString out = dir.filePath("x.ico");
    struct Case {
        QStringList args;
        // Only the start of the error text, compared with startsWith. An entry may stop early, as
        // the one for grey does before the list of colours.
        const char* firstLine;
    };
    // Each line has one fault, or lacks one thing, and must bring its own message. Colour names
    // are accepted in any case, but names of dithering are not: Ordered is refused. A value may
    // follow its option after a blank or after an equals sign, and both forms are tried.
    const Case cases[] = {
        {{}, "iconedit-convert: no input file"},
        {{"-o", out}, "iconedit-convert: no input file"},
        {{in}, "iconedit-convert: give either -o OUTPUT.ico or -d FOLDER"},
        {{in, "-o", out, "-d", dir.path()},
         "iconedit-convert: give either -o OUTPUT.ico or -d FOLDER"},
        {{in, in, "-o", out}, "iconedit-convert: -o takes one input; use -d FOLDER for several"},
        {{in, "-o", out, "-o", out}, "iconedit-convert: -o given twice"},
        {{in, "-o"}, "iconedit-convert: -o needs a value"},
        {{in, "-o", ""}, "iconedit-convert: -o needs a file name"},
        {{in, "-d", ""}, "iconedit-convert: -d needs a folder"},
        {{in, "-o", out, "--transparent"}, "iconedit-convert: --transparent needs a value"},
        {{in, "-o", out, "--transparent", "mauve"},
         "iconedit-convert: unknown colour mauve (one of: black maroon green olive navy purple "
         "teal silver gray red lime yellow blue fuchsia aqua white)"},
        {{in, "-o", out, "--transparent=grey"}, "iconedit-convert: unknown colour grey"},
        {{in, "-x", "-o", out}, "iconedit-convert: unknown option -x"},
        {{in, "--output=x.ico"}, "iconedit-convert: unknown option --output=x.ico"},
        {{in, "-o", out, "--index", "0"}, "iconedit-convert: --index needs a number from 1 up"},
        {{in, "-o", out, "--index=-1"}, "iconedit-convert: --index needs a number from 1 up"},
        {{in, "-o", out, "--index", "two"}, "iconedit-convert: --index needs a number from 1 up"},
        {{in, "-o", out, "--index", "1", "--index", "2"}, "iconedit-convert: --index given twice"},
        {{in, "-o", out, "--index"}, "iconedit-convert: --index needs a value"},
        {{"--list", in, "-o", out}, "iconedit-convert: --list takes no -o, -d"},
        {{"--list", in, "--index", "1"}, "iconedit-convert: --list takes no -o, -d"},
        {{"--list"}, "iconedit-convert: no input file"},
        {{in, "-o", out, "--dither"}, "iconedit-convert: --dither needs a value"},
        {{in, "-o", out, "--dither", "floyd"},
         "iconedit-convert: unknown dithering floyd (one of: none ordered diffusion)"},
        {{in, "-o", out, "--dither=Ordered"}, "iconedit-convert: unknown dithering Ordered"},
        {{"--list", in, "--dither", "none"}, "iconedit-convert: --list takes no -o, -d"},
    };
    for (const Case& c : cases) {
        const Outcome r = runCommand(c.args);
        EXPECT_EQ(r.status, convert::kUsageError) << c.firstLine;
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.firstLine))) << r.err.toStdString();
        // The hint must be the very last line, so nothing may be printed after it.
        EXPECT_TRUE(r.err.endsWith("Try 'iconedit-convert --help'.\n")) << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
        // All cases share `out`, so a file written by one of them would make the later ones fail
        // too; the first failure is the one to look at.
        EXPECT_FALSE(QFile::exists(out)) << c.firstLine;
    }
}

TEST(CommandLine, OptionsAnywhereAndInputsAfterDoubleDash) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString dashed = writeFile(d, "-dash.bmp", fileBytes(fixture("bmp_24bit.bmp")));
    const QString out = d.filePath("out.ico");
    // The input has to be given by its bare name, because a full path would not begin with a dash
    // and so would not need the double dash.
    QDir::setCurrent(dir.path());
    const Outcome r = runCommand({"--transparent=clLime", "-o", out, "--", "-dash.bmp"});
    EXPECT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
    // The expected bytes are made from the full path, so they do not depend on the current
    // directory.
    EXPECT_EQ(fileBytes(out), convert::iconFileOf(dashed, clLime));
    // Without this the test would also pass if the option were ignored and lime happened to change
    // nothing.
    EXPECT_NE(fileBytes(out), convert::iconFileOf(dashed)) << "lime cells are transparent";
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    const Outcome version = runCommand({"--version"});
    // Help and version convert nothing, yet they end with the status of success.
    EXPECT_EQ(version.status, convert::kAllConverted);
    EXPECT_EQ(version.out, "iconedit-convert 1.5\n");
    // Help wins over whatever else the line holds, even a wrong option.
    const Outcome help = runCommand({"x.bmp", "-q", "--help"});
    EXPECT_EQ(help.status, convert::kAllConverted);
    EXPECT_TRUE(help.out.startsWith("Usage: iconedit-convert [--transparent COLOR] INPUT..."));
    EXPECT_TRUE(help.out.contains("black maroon green olive"));
    // The unknown option -q is not reported either: standard error stays empty.
    EXPECT_EQ(help.err, QString());
}

// The help is read in a terminal of 80 columns: no line is wider than 79, the colours' neither,
// and every colour is named in it.
TEST(CommandLine, HelpFitsATerminalOf80Columns) {
    const Outcome help = runCommand({"--help"});
    // Stops here if the text is another one, since the checks below would then measure the wrong
    // help.
    ASSERT_TRUE(help.out.startsWith("Usage: iconedit-convert")) << "the help is English";
    // size() counts UTF-16 units, which equals the columns as long as the help is plain ASCII.
    for (const QString& line : help.out.split(u'\n'))
        EXPECT_LE(line.size(), 79) << line.toStdString();
    // Splitting at line ends and blanks finds a colour wherever the list is wrapped. Whole words
    // are compared, so a comma set directly after a name would make it count as missing.
    QStringList words;
    for (const QString& line : help.out.split(u'\n'))
        words += line.split(u' ', Qt::SkipEmptyParts);
    for (const QString& colour : convert::colorNames().split(u' '))
        EXPECT_TRUE(words.contains(colour)) << colour.toStdString();
}

TEST(Convert, ADashAsTheOutputWritesTheIconToStandardOutput) {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path()); // where a file named "-" would appear
    QBuffer standardOutput;
    standardOutput.open(QIODevice::WriteOnly);
    // The buffer goes in as the command's binary output, apart from the text stream whose content
    // ends up in r.out.
    const Outcome r = runCommand({fixture("ico_4bit.ico"), "-o", "-"}, &standardOutput);
    EXPECT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
    EXPECT_EQ(standardOutput.data(), convert::iconFileOf(fixture("ico_4bit.ico")));
    // The text stream must stay empty, since in a real run any text there would mix with the
    // icon's bytes.
    EXPECT_EQ(r.out, QString());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // Set back before `dir` goes out of scope and deletes the folder, so that later tests do not
    // run in one that is gone.
    QDir::setCurrent(before);

    // A file that fails writes nothing there.
    QBuffer nothing;
    nothing.open(QIODevice::WriteOnly);
    const QString missing = dir.filePath("missing.bmp");
    // The input fails before there is an icon, so the buffer must stay empty: a reader at the
    // other end gets nothing rather than half a file.
    const Outcome failed = runCommand({missing, "-o", "-"}, &nothing);
    EXPECT_EQ(failed.status, convert::kSomeFailed);
    EXPECT_EQ(failed.err, messages::cannotOpenFile(missing, messages::systemReason(ENOENT)) + "\n");
    EXPECT_TRUE(nothing.data().isEmpty());
}

// A picture whose opaque pixels need white, converted without --transparent, is placed as the
// window's Open places it: its white stays white. --transparent white keeps white the
// transparent colour, and the white becomes the nearest other.
TEST(Convert, APictureBringsTheTransparentColourItNeedsLeastUnlessOneIsGiven) {
    QTemporaryDir dir;
    QImage logo(32, 32, QImage::Format_ARGB32);
    // Clear all over, then opaque white in columns and rows 8 to 23. Cell (16, 16) lies inside the
    // square and (2, 2) outside it.
    logo.fill(qRgba(0, 0, 0, 0));
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            logo.setPixel(x, y, qRgba(255, 255, 255, 255));
    const QString input = QDir(dir.path()).filePath("logo.png");
    // Saved as PNG, which keeps the alpha; without see-through pixels there would be no clash over
    // white.
    ASSERT_TRUE(logo.save(input, "PNG"));
    struct Case {
        QStringList options;
        Color inside;
    };
    // With no option the transparent colour moves away from white, so the square stays white.
    // Given white, the square may not use it and becomes silver. Given black, nothing in the
    // square needs that colour.
    const Case cases[] = {{{}, clWhite},
                          {{"--transparent", "white"}, clSilver},
                          {{"--transparent", "black"}, clWhite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        // Every case writes the same file, so the icon has to be read back before the next one
        // runs.
        const QString out = QDir(dir.path()).filePath("logo.ico");
        const Outcome r = runCommand(c.options + QStringList{input, "-o", out});
        ASSERT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
        const IconImage icon = icon::decodeIco(fileBytes(out));
        EXPECT_EQ(icon.colorAt(16, 16), c.inside);
        // The colour alone would not do: a white cell could still be a transparent one, so both
        // are asked.
        EXPECT_FALSE(icon.transparentAt(16, 16));
        EXPECT_TRUE(icon.transparentAt(2, 2));
    }
}

namespace {

// Standard output on a full disk: every write fails, with the system's reason.
class FullDevice : public QIODevice {
  public:
    // Opens itself, because runCommand hands a given device to the command as it is and opens only
    // its own buffer.
    FullDevice() {
        open(QIODevice::WriteOnly);
        setErrorString(QStringLiteral("No space left on device"));
    }

  protected:
    // QIODevice leaves this pure virtual, so it must be defined although the device is open for
    // writing only.
    qint64 readData(char*, qint64) override { return -1; }
    // -1 is how a QIODevice reports an error; write() passes it on to the caller.
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

// A write to standard output that fails is no success, and says where and why.
TEST(Convert, AFailedWriteToStandardOutputFailsAndSaysWhy) {
    FullDevice full;
    const Outcome r = runCommand({fixture("ico_4bit.ico"), "-o", "-"}, &full);
    EXPECT_EQ(r.status, convert::kSomeFailed);
    // Three parts: where it failed, what failed, and the reason taken from the device's own error
    // string.
    EXPECT_EQ(r.err,
              "standard output: " + messages::streamWriteError() + ": No space left on device\n");
}

// An output that is a named pipe or a device is written in place and stays what it is.
TEST(Convert, AnOutputThatIsNotAFileIsWrittenInPlace) {
    QTemporaryDir dir;
    const QString input = fixture("bmp_24bit.bmp");
    const QString pipePath = dir.filePath("pipe.ico");
    icon_test::NamedPipe pipe(pipePath);
    // Stops here if the pipe was not made, as the command would otherwise create an ordinary file
    // at that path.
    ASSERT_TRUE(pipe.made());
    const Outcome toPipe = runCommand({input, "-o", pipePath});
    EXPECT_EQ(toPipe.status, convert::kAllConverted) << toPipe.err.toStdString();
    EXPECT_EQ(pipe.readAvailable(), convert::iconFileOf(input));
    // Writing a new file and renaming it over the path would leave an ordinary file here, and
    // whoever reads the pipe would get nothing.
    EXPECT_EQ(icon_test::nodeKind(pipePath), "pipe");

    const QString full = dir.filePath("full.ico");
    // Making a device node usually takes special rights. A skip ends the test at this point, but
    // failures already recorded for the pipe still count.
    if (!icon_test::makeDeviceNode(full, icon_test::kFullDevice))
        GTEST_SKIP() << "no right to make and open a device node here; the pipe was checked";
    const Outcome toFull = runCommand({input, "-o", full});
    EXPECT_EQ(toFull.status, convert::kSomeFailed);
    // Named by the output, with the system's reason.
    EXPECT_EQ(toFull.err, full + ": " + messages::streamWriteError() + ": " +
                              messages::systemReason(ENOSPC) + "\n");
    // 1,7 are the major and minor numbers of Linux's /dev/full, where every write fails with
    // ENOSPC. The node must still be that device afterwards.
    EXPECT_EQ(icon_test::nodeKind(full), "character device 1,7");
    // QDir leaves pipes and devices out unless System is set, and Hidden would bring up a leftover
    // file whose name begins with a dot.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"full.ico", "pipe.ico"}));
}

// A list long enough to be converted on several threads: every icon and every message as one
// by one, the messages in the order of the inputs.
TEST(Convert, ALongListConvertsAsOneByOne) {
    QTemporaryDir in;
    QTemporaryDir out;
    const QDir inDir(in.path());
    const char* const sources[] = {"bmp_24bit.bmp", "ico_4bit.ico", "bmp_rle8.bmp", "ico_png.ico",
                                   "ico_1bit.ico"};
    QStringList inputs;
    QStringList expectedErrors;
    for (int n = 0; n < 200; ++n) {
        // Padded to three digits, in000 to in199. Each number is used once, so no two inputs want
        // the same output, whatever their extensions.
        const QString name = QStringLiteral("in%1").arg(n, 3, 10, QChar(u'0'));
        // True for n = 5, 42, 79, 116, 153 and 190: six broken inputs spread over the list, which
        // leaves 194 icons.
        if (n % 37 == 5) {
            inputs << writeFile(inDir, name + ".ico", QByteArray(300, '\x5a'));
            expectedErrors << inputs.back() + ": " + messages::iconNotValid();
        } else {
            const char* source = sources[n % std::size(sources)];
            // The last four characters, .bmp or .ico, so that the copy is read as the same kind of
            // file as its source.
            const QString ext = QString::fromLatin1(source).right(4);
            inputs << writeFile(inDir, name + ext, fileBytes(fixture(source)));
        }
    }
    const Outcome r = runCommand(QStringList{"--transparent", "red", "-d", out.path()} + inputs);
    EXPECT_EQ(r.status, convert::kSomeFailed);
    // Threads may finish in any order, but the messages must come in the order of the inputs, the
    // order in which this list was filled.
    EXPECT_EQ(r.err.split(u'\n', Qt::SkipEmptyParts), expectedErrors);
    const QDir outDir(out.path());
    // 194 files, hidden ones included, so neither a lost icon nor a leftover helper file goes
    // unnoticed.
    EXPECT_EQ(outDir.entryList(QDir::Files | QDir::Hidden).size(),
              inputs.size() - expectedErrors.size());
    for (const QString& input : inputs) {
        const QString output = convert::outputPathIn(out.path(), input);
        // The broken inputs are recognised by building their message again. They must have left no
        // output at all, not even an empty file.
        if (expectedErrors.contains(input + ": " + messages::iconNotValid()))
            EXPECT_FALSE(QFile::exists(output));
        else
            EXPECT_EQ(fileBytes(output), convert::iconFileOf(input, clRed)) << output.toStdString();
    }
}

TEST(Convert, DitherShapesPicturesOnlyAndEachWayAsTheWindowHasIt) {
    QTemporaryDir dir;
    // Blue to yellow, every row alike: each way gives another icon.
    QImage gradient(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / 31, x * 255 / 31, 255 - x * 255 / 31));
    const QString picture = dir.filePath("gradient.png");
    ASSERT_TRUE(gradient.save(picture, "PNG"));
    struct Way {
        const char* name;
        colour::Dither dither;
    };
    const Way ways[] = {{"none", colour::Dither::None},
                        {"ordered", colour::Dither::Ordered},
                        {"diffusion", colour::Dither::Diffusion}};
    QList<QByteArray> made;
    for (const Way& way : ways) {
        const QString out = dir.filePath(QStringLiteral("%1.ico").arg(way.name));
        const Outcome r = runCommand({"--dither", way.name, picture, "-o", out});
        ASSERT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
        const IconImage icon = icon::decodeIco(fileBytes(out));
        // The expected cells come straight from paletteCells, so the command has to pass on the
        // way that was asked for and change nothing after it.
        const QImage expected = colour::paletteCells(gradient, clWhite, way.dither);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(icon.colorAt(x, y), fromQRgb(expected.pixel(x, y)))
                    << way.name << " at " << x << ", " << y;
        // The icons must differ from one another; if two ways gave the same one, a mix-up between
        // them could not be seen.
        EXPECT_FALSE(made.contains(fileBytes(out))) << way.name;
        made << fileBytes(out);
    }
    // The front entry is that of "none", the first of `ways`. iconFileOf is called without a way
    // here, so equal bytes show what it uses then.
    EXPECT_EQ(made.front(), convert::iconFileOf(picture)) << "none is the default";
    // Icons and bitmaps keep their colours whatever the way.
    for (const char* file : {"bmp_24bit.bmp", "ico_24bit.ico"}) {
        const QString out = dir.filePath("kept.ico");
        // Diffusion is asked for, while the expected icon is made without any way given. Were the
        // dithering applied to these files too, the off-palette parts could come out differently.
        const Outcome r = runCommand({"--dither=diffusion", fixture(file), "-o", out});
        EXPECT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
        EXPECT_EQ(fileBytes(out), convert::iconFileOf(fixture(file))) << file;
    }
}
