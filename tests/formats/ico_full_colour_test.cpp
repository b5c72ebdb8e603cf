#include "formats/ico_dib.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_png.h"
#include "formats/ico_writer.h"
#include "test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <tuple>
#include <vector>

using namespace surface;
using namespace formats;
using icon_test::throwsEditorError;

namespace {

std::uint32_t u32(const QByteArray& b, qsizetype at) {
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8 | std::uint8_t(b[at + 2]) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
int u16(const QByteArray& b, qsizetype at) {
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8;
}

// Every alpha from 0 to 255 over changing colours, on an odd width, so that rows are padded.
QImage everyAlpha(int w, int h) {
    QImage pixels(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            pixels.setPixel(x, y, qRgba((i * 37) % 256, (i * 11) % 256, 255 - i % 256, i % 256));
        }
    return pixels;
}

// Whether the AND mask of a bitmap image marks pixel (x, y) transparent.
bool maskBit(const QByteArray& image, int w, int h, int bits, int x, int y) {
    const qsizetype header = u32(image, 0), table = 4 * qsizetype(u32(image, 32));
    const qsizetype colorStride = 4 * ((qsizetype(w) * bits + 31) / 32);
    const qsizetype maskStride = 4 * ((qsizetype(w) + 31) / 32);
    const qsizetype at = header + table + colorStride * h + maskStride * (h - 1 - y) + x / 8;
    return (std::uint8_t(image[at]) >> (7 - x % 8)) & 1;
}

// What Windows draws of a pixel that alpha makes transparent: nothing.
QRgb shown(QRgb p) {
    return qAlpha(p) == 0 ? 0u : p;
}

TEST(FullColourImages, ThirtyTwoBitsKeepEveryAlphaAndMaskBelowHalf) {
    const struct { int w, h; } sizes[] = {{1, 1}, {17, 16}, {33, 9}, {256, 256}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const QImage pixels = everyAlpha(s.w, s.h);
        const QByteArray image = encodeIcoDib32(pixels);
        EXPECT_EQ(u32(image, 0), 40u);
        EXPECT_EQ(u32(image, 4), std::uint32_t(s.w));
        EXPECT_EQ(u32(image, 8), std::uint32_t(2 * s.h));
        EXPECT_EQ(u16(image, 14), 32);
        EXPECT_EQ(image.size(), 40 + 4 * s.w * s.h + 4 * ((s.w + 31) / 32) * s.h);
        const QImage back = decodeIcoDibPixels(image);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                const QRgb p = pixels.pixel(x, y);
                ASSERT_EQ(back.pixel(x, y), shown(p)) << x << "," << y;
                ASSERT_EQ(maskBit(image, s.w, s.h, 32, x, y), qAlpha(p) < 128) << x << "," << y;
            }
    }
    const StoredIcoImage stored = storedDib32(everyAlpha(3, 3));
    EXPECT_EQ(stored.entry, (std::array<std::uint8_t, 6>{0, 0, 1, 0, 32, 0}));
}

TEST(FullColourImages, TwentyFourBitsTakeTransparencyFromTheMask) {
    const QImage pixels = everyAlpha(19, 7);
    const QByteArray image = encodeIcoDib24(pixels);
    EXPECT_EQ(u16(image, 14), 24);
    EXPECT_EQ(image.size(), 40 + 4 * ((19 * 24 + 31) / 32) * 7 + 4 * 7);
    const QImage back = decodeIcoDibPixels(image);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 19; ++x) {
            const QRgb p = pixels.pixel(x, y);
            ASSERT_EQ(back.pixel(x, y), qAlpha(p) < 128 ? 0u : p | 0xFF000000u) << x << "," << y;
            // Under the mask the stored colour is black, so the background stays as it is.
            const qsizetype at = 40 + (6 - y) * 4 * ((19 * 24 + 31) / 32) + 3 * x;
            if (qAlpha(p) < 128) {
                ASSERT_EQ(image.mid(at, 3), QByteArray(3, '\0')) << x << "," << y;
            }
        }
    EXPECT_EQ(storedDib24(pixels).entry[4], 24);
}

// An entry is transparent below alpha 128, as a pixel is: stored black, under the mask.
TEST(FullColourImages, EightBitTableEntriesAreTransparentBelowAlpha128) {
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(10, 20, 30, 127), qRgba(10, 20, 30, 128)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    const QByteArray image = encodeIcoDib8(indexed);
    EXPECT_EQ(image.mid(40, 8), icon_test::hex("00000000 1E140A00"));
    EXPECT_TRUE(maskBit(image, 2, 1, 8, 0, 0));
    EXPECT_FALSE(maskBit(image, 2, 1, 8, 1, 0));
}

TEST(FullColourImages, EightBitsStoreTheirOwnTable) {
    QImage indexed(9, 3, QImage::Format_Indexed8);
    const QList<QRgb> table{qRgb(250, 1, 2), qRgba(40, 50, 60, 0), qRgb(3, 200, 4)};
    indexed.setColorTable(table);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x)
            indexed.setPixel(x, y, uint((x + 2 * y) % 3));
    const QByteArray image = encodeIcoDib8(indexed);
    EXPECT_EQ(u16(image, 14), 8);
    EXPECT_EQ(u32(image, 32), 3u); // the entries it holds
    // The transparent entry is stored black.
    EXPECT_EQ(image.mid(40, 12), icon_test::hex("0201FA00 00000000 04C80300"));
    const QImage back = decodeIcoDibPixels(image);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x) {
            const int i = (x + 2 * y) % 3;
            ASSERT_EQ(back.pixel(x, y), i == 1 ? 0u : table[i]) << x << "," << y;
            ASSERT_EQ(maskBit(image, 9, 3, 8, x, y), i == 1) << x << "," << y;
        }
    EXPECT_EQ(storedDib8(indexed).entry, (std::array<std::uint8_t, 6>{0, 0, 1, 0, 8, 0}));

    // What cannot be stored so is refused.
    const QString invalid = messages::iconNotValid();
    EXPECT_TRUE(
        throwsEditorError([] { encodeIcoDib8(QImage(4, 4, QImage::Format_ARGB32)); }, invalid));
    QImage noTable(4, 4, QImage::Format_Indexed8);
    noTable.setColorTable({});
    EXPECT_TRUE(throwsEditorError([&] { encodeIcoDib8(noTable); }, invalid));
    QImage beyond = indexed;
    beyond.setColorTable({qRgb(1, 2, 3)});
    EXPECT_TRUE(throwsEditorError([&] { encodeIcoDib8(beyond); }, invalid));
    EXPECT_TRUE(throwsEditorError([] { encodeIcoDib32(QImage()); }, invalid));
    EXPECT_TRUE(throwsEditorError(
        [] { encodeIcoDib32(QImage(kMaxEncodedSide + 1, 1, QImage::Format_ARGB32)); }, invalid));
}

TEST(FullColourImages, PngKeepsEveryAlpha) {
    const QImage pixels = everyAlpha(40, 13);
    const QByteArray png = encodeIcoPng(pixels);
    ASSERT_TRUE(isPngImage(png));
    const QImage back = decodeIcoImagePixels(png);
    ASSERT_EQ(back.size(), pixels.size());
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(back.pixel(x, y), shown(pixels.pixel(x, y))) << x << "," << y;
    EXPECT_EQ(storedPng(pixels).entry[4], 32);
    EXPECT_EQ(storedPng(pixels).data, png);
}

// A 32-bit image of 8 x 2 whose alpha bytes are all 0: colour (9, 8, 7), its mask see-through at
// (3, 1) alone.
QByteArray noAlphaImage() {
    QImage pixels(8, 2, QImage::Format_ARGB32);
    pixels.fill(qRgba(9, 8, 7, 255));
    pixels.setPixel(3, 1, qRgba(0, 0, 0, 0));
    QByteArray image = encodeIcoDib32(pixels);
    for (int i = 0; i < 16; ++i)
        image[40 + 4 * i + 3] = 0;
    return image;
}

TEST(FullColourImages, OldImagesWithAMaskAndNoAlphaShowTheirMask) {
    // A 32-bit image whose alpha is all 0 is drawn through its mask, opaque elsewhere.
    const QByteArray image = noAlphaImage();
    const QImage back = decodeIcoImagePixels(image);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(back.pixel(x, y), x == 3 && y == 1 ? 0u : qRgb(9, 8, 7)) << x << "," << y;
}

// The same image read as an icon of colour and mask: every colour pixel is stored opaque, as
// Format_RGB32 wants it and as writers that copy its rows rely on, though the file's bytes are 0.
TEST(FullColourImages, AnImageOfNoAlphaReadsAsOpaqueColourRows) {
    const surface::IconImage icon = decodeIcoDib(noAlphaImage());
    for (int y = 0; y < 2; ++y) {
        const auto* color = reinterpret_cast<const QRgb*>(icon.color().constScanLine(y));
        const auto* mask = reinterpret_cast<const QRgb*>(icon.mask().constScanLine(y));
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(color[x], x == 3 && y == 1 ? qRgb(0, 0, 0) : qRgb(9, 8, 7)) << x << "," << y;
            EXPECT_EQ(mask[x], x == 3 && y == 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                << x << "," << y;
        }
    }
}

// A picture already in two colours, with see-through pixels, on an odd width (padded rows).
QImage twoColoured(int w, int h, QRgb zero, QRgb one) {
    QImage pixels(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.setPixel(x, y, (x + y) % 5 == 0 ? 0u : (x * y) % 3 == 0 ? zero : one);
    return pixels;
}

// The colour bit of pixel (x, y) of a 1-bit image with its table of two.
int colourBit(const QByteArray& image, int w, int h, int x, int y) {
    const qsizetype stride = 4 * ((qsizetype(w) + 31) / 32);
    const qsizetype at = 40 + 8 + stride * (h - 1 - y) + x / 8;
    return (std::uint8_t(image[at]) >> (7 - x % 8)) & 1;
}

TEST(FullColourImages, TwoColoursStoreTheirOwnPairAndTheMask) {
    const QRgb yellow = qRgb(255, 255, 0), black = qRgb(0, 0, 0);
    const QImage pixels = twoColoured(17, 5, yellow, black);
    const QByteArray image = encodeIcoDib1(pixels, {yellow, black});
    EXPECT_EQ(u16(image, 14), 1);
    EXPECT_EQ(u32(image, 8), 10u); // colour and mask rows
    EXPECT_EQ(image.mid(40, 8), icon_test::hex("00FFFF00 00000000"));
    EXPECT_EQ(image.size(), 40 + 8 + 2 * 5 * 4);
    const QImage back = decodeIcoDibPixels(image);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 17; ++x) {
            ASSERT_EQ(back.pixel(x, y), pixels.pixel(x, y)) << x << "," << y;
            // The header counts no entries (the whole table of two), so the mask lies past them.
            const qsizetype at = 40 + 8 + 4 * 5 + 4 * (5 - 1 - y) + x / 8;
            ASSERT_EQ((std::uint8_t(image[at]) >> (7 - x % 8)) & 1,
                      qAlpha(pixels.pixel(x, y)) == 0 ? 1 : 0);
        }
    EXPECT_EQ(icoDibTable(image), (std::vector<QRgb>{yellow, black}));
    EXPECT_EQ(storedDib1(pixels, {yellow, black}).entry,
              (std::array<std::uint8_t, 6>{2, 0, 1, 0, 1, 0}));

    // A see-through pixel takes the black entry, wherever it stands, so the screen shows through.
    const QRgb white = qRgb(255, 255, 255), navy = qRgb(0, 0, 128);
    for (const auto& [zero, one, clearBit] :
         {std::tuple{white, black, 1}, std::tuple{black, white, 0}}) {
        const QImage clear = twoColoured(17, 5, zero, one);
        const QByteArray stored = encodeIcoDib1(clear, {zero, one});
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 17; ++x)
                if (qAlpha(clear.pixel(x, y)) == 0) {
                    ASSERT_EQ(colourBit(stored, 17, 5, x, y), clearBit) << x << "," << y;
                }
    }
    // Without black, a see-through pixel would invert the screen: it cannot be stored.
    const QImage noBlack = twoColoured(17, 5, navy, white);
    EXPECT_TRUE(throwsEditorError(
        [&] {
            encodeIcoDib1(noBlack, {navy, white});
        },
        messages::iconNotValid()));
    QImage opaque = noBlack;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 17; ++x)
            if (qAlpha(noBlack.pixel(x, y)) == 0)
                opaque.setPixel(x, y, navy);
    EXPECT_EQ(decodeIcoDibPixels(encodeIcoDib1(opaque, {navy, white})), opaque);
    // A colour outside the pair cannot be stored.
    QImage other = pixels;
    other.setPixel(1, 1, qRgb(1, 2, 3));
    EXPECT_TRUE(throwsEditorError(
        [&] {
            encodeIcoDib1(other, {yellow, black});
        },
        messages::iconNotValid()));
}

// Pillow reads such a file back, pixel for pixel, where it is installed.
TEST(FullColourImages, PillowReadsEveryDepthBack) {
    if (QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")})
            .isEmpty() ||
        QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral("-c"), QStringLiteral("import PIL")}) != 0)
        GTEST_SKIP() << "no Pillow";
    const QImage pixels = everyAlpha(16, 16);
    QImage indexed(16, 16, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgba(0, 0, 0, 0), qRgb(200, 150, 100)});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            indexed.setPixel(x, y, uint((x * y) % 3));
    QTemporaryDir dir;
    // One file for each depth: Pillow shows a file's deepest image of a size.
    const StoredIcoImage kinds[][1] = {
        {storedDib32(pixels)},
        {storedDib24(pixels)},
        {storedDib8(indexed)},
        {storedPng(pixels)},
        {storedDib1(twoColoured(16, 16, qRgb(0, 0, 0), qRgb(255, 255, 0)),
                    {qRgb(0, 0, 0), qRgb(255, 255, 0)})}};
    const QImage expected[] = {pixels, pixels, indexed.convertToFormat(QImage::Format_ARGB32),
                               pixels, twoColoured(16, 16, qRgb(0, 0, 0), qRgb(255, 255, 0))};
    const int depth[] = {32, 24, 8, 32, 1};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const QString path = dir.filePath(QStringLiteral("%1.ico").arg(k));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(composeIcoFile(kinds[k]));
        f.close();
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import sys\nfrom PIL import Image\n"
                                "im = Image.open(sys.argv[1]).convert('RGBA')\n"
                                "sys.stdout.write(' '.join('%d,%d,%d,%d' % im.getpixel((x, y)) "
                                "for y in range(16) for x in range(16)))"),
                 path});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QStringList read = QString::fromLatin1(p.readAllStandardOutput()).split(u' ');
        ASSERT_EQ(read.size(), 256);
        for (int i = 0; i < 256; ++i) {
            const QStringList c = read[i].split(u',');
            const QRgb p = expected[k].pixel(i % 16, i / 16);
            const bool clear = depth[k] == 32 ? qAlpha(p) == 0 : qAlpha(p) < 128;
            if (depth[k] == 32) {
                ASSERT_EQ(c[3].toInt(), qAlpha(p)) << i;
            } else {
                ASSERT_EQ(c[3].toInt(), clear ? 0 : 255) << i;
            }
            if (!clear) {
                ASSERT_EQ(qRgb(c[0].toInt(), c[1].toInt(), c[2].toInt()), p | 0xFF000000u) << i;
            }
        }
    }
}

} // namespace
