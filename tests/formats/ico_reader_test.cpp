#include "formats/ico_reader.h"
#include "formats/ico_writer.h"
#include "icon/icon_family.h"
#include "test_support.h"

#include <QBuffer>
#include <cctype>
#include <functional>
#include <random>
#include <vector>

using namespace surface;
using namespace formats;
using namespace icon;
using icon_test::fixture;
using icon_test::hex;
using icon_test::throwsEditorError;

namespace {

// One pixel of an expected picture.
struct Expect {
    int x, y;
    Color color;
    bool transparent = false;
};

const Color kOdd = rgb(10, 20, 30); // the fixtures' off-palette colour

// The fixtures' QUAD picture (see make_fixtures.py) with its lower right quadrant either opaque
// in `rest` or transparent with `rest` as the stored colour.
std::vector<Expect> quad(Color rest, bool restTransparent) {
    return {{0, 0, clRed},
            {15, 15, clRed},
            {16, 0, clLime},
            {31, 15, clLime},
            {0, 16, clBlue},
            {15, 31, clBlue},
            {16, 16, rest, restTransparent},
            {31, 31, rest, restTransparent},
            {1, 2, clYellow},
            {30, 1, kOdd}};
}

// `base` with the pixels of `changes` added or, at the same place, replaced.
std::vector<Expect> with(std::vector<Expect> base, std::initializer_list<Expect> changes) {
    for (const Expect& c : changes) {
        std::erase_if(base, [&](const Expect& e) { return e.x == c.x && e.y == c.y; });
        base.push_back(c);
    }
    return base;
}

struct FixtureCase {
    const char* file;
    std::vector<Expect> pixels;
};

// Failures name the fixture rather than dumping its bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

std::vector<FixtureCase> fixtureCases() {
    const auto quadTransparent = quad(clBlack, true);
    return {
        {"ico_1bit.ico", // MONO, 1 bit, mask all opaque (Pillow)
         {{0, 0, clBlack},
          {15, 31, clBlack},
          {16, 0, clWhite},
          {31, 31, clWhite},
          {1, 2, clWhite},
          {30, 1, clBlack}}},
        // 4 bits, own palette order; (31, 31) is transparent but stored white (by hand).
        {"ico_4bit.ico", with(quad(clBlack, true), {{31, 31, clWhite, true}})},
        {"ico_8bit.ico", quad(clWhite, false)},  // Pillow, mask all opaque
        {"ico_24bit.ico", quad(clWhite, false)}, // Pillow, mask all opaque
        // 32 bits, no mask, alpha 0 over stored fuchsia; alpha 127 at (20, 5), 128 at (21, 5).
        {"ico_32bit_alpha.ico",
         with(quadTransparent, {{20, 5, clBlack, true}, {21, 5, clLime}, {19, 5, clLime}})},
        {"ico_32bit_mask.ico", quadTransparent}, // 32 bits, alpha all 0: the mask decides
        {"ico_png.ico", quadTransparent},
        {"ico_multi_size.ico", quadTransparent},  // 16 blue, 32 QUAD, 48 lime
        {"ico_multi_depth.ico", quadTransparent}, // 8-bit navy, then 32-bit QUAD, both 32 × 32
        // Only 16 × 16 (QUAD at half size, marker (1, 2)): every pixel doubled.
        {"ico_16only.ico",
         {{0, 0, clRed},
          {15, 15, clRed},
          {16, 0, clLime},
          {31, 15, clLime},
          {0, 16, clBlue},
          {16, 16, clBlack, true},
          {31, 31, clBlack, true},
          {2, 4, clYellow},
          {3, 5, clYellow},
          {1, 4, clRed},
          {4, 5, clRed},
          {2, 6, clRed}}},
        // 16 flat red and 48 (navy, lime, blue, transparent; marker (3, 3) yellow): equally
        // near, the larger is taken and shrunk; source pixel 3 lands on 2.
        {"ico_16_48.ico",
         {{0, 0, clNavy},
          {15, 15, clNavy},
          {16, 0, clLime},
          {31, 15, clLime},
          {0, 16, clBlue},
          {16, 16, clBlack, true},
          {31, 31, clBlack, true},
          {2, 2, clYellow},
          {3, 3, clNavy}}},
    };
}

void put16(QByteArray& b, int at, quint32 v) {
    b[at] = char(v);
    b[at + 1] = char(v >> 8);
}
void put32(QByteArray& b, int at, quint32 v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// A file as our writer makes it, for the bad-input cases to spoil one field at a time.
QByteArray goodIco() {
    QImage color(32, 32, QImage::Format_RGB32), mask(32, 32, QImage::Format_RGB32);
    color.fill(toQRgb(clRed));
    mask.fill(toQRgb(clBlack));
    return encodeIco(IconImage(color, mask));
}

QByteArray with16(int at, quint32 v) {
    QByteArray b = goodIco();
    put16(b, at, v);
    return b;
}
QByteArray with32(int at, quint32 v) {
    QByteArray b = goodIco();
    put32(b, at, v);
    return b;
}

// ico_png.ico: one PNG image at offset 22.
QByteArray pngIcoWith(const std::function<void(QByteArray&)>& spoil) {
    QByteArray b = fixture("ico_png.ico");
    spoil(b);
    return b;
}

// One uncompressed bitmap image in an icon file: `width` × `height` at `bits` per pixel, a
// colour table of `table` entries (colour i is tableColor(i)) of which the header says
// `colorsUsed`, every pixel's index from `indexAt`, and an opaque mask.
QByteArray dibIco(int width, int height, int bits, int table, quint32 colorsUsed,
                  const std::function<int(int x, int y)>& indexAt,
                  const std::function<Color(int)>& tableColor) {
    const int colorRow = (width * bits + 31) / 32 * 4;
    const int maskRow = (width + 31) / 32 * 4;
    const int image = 40 + 4 * table + (colorRow + maskRow) * height;
    QByteArray b(6 + 16 + image, '\0');
    put16(b, 2, 1);
    put16(b, 4, 1);
    b[6] = char(width & 0xFF);
    b[7] = char(height & 0xFF);
    put16(b, 6 + 4, 1);
    put16(b, 6 + 6, quint32(bits));
    put32(b, 6 + 8, quint32(image));
    put32(b, 6 + 12, 22);
    put32(b, 22, 40);
    put32(b, 22 + 4, quint32(width));
    put32(b, 22 + 8, quint32(2 * height));
    put16(b, 22 + 12, 1);
    put16(b, 22 + 14, quint32(bits));
    put32(b, 22 + 32, colorsUsed);
    for (int i = 0; i < table; ++i) {
        const Color c = tableColor(i);
        const int at = 62 + 4 * i;
        b[at] = char(blueOf(c));
        b[at + 1] = char(greenOf(c));
        b[at + 2] = char(redOf(c));
    }
    const int pixels = 62 + 4 * table;
    for (int y = 0; y < height; ++y) // bottom row first
        for (int x = 0; x < width; ++x) {
            const int index = indexAt(x, y);
            const int row = pixels + (height - 1 - y) * colorRow;
            if (bits == 8) {
                b[row + x] = char(index);
            } else if (bits == 1 && index) {
                b[row + x / 8] = char(b[row + x / 8] | (0x80 >> (x % 8)));
            }
        }
    return b;
}

// Two colours, every pixel white: a picture of any size.
QByteArray whiteMonoIco(int width, int height) {
    return dibIco(
        width, height, 1, 2, 2, [](int, int) { return 1; },
        [](int i) { return i ? clWhite : clBlack; });
}

QByteArray whitePngIco(int width, int height) {
    QImage white(width, height, QImage::Format_ARGB32);
    white.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    white.save(&buffer, "PNG");
    QByteArray b(22, '\0');
    put16(b, 2, 1);
    put16(b, 4, 1);
    put16(b, 6 + 4, 1);
    put16(b, 6 + 6, 32);
    put32(b, 6 + 8, quint32(png.size()));
    put32(b, 6 + 12, 22);
    return b + png;
}

} // namespace

class IcoFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(IcoFixture, GivesThePictureTheOtherToolWrote) {
    const FixtureCase& c = GetParam();
    const IconImage icon = decodeIco(fixture(c.file));
    ASSERT_EQ(icon.width(), 32);
    ASSERT_EQ(icon.height(), 32);
    for (const Expect& e : c.pixels) {
        EXPECT_EQ(icon.colorAt(e.x, e.y), e.color)
            << "(" << e.x << ", " << e.y << ") is " << icon_test::colorText(icon.colorAt(e.x, e.y));
        EXPECT_EQ(icon.transparentAt(e.x, e.y), e.transparent) << "(" << e.x << ", " << e.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, IcoFixture, testing::ValuesIn(fixtureCases()),
                         icon_test::fileParamName);

TEST(IcoReader, BadInputGivesItsMessage) {
    const QString& read = messages::streamReadError();
    const QString& invalid = messages::iconNotValid();
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"empty", QByteArray(), read},
        {"3 bytes", hex("000001"), read},
        {"5 bytes", hex("0000010001"), read},
        {"header without its directory", hex("000001000100"), read},
        {"type 0", with16(2, 0), invalid},
        {"type 2, a cursor", with16(2, 2), invalid},
        {"count 0", with16(4, 0), invalid},
        {"count 65535", with16(4, 65535), read},
        {"image data inside the directory", with16(4, 2), invalid},
        {"offset at the end", with32(18, 766), invalid},
        {"offset 4 GiB", with32(18, 0xFFFFFFFF), invalid},
        {"size past the end", with32(14, 745), invalid},
        {"size 4 GiB", with32(14, 0xFFFFFFFF), invalid},
        {"size 0", with32(14, 0), invalid},
        {"file cut short", goodIco().left(700), invalid},
        {"bitmap header size 12", with32(22, 12), invalid},
        {"bitmap header larger than the image", with32(22, 1000), invalid},
        {"width 0", with32(26, 0), invalid},
        {"width -32", with32(26, quint32(-32)), invalid},
        {"width 100000", with32(26, 100000), invalid},
        {"width 2^31 - 1", with32(26, 0x7FFFFFFF), invalid},
        {"bitmap 1,025 wide", whiteMonoIco(1025, 32), invalid},
        {"bitmap 1,025 high", whiteMonoIco(32, 1025), invalid},
        {"PNG 1,025 wide", whitePngIco(1025, 32), invalid},
        {"PNG 1,025 high", whitePngIco(32, 1025), invalid},
        {"height 0", with32(30, 0), invalid},
        {"height -64", with32(30, quint32(-64)), invalid},
        {"height 63", with32(30, 63), invalid},
        {"height 200000", with32(30, 200000), invalid},
        {"height 66: rows past the data", with32(30, 66), invalid},
        {"width 40: rows past the data", with32(26, 40), invalid},
        {"0 bits per pixel", with16(36, 0), invalid},
        {"3 bits per pixel", with16(36, 3), invalid},
        {"16 bits per pixel", with16(36, 16), invalid},
        {"64 bits per pixel", with16(36, 64), invalid},
        {"compressed bitmap", with32(38, 1), invalid},
        {"17 table colours at 4 bits", with32(54, 17), invalid},
        {"PNG with corrupt data", pngIcoWith([](QByteArray& b) {
             const qsizetype idat = b.indexOf("IDAT");
             for (qsizetype i = idat + 4; i < idat + 20; ++i)
                 b[i] = char(b[i] ^ 0x5A);
         }),
         invalid},
        {"PNG cut short", pngIcoWith([](QByteArray& b) { put32(b, 14, 60); }), invalid},
        {"PNG header only", pngIcoWith([](QByteArray& b) { put32(b, 14, 20); }), invalid},
        {"PNG width 0", pngIcoWith([](QByteArray& b) { put32(b, 22 + 16, 0); }), invalid},
        {"PNG width 2^31", pngIcoWith([](QByteArray& b) { b[22 + 16] = char(0x80); }), invalid},
        {"PNG height 100000", pngIcoWith([](QByteArray& b) {
             b[22 + 21] = char(0x01);
             b[22 + 22] = char(0x86);
             b[22 + 23] = char(0xA0);
         }),
         invalid},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(throwsEditorError([&] { decodeIco(c.bytes); }, c.message)) << c.name;
}

// Nothing a file can hold makes the reader crash or read out of bounds: random data, random
// image data behind a sound directory, and every fixture with a few bytes changed all either
// decode to 32 × 32 or give one of the reader's messages. (Run under AddressSanitizer to let
// out-of-bounds reads fail loudly.)
TEST(IcoReader, RandomAndDamagedDataNeverCrash) {
    std::mt19937 rng(20240611);
    auto randomBytes = [&](int n) {
        QByteArray b(n, '\0');
        for (char& ch : b)
            ch = char(rng());
        return b;
    };
    std::vector<QByteArray> inputs;
    for (int i = 0; i < 300; ++i)
        inputs.push_back(randomBytes(int(rng() % 400)));
    for (int i = 0; i < 300; ++i) {
        QByteArray image = randomBytes(int(rng() % 600));
        if (i % 2 == 0 && image.size() >= 16) { // a plausible bitmap header, random values
            put32(image, 0, 40);
            put32(image, 4, 1 + rng() % 40);
            put32(image, 8, 2 * (1 + rng() % 40));
            const int depths[] = {1, 4, 8, 24, 32};
            put16(image, 14, depths[rng() % 5]);
        }
        QByteArray file = hex("000001000100 20200000 00000000") + QByteArray(8, '\0') + image;
        put32(file, 14, quint32(image.size()));
        put32(file, 18, 22);
        inputs.push_back(file);
    }
    const char* files[] = {"ico_1bit.ico",      "ico_4bit.ico",        "ico_8bit.ico",
                           "ico_24bit.ico",     "ico_32bit_alpha.ico", "ico_png.ico",
                           "ico_multi_size.ico"};
    for (const char* name : files) {
        const QByteArray original = fixture(name);
        for (int i = 0; i < 100; ++i) {
            QByteArray b = original;
            for (int k = 0; k < 1 + int(rng() % 4); ++k)
                b[rng() % b.size()] = char(rng());
            inputs.push_back(b);
        }
    }
    for (const QByteArray& input : inputs) {
        try {
            const IconImage icon = decodeIco(input);
            EXPECT_EQ(icon.color().size(), QSize(32, 32));
            EXPECT_EQ(icon.mask().size(), QSize(32, 32));
        } catch (const EditorError& e) {
            EXPECT_TRUE(e.message() == messages::iconNotValid() ||
                        e.message() == messages::streamReadError())
                << e.message().toStdString();
        }
    }
}

TEST(IcoReader, WhatOurWriterSavesComesBackExactly) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        QImage color(32, 32, QImage::Format_RGB32), mask(32, 32, QImage::Format_RGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool transparent = rng() % 4 == 0;
                color.setPixel(x, y, toQRgb(transparent ? clBlack : kPalette[rng() % 16]));
                mask.setPixel(x, y, toQRgb(transparent ? clWhite : clBlack));
            }
        const IconImage back = decodeIco(encodeIco(IconImage(color, mask)));
        ASSERT_EQ(back.color().size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                ASSERT_EQ(back.colorAt(x, y), fromQRgb(color.pixel(x, y))) << x << "," << y;
                ASSERT_EQ(back.transparentAt(x, y), mask.pixel(x, y) == toQRgb(clWhite))
                    << x << "," << y;
            }
    }
}

// 1,024 pixels is the largest side read: such an image is shrunk to the icon like any other.
TEST(IcoReader, ImagesUpToTheLargestSideAreRead) {
    for (const auto& [name, bytes] : {std::pair{"bitmap", whiteMonoIco(1024, 1024)},
                                      std::pair{"PNG", whitePngIco(1024, 1024)}}) {
        const IconImage read = decodeIco(bytes);
        ASSERT_EQ(read.color().size(), QSize(32, 32)) << name;
        EXPECT_EQ(read.colorAt(0, 0), clWhite) << name;
        EXPECT_EQ(read.colorAt(31, 31), clWhite) << name;
        EXPECT_FALSE(read.transparentAt(31, 31)) << name;
    }
}

// An 8-bit image whose header counts no colours in use has the full table of 256, as most
// files that hold such images are written; every pixel takes its own entry's colour.
TEST(IcoReader, EightBitsWithNoColourCountUseAll256Entries) {
    const auto tableColor = [](int i) { return rgb(i, 255 - i, (i * 7) & 0xFF); };
    const auto indexAt = [](int x, int y) { return (y * 32 + x) * 5 % 256; };
    const IconImage read = decodeIco(dibIco(32, 32, 8, 256, 0, indexAt, tableColor));
    ASSERT_EQ(read.color().size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(read.colorAt(x, y), tableColor(indexAt(x, y))) << x << "," << y;
            ASSERT_FALSE(read.transparentAt(x, y)) << x << "," << y;
        }
}

TEST(IcoReader, OffPaletteColoursComeBackAsTheStoredTableColour) {
    QImage color(32, 32, QImage::Format_RGB32), mask(32, 32, QImage::Format_RGB32);
    color.fill(toQRgb(rgb(160, 160, 160))); // halfway gray / silver: stored as silver
    mask.fill(toQRgb(clBlack));
    color.setPixel(5, 6, toQRgb(rgb(250, 10, 10)));
    const IconImage back = decodeIco(encodeIco(IconImage(color, mask)));
    EXPECT_EQ(back.colorAt(0, 0), clSilver);
    EXPECT_EQ(back.colorAt(5, 6), clRed);
}

TEST(IcoReader, ChoiceOfImage) {
    struct Case {
        const char* name;
        std::vector<IcoImageInfo> images;
        std::size_t chosen;
    };
    const Case cases[] = {
        {"the 32 × 32 among others", {{16, 16, 32}, {32, 32, 4}, {48, 48, 32}}, 1},
        {"16 colours before more at 32 × 32",
         {{32, 32, 4}, {32, 32, 8}, {32, 32, 32}, {32, 32, 24}},
         0},
        {"most colours at 32 × 32", {{32, 32, 1}, {32, 32, 8}, {32, 32, 32}, {32, 32, 24}}, 0},
        {"most colours without 16 or 2", {{32, 32, 8}, {32, 32, 32}, {32, 32, 24}}, 1},
        {"first of equals", {{32, 32, 8}, {32, 32, 8}}, 0},
        {"nearest size", {{64, 64, 32}, {24, 24, 4}}, 1},
        {"equally near: the larger", {{16, 16, 32}, {48, 48, 4}}, 1},
        {"equally near, larger first", {{48, 48, 4}, {16, 16, 32}}, 0},
        {"same other size: most colours", {{48, 48, 4}, {48, 48, 32}}, 1},
        {"256 is far", {{256, 256, 32}, {16, 16, 1}}, 1},
        {"only one", {{1, 1, 1}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseIcoImage(c.images), c.chosen) << c.name;
}
