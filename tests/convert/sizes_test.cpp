// --sizes makes a whole family from one drawing: the missing small sizes made from the nearest
// drawn one, the large ones enlarged by whole pixels; read back by icoutils.
#include "convert_support.h"
#include "formats/ico_reader.h"
#include "formats/ico_writer.h"
#include "icon/family_sizes.h"
#include "icon/icon_family.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace surface;
using namespace convert_test;

namespace {

// A 32 × 32 drawing of four table colours with a see-through corner, saved as the editor saves.
IconImage drawing() {
    QImage color(32, 32, QImage::Format_RGB32), mask(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool clear = x >= 24 && y >= 24;
            const Color c = (x + y) % 7 == 0 ? clYellow : x < 16 ? clNavy : clRed;
            color.setPixel(x, y, toQRgb(clear ? clBlack : c));
            mask.setPixel(x, y, toQRgb(clear ? clWhite : clBlack));
        }
    return IconImage(color, mask);
}

// icotool's extraction of every image, as PNG files keyed "WIDTHxHEIGHT".
std::map<QString, QImage> extracted(const QString& ico, const QDir& into) {
    QProcess p;
    p.start(QStringLiteral("icotool"),
            {QStringLiteral("-x"), QStringLiteral("-o"), into.path(), ico});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::map<QString, QImage> images;
    static const QRegularExpression name(QStringLiteral("_(\\d+x\\d+)x\\d+\\.png$"));
    for (QDirIterator it(into.path(), {QStringLiteral("*.png")}, QDir::Files); it.hasNext();) {
        const QString file = it.next();
        if (const QRegularExpressionMatch m = name.match(file); m.hasMatch())
            images[m.captured(1)] = QImage(file).convertToFormat(QImage::Format_ARGB32);
    }
    return images;
}

// What a pixel of an extracted picture shows: its colour, or none when it is see-through.
std::optional<QRgb> shown(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    if (qAlpha(p) < 128)
        return std::nullopt;
    return p | 0xFF000000u;
}

} // namespace

TEST(ConvertSizes, MakesACompleteCrispFamilyFromOneDrawing) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString input = writeFile(d, "drawing.ico", formats::encodeIco(drawing()));
    const QString output = d.filePath("family.ico");
    const Outcome r = runCommand({"--sizes", "16,24,32,48,64,96,128,256", input, "-o", output});
    ASSERT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();

    // The 32 × 32 is the icon the editor saves, byte for byte.
    const QByteArray family = fileBytes(output);
    ASSERT_EQ(quint8(family[4]), 8);
    QTemporaryDir out;
    const std::map<QString, QImage> images = extracted(output, QDir(out.path()));
    ASSERT_EQ(images.size(), 8u);
    const QImage& drawn = images.at("32x32");
    ASSERT_EQ(drawn.size(), QSize(32, 32));
    for (const int side : {64, 96, 128, 256}) {
        const QImage& big = images.at(QStringLiteral("%1x%1").arg(side));
        const int factor = side / 32;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_EQ(shown(big, x, y), shown(drawn, x / factor, y / factor))
                    << side << " at " << x << "," << y;
    }
    // Made smaller: the table's colours only, and the see-through corner stays see-through.
    for (const int side : {16, 24}) {
        const QImage& small = images.at(QStringLiteral("%1x%1").arg(side));
        EXPECT_FALSE(shown(small, side - 1, side - 1)) << side;
        EXPECT_TRUE(shown(small, 0, 0)) << side;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (const std::optional<QRgb> p = shown(small, x, y)) {
                    EXPECT_EQ(surface::kPalette[formats::nearestPaletteIndex(fromQRgb(*p))],
                              fromQRgb(*p));
                }
    }
    // The 48 × 48 takes whole pixels of the 32 × 32, each under its centre.
    const QImage& large = images.at("48x48");
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(shown(large, x, y),
                      shown(drawn, (2 * x + 1) * 32 / 96, (2 * y + 1) * 32 / 96));
    // The 256 is stored as PNG, as Windows expects it.
    ASSERT_EQ(quint8(family[6 + 16 * 7]), 0);
    const qsizetype at =
        qsizetype(quint8(family[6 + 16 * 7 + 12]) | quint8(family[6 + 16 * 7 + 13]) << 8 |
                  quint8(family[6 + 16 * 7 + 14]) << 16);
    EXPECT_EQ(family.mid(at, 4), QByteArray("\x89PNG"));
}

TEST(ConvertSizes, SizesTheFileHasAreKeptAndOthersLeftOut) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString input = fixture("ico_16_48.ico"); // 16 and 48, no 32
    const QByteArray original = fileBytes(input);
    const QString output = d.filePath("out.ico");
    const Outcome r = runCommand({"--sizes=16,32", input, "-o", output});
    ASSERT_EQ(r.status, convert::kAllConverted) << r.err.toStdString();
    const QByteArray out = fileBytes(output);
    ASSERT_EQ(quint8(out[4]), 2);
    EXPECT_EQ(quint8(out[6]), 16);
    EXPECT_EQ(quint8(out[6 + 16]), 32);
    // The 16 × 16 as the file has it.
    const qsizetype at = qsizetype(quint8(out[18]) | quint8(out[19]) << 8);
    const qsizetype size = qsizetype(quint8(out[14]) | quint8(out[15]) << 8);
    EXPECT_TRUE(original.contains(out.mid(at, size)));

    // A 24 × 24 is as near the 16 × 16 (flat red) as the 32 × 32 (navy at the top left, made
    // from the 48 × 48): the larger gives more and is taken.
    const QString made = d.filePath("made.ico");
    ASSERT_EQ(runCommand({"--sizes", "24", input, "-o", made}).status, convert::kAllConverted);
    const IconImage shown = icon::decodeIco(fileBytes(made));
    EXPECT_EQ(shown.colorAt(0, 0), clNavy); // the 24 × 24 shown on the 32 × 32 grid

    // 64 is no multiple of 48: it is the 32 × 32 doubled, however the 48 × 48 looks.
    const QString doubled = d.filePath("doubled.ico");
    ASSERT_EQ(runCommand({"--sizes", "32,64", input, "-o", doubled}).status,
              convert::kAllConverted);
    const icon::IconFamily family = icon::readIcoFamily(fileBytes(doubled));
    ASSERT_EQ(family.members.size(), 2u);
    const IconImage small = icon::decodeMember(family.members[0]);
    const IconImage big = icon::decodeMember(family.members[1]);
    ASSERT_EQ(big.width(), 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(big.transparentAt(x, y), small.transparentAt(x / 2, y / 2)) << x << "," << y;
            if (!big.transparentAt(x, y)) {
                ASSERT_EQ(big.colorAt(x, y), small.colorAt(x / 2, y / 2)) << x << "," << y;
            }
        }
}

// The nearest drawn size gives the missing one; a smaller one is the average of what it covers.
TEST(ConvertSizes, MadeSizesAverageWhenSmallerAndTakeWholePixelsWhenLarger) {
    QImage color(4, 4, QImage::Format_RGB32), mask(4, 4, QImage::Format_RGB32);
    // Two columns white, two black; the bottom-right 2 × 2 half see-through (3 of 4 clear).
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            color.setPixel(x, y, toQRgb(x < 2 ? clWhite : clBlack));
            mask.setPixel(x, y, toQRgb(clBlack));
        }
    mask.setPixel(2, 2, toQRgb(clWhite));
    mask.setPixel(3, 2, toQRgb(clWhite));
    mask.setPixel(3, 3, toQRgb(clWhite));
    const IconImage halved = icon::madeOfSize(IconImage(color, mask), 2);
    EXPECT_EQ(halved.colorAt(0, 0), clWhite);
    EXPECT_EQ(halved.colorAt(1, 0), clBlack);
    EXPECT_TRUE(halved.transparentAt(1, 1)); // 1 of 4 opaque: less than half
    EXPECT_FALSE(halved.transparentAt(0, 1));
    // Exactly half covered stays opaque.
    mask.setPixel(2, 3, toQRgb(clWhite));
    mask.setPixel(3, 3, toQRgb(clBlack));
    mask.setPixel(2, 2, toQRgb(clBlack));
    mask.setPixel(3, 2, toQRgb(clWhite));
    EXPECT_FALSE(icon::madeOfSize(IconImage(color, mask), 2).transparentAt(1, 1));
    mask.setPixel(2, 2, toQRgb(clWhite));
    mask.setPixel(3, 3, toQRgb(clWhite));

    // White and black halves averaged into one pixel: gray (128) is the nearest table colour.
    QImage opaque(4, 4, QImage::Format_RGB32);
    opaque.fill(toQRgb(clBlack));
    const IconImage one = icon::madeOfSize(IconImage(color, opaque), 1);
    EXPECT_EQ(one.colorAt(0, 0), clGray);

    const IconImage tripled = icon::madeOfSize(IconImage(color, mask), 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(tripled.colorAt(x, y), IconImage(color, mask).transparentAt(x / 3, y / 3)
                                                 ? clBlack
                                                 : fromQRgb(color.pixel(x / 3, y / 3)));
            EXPECT_EQ(tripled.transparentAt(x, y),
                      IconImage(color, mask).transparentAt(x / 3, y / 3));
        }
}

TEST(ConvertSizes, WrongListsAreRefused) {
    for (const char* list : {"", "0", "257", "16,,32", "16,16", "16;32", "+16", "a", "16,x"}) {
        const Outcome r = runCommand({"--sizes", list, fixture("ico_4bit.ico"), "-o", "x.ico"});
        EXPECT_EQ(r.status, convert::kUsageError) << list;
    }
    EXPECT_EQ(runCommand({"--list", "--sizes", "16", fixture("ico_4bit.ico")}).status,
              convert::kUsageError);
}
