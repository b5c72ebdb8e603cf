#include "formats/ico_writer.h"
#include "test_support.h"

#include <QBuffer>
#include <QImageReader>
#include <functional>

using namespace surface;
using namespace formats;
using icon_test::hex;
using icon_test::throwsEditorError;

namespace {

// What a pixel of a test picture is: its colour and whether it is transparent.
struct Px {
    Color color;
    bool transparent = false;
};

// An icon as the editor composes it: transparent pixels are black in the colour image.
IconImage picture(int w, int h, const std::function<Px(int, int)>& at) {
    QImage color(w, h, QImage::Format_RGB32), mask(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Px p = at(x, y);
            color.setPixel(x, y, toQRgb(p.transparent ? clBlack : p.color));
            mask.setPixel(x, y, toQRgb(p.transparent ? clWhite : clBlack));
        }
    return IconImage(color, mask);
}

QByteArray times(const char* hexText, int n) {
    return hex(hexText).repeated(n);
}

// The fixed part of every 32 × 32 file: file header, directory entry, bitmap header, table.
const QByteArray kHead32 = hex("00 00 01 00 01 00 20 20 04 00 00 00 00 00 E8 02 00 00 16 00 00 00"
                               "28 00 00 00 20 00 00 00 40 00 00 00 01 00 04 00 00 00 00 00"
                               "00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
// Blue, green, red, 0 for black, maroon, green, olive, navy, purple, teal, silver, gray, red,
// lime, yellow, blue, fuchsia, aqua, white.
const QByteArray kTable = hex("00 00 00 00  00 00 80 00  00 80 00 00  00 80 80 00"
                              "80 00 00 00  80 00 80 00  80 80 00 00  C0 C0 C0 00"
                              "80 80 80 00  00 00 FF 00  00 FF 00 00  00 FF FF 00"
                              "FF 00 00 00  FF 00 FF 00  FF FF 00 00  FF FF FF 00");

const Color kOffPalette = rgb(250, 10, 10); // nearest: red

struct Golden {
    const char* name;
    IconImage icon;
    QByteArray expected;
};

std::vector<Golden> goldens() {
    std::vector<Golden> g;

    g.push_back({"fully transparent",
                 picture(32, 32,
                         [](int, int) {
                             return Px{clBlack, true};
                         }),
                 kHead32 + kTable + times("00", 512) + times("FF", 128)});

    // Top row white, below it red left and blue right; no transparency. Rows are stored
    // bottom-up, so the white row comes last.
    g.push_back({"opaque",
                 picture(32, 32,
                         [](int x, int y) {
                             return Px{y == 0 ? clWhite : x < 16 ? clRed : clBlue};
                         }),
                 kHead32 + kTable + times("99999999 99999999 CCCCCCCC CCCCCCCC", 31) +
                     times("FF", 16) + times("00", 128)});

    // Rows 0 to 15 each in table colour y; rows 16 to 31 run through the table along x. Pixel
    // (31, 31) is off the table; (0, 16), (9, 16) and (31, 16) are transparent.
    g.push_back({"every table colour",
                 picture(32, 32,
                         [](int x, int y) {
                             if (y == 16 && (x == 0 || x == 9 || x == 31))
                                 return Px{clBlack, true};
                             if (x == 31 && y == 31)
                                 return Px{kOffPalette};
                             return Px{kPalette[y < 16 ? y : x % 16]};
                         }),
                 kHead32 + kTable + hex("0123456789ABCDEF 0123456789ABCDE9") +
                     times("0123456789ABCDEF 0123456789ABCDEF", 14) +
                     hex("0123456780ABCDEF 0123456789ABCDE0") + times("FF", 16) + times("EE", 16) +
                     times("DD", 16) + times("CC", 16) + times("BB", 16) + times("AA", 16) +
                     times("99", 16) + times("88", 16) + times("77", 16) + times("66", 16) +
                     times("55", 16) + times("44", 16) + times("33", 16) + times("22", 16) +
                     times("11", 16) + times("00", 16) + times("00000000", 15) + hex("80400001") +
                     times("00000000", 16)});

    // 3 × 2: rows padded to 4 bytes. Top: red, lime, white; bottom: transparent, blue, yellow.
    const Color small[2][3] = {{clRed, clLime, clWhite}, {clBlack, clBlue, clYellow}};
    g.push_back({"3 x 2",
                 picture(3, 2,
                         [&](int x, int y) {
                             return Px{small[y][x], x == 0 && y == 1};
                         }),
                 hex("00 00 01 00 01 00 03 02 04 00 00 00 00 00 78 00 00 00 16 00 00 00"
                     "28 00 00 00 03 00 00 00 04 00 00 00 01 00 04 00 00 00 00 00"
                     "08 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00") +
                     kTable + hex("0CB00000 9AF00000 80000000 00000000")});
    return g;
}

} // namespace

TEST(IcoWriter, GoldenFilesByteForByte) {
    for (const Golden& g : goldens()) {
        SCOPED_TRACE(g.name);
        const QByteArray bytes = encodeIco(g.icon);
        ASSERT_EQ(bytes.size(), g.expected.size());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            ASSERT_EQ(quint8(bytes[i]), quint8(g.expected[i])) << "offset " << i;
    }
}

// Qt's own icon reader, a decoder that shares nothing with ours, must see the same picture.
TEST(IcoWriter, GoldenFilesReadBackByQtIcoReader) {
    if (!QImageReader::supportedImageFormats().contains("ico"))
        GTEST_SKIP() << "Qt's ico image plugin is not installed; the byte comparison stands alone";
    for (const Golden& g : goldens()) {
        SCOPED_TRACE(g.name);
        QByteArray bytes = encodeIco(g.icon);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(read.size(), QSize(g.icon.width(), g.icon.height()));
        for (int y = 0; y < read.height(); ++y)
            for (int x = 0; x < read.width(); ++x) {
                const QRgb p = read.pixel(x, y);
                if (g.icon.transparentAt(x, y)) {
                    EXPECT_EQ(qAlpha(p), 0) << x << "," << y;
                } else {
                    EXPECT_EQ(qAlpha(p), 255) << x << "," << y;
                    EXPECT_EQ(fromQRgb(p), kPalette[nearestPaletteIndex(g.icon.colorAt(x, y))])
                        << x << "," << y;
                }
            }
    }
}

TEST(IcoWriter, NearestTableColourAndTies) {
    struct Case {
        Color color;
        int index;
    };
    const Case cases[] = {
        {rgb(64, 0, 0), 0},       // halfway black / maroon: the lower index
        {rgb(0, 0, 64), 0},       // halfway black / navy
        {rgb(160, 160, 160), 7},  // halfway silver (7) / gray (8): silver
        {rgb(128, 64, 0), 1},     // halfway maroon / olive
        {rgb(191, 0, 0), 1},      // one step nearer maroon
        {rgb(192, 0, 0), 9},      // one step nearer red
        {kOffPalette, 9},         //
        {rgb(10, 20, 30), 0},     //
        {rgb(100, 100, 100), 8},  // gray, not black
        {rgb(200, 200, 200), 7},  // silver, not white
        {rgb(224, 224, 224), 15}, // white by a hair (3·31² < 3·32²)
        {rgb(0, 230, 220), 14},   // aqua, not teal
        {kInvalidColor, 0},       // draws black, so stores black
    };
    for (const Case& c : cases)
        EXPECT_EQ(nearestPaletteIndex(c.color), c.index) << icon_test::colorText(c.color);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(nearestPaletteIndex(kPalette[i]), i);
}

// Sizes other than 32 × 32 follow the same rules: size bytes modulo 256, rows padded to 32 bits.
TEST(IcoWriter, FieldsForOtherSizes) {
    struct Case {
        int w, h;
        int colorRow, maskRow; // bytes per row, worked out by hand
    };
    const Case cases[] = {{1, 1, 4, 4},   {8, 3, 4, 4},      {9, 2, 8, 4},
                          {33, 1, 20, 8}, {256, 2, 128, 32}, {300, 1, 152, 40}};
    auto u32 = [](const QByteArray& b, int at) {
        return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
               quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const QByteArray b = encodeIco(picture(c.w, c.h, [](int, int) { return Px{clWhite}; }));
        const int pixels = (c.colorRow + c.maskRow) * c.h;
        EXPECT_EQ(b.size(), 22 + 104 + pixels);
        EXPECT_EQ(quint8(b[6]), c.w % 256);
        EXPECT_EQ(quint8(b[7]), c.h % 256);
        EXPECT_EQ(u32(b, 14), quint32(104 + pixels));
        EXPECT_EQ(u32(b, 26), quint32(c.w));
        EXPECT_EQ(u32(b, 30), quint32(2 * c.h));
        EXPECT_EQ(u32(b, 42), quint32(c.colorRow * c.h));
        // White is index 15: the last pixel's nibble of every colour row, then padding zeros.
        const int lastColorByte = 126 + (c.w - 1) / 2;
        EXPECT_EQ(quint8(b[lastColorByte]) & (c.w % 2 ? 0xF0 : 0x0F), c.w % 2 ? 0xF0 : 0x0F);
        if (c.colorRow > (c.w + 1) / 2) {
            EXPECT_EQ(quint8(b[126 + c.colorRow - 1]), 0) << "padding";
        }
    }
}

TEST(IcoWriter, TransparentPixelIsIndexZeroWhateverItsColour) {
    QImage color(32, 32, QImage::Format_RGB32), mask(32, 32, QImage::Format_RGB32);
    color.fill(toQRgb(clWhite));
    mask.fill(toQRgb(clBlack));
    mask.setPixel(0, 31, toQRgb(clWhite)); // first pixel of the first stored row
    const QByteArray b = encodeIco(IconImage(color, mask));
    EXPECT_EQ(quint8(b[126]), 0x0F);
    EXPECT_EQ(quint8(b[127]), 0xFF);
    EXPECT_EQ(quint8(b[638]), 0x80);
}

TEST(IcoWriter, RefusesWhatIsNoIcon) {
    const QImage a(32, 32, QImage::Format_RGB32), b(16, 32, QImage::Format_RGB32);
    const QImage wide(kMaxEncodedSide + 1, 1, QImage::Format_RGB32);
    const IconImage cases[] = {IconImage(), IconImage(a, b), IconImage(a, QImage()),
                               IconImage(wide, wide)};
    for (const IconImage& icon : cases)
        EXPECT_TRUE(throwsEditorError([&] { encodeIco(icon); }, messages::iconNotValid()));
}
