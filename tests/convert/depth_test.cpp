// --depth makes full-colour families from pictures: each size at each depth, the 32-bit ones
// from the picture itself, read back by the editor, icoutils and Pillow.
#include "convert_support.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "icon/icon_family.h"
#include "linear_average.h"
#include "striped_drawing.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace convert_test;
using test_support::areaAverage;
using test_support::softPicture;

namespace {

// Pillow counts as present when the interpreter exists and the import exits with 0.
// QProcess::execute gives a negative number when a process cannot start or crashes, so those cases
// also read as absent.
bool hasPillow() {
    return QFile::exists(QStringLiteral("/usr/bin/python3")) &&
           QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-c"), QStringLiteral("import PIL")}) == 0;
}

// PNG keeps every pixel exactly, so a test can compare an icon with the picture in memory instead
// of reading the file back. EXPECT is used because ASSERT needs a function that returns void.
QString savedPicture(const QDir& dir, const char* name, const QImage& picture) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

// A drawing is drawn for the largest size, not enlarged from the 32 × 32; the 16-colour 32 × 32
// is the one it always was.
TEST(ConvertDepth, ADrawingIsDrawnAtTheLargestSize) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString input = writeFile(d, "stripes.svg", test_support::stripedDrawing());
    const QString output = d.filePath("stripes.ico"), plain = d.filePath("plain.ico");
    // Two sizes at two depths give three images, not four: 32 at 4 bits, 32 at 32 bits and 256 at
    // 32 bits. The 256 is not made at 4 bits. The members come by size, then by depth, and the
    // indices below rely on that.
    const Outcome r = runCommand({"--sizes", "32,256", "--depth", "4,32", input, "-o", output});
    ASSERT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
    ASSERT_EQ(runCommand({input, "-o", plain}).status, convert::kAllConverted);
    const icon::IconFamily family = icon::readIcoFamily(fileBytes(output));
    ASSERT_EQ(family.members.size(), 3u);
    // Compared byte for byte with a conversion that names neither sizes nor depths, so asking for
    // more depths must not disturb the 16-colour image.
    EXPECT_EQ(family.members[0].data, icon::readIcoFamily(fileBytes(plain)).members[0].data);
    const icon::IconMember& large = family.members[2];
    ASSERT_TRUE(large.isSquareOf(256));
    const QImage back = formats::decodeIcoImagePixels(large.data);
    // The first row, one inside and the last row; the size check above keeps row 255 within the
    // picture.
    for (const int y : {0, 100, 255})
        EXPECT_TRUE(test_support::showsStripes(back, y)) << y;
    // The 32-bit 32 is the drawing's area average: grey, each pixel half a stripe.
    const QImage average = formats::decodeIcoImagePixels(family.members[1].data);
    // Half black and half white averaged in linear light is 0.5, which sRGB stores as about 188.
    // Averaging the stored values would give about 128, far outside the tolerance of 2.
    EXPECT_NEAR(qRed(average.pixel(7, 7)), 188, 2);
}

// Compares every pixel of five sizes with an average worked out separately from the source
// picture, so a wrong scale, a wrong placing or a wrong blend of alpha shows up at the pixel where
// it happens.
TEST(ConvertDepth, FullColourSizesAreTheAreaAverageOfThePicture) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    // Wider than high: each size shows it at the top, three quarters high, as the grid does.
    const QImage picture = softPicture(512, 384);
    const QString input = savedPicture(d, "soft.png", picture);
    const QString output = d.filePath("soft.ico");
    const Outcome r =
        runCommand({"--sizes", "16,24,32,48,256", "--depth", "32", input, "-o", output});
    ASSERT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
    const icon::IconFamily family = icon::readIcoFamily(fileBytes(output));
    ASSERT_EQ(family.members.size(), 5u);
    // The same order as the members, smallest first, so index i serves both.
    const int sides[] = {16, 24, 32, 48, 256};
    for (std::size_t i = 0; i < 5; ++i) {
        const icon::IconMember& m = family.members[i];
        const int side = sides[i];
        SCOPED_TRACE(side);
        ASSERT_TRUE(m.isSquareOf(side));
        EXPECT_EQ(m.depth, 32);
        // The 256 is stored as PNG and the smaller sizes are not.
        EXPECT_EQ(m.png, side == 256);
        const QImage back = formats::decodeIcoImagePixels(m.data);
        // 512 × 384 is four to three, so each height comes out whole: 12 of 16, 18 of 24, 24 of
        // 32, 36 of 48 and 192 of 256. A size that is not a multiple of four would be rounded down
        // here.
        const QSize region(side, side * 3 / 4);
        double alphaSeen = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb got = back.pixel(x, y);
                // Rows below the picture must be zero in colour as well as alpha, and there is no
                // average to compare them with.
                if (y >= region.height()) {
                    ASSERT_EQ(got, 0u) << x << "," << y;
                    continue;
                }
                const test_support::Averaged want = areaAverage(picture, region, x, y);
                // One step either way allows for rounding.
                ASSERT_NEAR(qAlpha(got), want.a, 1.0) << x << "," << y;
                alphaSeen += qAlpha(got);
                // The colour of a nearly clear pixel is not compared. Where colour is weighted by
                // alpha, one step at alpha 4 is worth about 64 levels once divided out again, so a
                // tolerance of 1 would mean nothing there.
                if (want.a >= 8) {
                    ASSERT_NEAR(qRed(got), want.r, 1.0) << x << "," << y;
                    ASSERT_NEAR(qGreen(got), want.g, 1.0) << x << "," << y;
                    ASSERT_NEAR(qBlue(got), want.b, 1.0) << x << "," << y;
                }
            }
        // Soft edges stay soft: alpha between 0 and 255 somewhere on the edge.
        int between = 0;
        // Each comparison adds 0 or 1, so this counts the partly clear pixels. The 16 needs more
        // than 8 of them, the 256 more than 128; an alpha cut to fully on or off would leave none.
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < side; ++x)
                between += qAlpha(back.pixel(x, y)) > 0 && qAlpha(back.pixel(x, y)) < 255;
        EXPECT_GT(between, side / 2);
        EXPECT_GT(alphaSeen, 0);
    }
}

// Asking for 4 bits alone must give the same bytes as giving no depth, whatever the kind of input
// and with or without a list of sizes.
TEST(ConvertDepth, WithoutFullColourTheFileIsAsBefore) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString picture = savedPicture(d, "soft.png", softPicture(100, 60));
    // An icon with an image that is not square, which a family of square sizes has no place for.
    QImage color(32, 24, QImage::Format_RGB32), mask(32, 24, QImage::Format_RGB32);
    color.fill(qRgb(255, 0, 0));
    mask.fill(qRgb(0, 0, 0));
    QImage small(16, 16, QImage::Format_RGB32), smallMask(16, 16, QImage::Format_RGB32);
    small.fill(qRgb(0, 0, 128));
    smallMask.fill(qRgb(0, 0, 0));
    // The square image comes first and the 32 × 24 second, so the file mixes both kinds.
    const formats::StoredIcoImage images[] = {
        formats::storedImageOf(surface::IconImage(small, smallMask)),
        formats::storedImageOf(surface::IconImage(color, mask))};
    const QString oblong = writeFile(d, "oblong.ico", formats::composeIcoFile(images));
    const QStringList inputs{picture, oblong, fixture("ico_multi_size.ico"),
                             fixture("ico_32bit_alpha.ico"), fixture("bmp_24bit.bmp")};
    // Five inputs, each run with and without sizes, make ten pairs of conversions.
    for (const QString& input : inputs) {
        for (const QStringList& sizes : {QStringList{}, QStringList{"--sizes", "16,32,48,256"}}) {
            SCOPED_TRACE(input.toStdString() + " " + sizes.join(u' ').toStdString());
            const QString before = d.filePath("before.ico"), after = d.filePath("after.ico");
            ASSERT_EQ(runCommand(sizes + QStringList{input, "-o", before}).status,
                      convert::kAllConverted);
            // Written as one argument with an equals sign, where other tests pass the value
            // separately, so both spellings are exercised.
            ASSERT_EQ(runCommand(sizes + QStringList{"--depth=4", input, "-o", after}).status,
                      convert::kAllConverted);
            EXPECT_EQ(fileBytes(after), fileBytes(before));
            // Both names are used again in the next round. Removing the files means a comparison
            // cannot pass on what an earlier round left behind.
            QFile::remove(before);
            QFile::remove(after);
        }
    }
}

// No sizes are given here, so the icon's own images decide what is made. The full-colour image is
// added beside the oblong one instead of replacing it.
TEST(ConvertDepth, AnIconsOwnSizesKeepTheImagesThatAreNotSquare) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    QImage color(32, 24, QImage::Format_RGB32), mask(32, 24, QImage::Format_RGB32);
    color.fill(qRgb(255, 0, 0));
    mask.fill(qRgb(0, 0, 0));
    // Kept until the end of the test, where the stored bytes are compared with those in the
    // output.
    const formats::StoredIcoImage images[] = {
        formats::storedImageOf(surface::IconImage(color, mask))};
    const QString input = writeFile(d, "oblong.ico", formats::composeIcoFile(images));
    const QString output = d.filePath("out.ico");
    ASSERT_EQ(runCommand({"--depth", "32", input, "-o", output}).status, convert::kAllConverted);
    const icon::IconFamily family = icon::readIcoFamily(fileBytes(output));
    ASSERT_EQ(family.members.size(), 2u);
    // The grid's 32 × 32 at full colour, made; the 32 × 24 as it was.
    EXPECT_TRUE(family.members[0].isSquareOf(32));
    EXPECT_EQ(family.members[0].depth, 32);
    EXPECT_EQ(family.members[1].width, 32);
    EXPECT_EQ(family.members[1].height, 24);
    // Equal bytes, not just equal pixels: the image is carried over without being encoded again.
    EXPECT_EQ(family.members[1].data, images[0].data);
}

TEST(ConvertDepth, EightBitsKeepAFewColoursExactly) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    // Three colours that are none of the table's, and a clear corner.
    QImage picture(32, 32, QImage::Format_ARGB32);
    // The corner is the 8 × 8 at the bottom right and is tested first, since its pixels would
    // otherwise take the last colour. The left ten columns run the full height; the rest is split
    // at row 16.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y,
                             x >= 24 && y >= 24 ? 0u
                             : x < 10           ? qRgb(201, 33, 90)
                             : y < 16           ? qRgb(12, 140, 77)
                                                : qRgb(250, 240, 200));
    const QString input = savedPicture(d, "three.png", picture);
    const QString output = d.filePath("three.ico");
    // The depths are given deepest first, yet the members are expected with the 4-bit image before
    // the 8-bit one: the order in the file does not follow the order on the command line.
    ASSERT_EQ(runCommand({"--depth", "8,4", input, "-o", output}).status, convert::kAllConverted);
    const icon::IconFamily family = icon::readIcoFamily(fileBytes(output));
    ASSERT_EQ(family.members.size(), 2u);
    EXPECT_EQ(family.members[0].depth, 4);
    ASSERT_EQ(family.members[1].depth, 8);
    const QImage back = formats::decodeIcoImagePixels(family.members[1].data);
    // No tolerance here. A picture with so few colours must come back exactly, the clear corner
    // included.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(back.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
}

// Checks the file with readers that share no code with the editor. Both are optional: a missing
// icotool passes over its part quietly, a missing Pillow marks the test as skipped.
TEST(ConvertDepth, OtherProgramsReadTheFamilyBack) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString input = savedPicture(d, "soft.png", softPicture(512, 512));
    const QString output = d.filePath("soft.ico");
    ASSERT_EQ(
        runCommand({"--sizes", "16,32,48,256", "--depth", "4,8,32", input, "-o", output}).status,
        convert::kAllConverted);
    const icon::IconFamily family = icon::readIcoFamily(fileBytes(output));
    // Three sizes at three depths make nine, and the 256 adds two, having no 4-bit image.
    ASSERT_EQ(family.members.size(), 11u); // the 256 at 8 and 32 bits

    if (!QStandardPaths::findExecutable(QStringLiteral("icotool")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("icotool"), {QStringLiteral("-l"), output});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QString listing = QString::fromLatin1(p.readAllStandardOutput());
        // Six of the eleven images are looked for, among them both of the 256. Each is sought as a
        // piece of text, so the order of the listing does not matter.
        for (const char* line :
             {"--width=16 --height=16 --bit-depth=4", "--width=16 --height=16 --bit-depth=8",
              "--width=16 --height=16 --bit-depth=32", "--width=48 --height=48 --bit-depth=32",
              "--width=256 --height=256 --bit-depth=8", "--width=256 --height=256 --bit-depth=32"})
            EXPECT_TRUE(listing.contains(QString::fromLatin1(line))) << line << "\n"
                                                                     << listing.toStdString();
    }
    // Skipping leaves the test at once, so this stands after the icotool part, which needs no
    // Pillow.
    if (!hasPillow())
        GTEST_SKIP() << "no Pillow";
    // Pillow shows each size's deepest image: the full-colour one, alpha and all.
    for (const int side : {16, 48, 256}) {
        SCOPED_TRACE(side);
        QProcess p;
        // The script gets the file and the side as its arguments and prints red, green, blue and
        // alpha for each pixel, row by row, separated by single spaces. The parsing below depends
        // on that layout.
        p.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys\nfrom PIL import Image\n"
                            "s = int(sys.argv[2])\n"
                            "im = Image.open(sys.argv[1]).ico.getimage((s, s)).convert('RGBA')\n"
                            "sys.stdout.write(' '.join('%d,%d,%d,%d' % im.getpixel((x, y)) "
                            "for y in range(s) for x in range(s)))"),
             output, QString::number(side)});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QStringList read = QString::fromLatin1(p.readAllStandardOutput()).split(u' ');
        // Checked before any indexing; text cut short would otherwise be read past its end.
        ASSERT_EQ(read.size(), side * side);
        // The last match is taken, and the check after the loop keeps a missing image from being
        // dereferenced.
        const icon::IconMember* full = nullptr;
        for (const icon::IconMember& m : family.members)
            if (m.isSquareOf(side) && m.depth == 32)
                full = &m;
        ASSERT_NE(full, nullptr);
        const QImage ours = formats::decodeIcoImagePixels(full->data);
        for (int i = 0; i < side * side; ++i) {
            const QStringList c = read[i].split(u',');
            // Turns the running number back into a place: with side 16, number 17 is column 1 of
            // row 1.
            const QRgb p = ours.pixel(i % side, i / side);
            ASSERT_EQ(qRgba(c[0].toInt(), c[1].toInt(), c[2].toInt(), c[3].toInt()), p) << i;
        }
    }
}

TEST(ConvertDepth, WrongDepthsConvertNothing) {
    QTemporaryDir dir;
    // The input is a good one that other tests convert, so the refusal must come from the
    // arguments.
    const QString in = fixture("bmp_24bit.bmp");
    const QString out = dir.filePath("x.ico");
    // The text is compared as a prefix, so an entry may stop before the part that names the bad
    // value; the first entry spells that part out. An empty value and a missing one are told
    // apart, and a depth named twice in one list is refused too.
    const struct {
        QStringList args;
        const char* firstLine;
    } cases[] = {
        {{in, "-o", out, "--depth", "5"},
         "iconedit-convert: --depth needs depths of 4, 8 or 32 separated by commas, not 5"},
        {{in, "-o", out, "--depth=4,4"}, "iconedit-convert: --depth needs depths of 4, 8 or 32"},
        {{in, "-o", out, "--depth", "24"}, "iconedit-convert: --depth needs depths of 4, 8 or 32"},
        {{in, "-o", out, "--depth", ""}, "iconedit-convert: --depth needs depths of 4, 8 or 32"},
        {{in, "-o", out, "--depth"}, "iconedit-convert: --depth needs a value"},
        {{in, "-o", out, "--depth", "4", "--depth", "32"}, "iconedit-convert: --depth given twice"},
        {{"--list", in, "--depth", "32"}, "iconedit-convert: --list takes no -o, -d"},
    };
    for (const auto& c : cases) {
        const Outcome r = runCommand(c.args);
        EXPECT_EQ(r.status, convert::kUsageError) << c.firstLine;
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.firstLine))) << r.err.toStdString();
        // The output path is shared by the cases, so a file written by one of them would also fail
        // those that follow.
        EXPECT_FALSE(QFile::exists(out)) << c.firstLine;
    }
    // The help names the option.
    EXPECT_TRUE(runCommand({"--help"}).out.contains("--depth LIST"));
}

} // namespace
