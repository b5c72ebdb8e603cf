#include "formats/bmp_reader.h"
#include "test_support.h"

#include <QBuffer>
#include <QColor>
#include <cctype>
#include <random>
#include <vector>

using namespace surface;
using namespace formats;
using icon_test::fixture;
using icon_test::throwsEditorError;

namespace {

struct Expect {
    int x, y;
    Color color;
};

// The fixtures' QUAD picture with a white lower right quadrant (see make_fixtures.py).
const std::vector<Expect> kQuad = {
    {0, 0, clRed},    {15, 15, clRed},          {16, 0, clLime},   {31, 15, clLime},
    {0, 16, clBlue},  {15, 31, clBlue},         {16, 16, clWhite}, {31, 31, clWhite},
    {1, 2, clYellow}, {30, 1, rgb(10, 20, 30)},
};

struct FixtureCase {
    const char* file;
    QSize size;
    std::vector<Expect> pixels;
};

// Failures name the fixture rather than dumping its bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

std::vector<FixtureCase> fixtureCases() {
    return {
        {"bmp_1bit.bmp", // MONO (Pillow)
         {32, 32},
         {{0, 0, clBlack},
          {15, 31, clBlack},
          {16, 0, clWhite},
          {31, 31, clWhite},
          {1, 2, clWhite},
          {30, 1, clBlack}}},
        {"bmp_4bit.bmp", {32, 32}, kQuad},  // ImageMagick
        {"bmp_8bit.bmp", {32, 32}, kQuad},  // Pillow
        {"bmp_24bit.bmp", {32, 32}, kQuad}, // Pillow
        // Pillow, 32 bits with alpha 0 in the lower right and at (0, 0): alpha is ignored.
        {"bmp_32bit.bmp", {32, 32}, kQuad},
        {"bmp_rle8.bmp", {32, 32}, kQuad},    // ImageMagick
        {"bmp_rle4.bmp", {32, 32}, kQuad},    // by hand, with an absolute run
        {"bmp_topdown.bmp", {32, 32}, kQuad}, // by hand, negative height
        // 40 × 36 (Pillow): QUAD at the top left, blue beyond; only 32 × 32 come back.
        {"bmp_large.bmp", {32, 32}, kQuad},
        // 20 × 10 (Pillow): lime, (0, 0) red, (19, 9) yellow; nothing is added.
        {"bmp_small.bmp", {20, 10}, {{0, 0, clRed}, {19, 9, clYellow}, {10, 5, clLime}}},
    };
}

void put32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}

QByteArray bmpWith(std::initializer_list<std::pair<int, quint32>> fields) {
    QByteArray b = fixture("bmp_24bit.bmp");
    for (auto [at, v] : fields)
        put32(b, at, v);
    return b;
}

} // namespace

class BmpFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(BmpFixture, GivesTheTopLeftPixelsTheOtherToolWrote) {
    const FixtureCase& c = GetParam();
    const QImage image = decodeBmp(fixture(c.file));
    ASSERT_EQ(image.size(), c.size);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    for (const Expect& e : c.pixels)
        EXPECT_EQ(fromQRgb(image.pixel(e.x, e.y)), e.color)
            << "(" << e.x << ", " << e.y << ") is "
            << icon_test::colorText(fromQRgb(image.pixel(e.x, e.y)));
}

INSTANTIATE_TEST_SUITE_P(Files, BmpFixture, testing::ValuesIn(fixtureCases()),
                         icon_test::fileParamName);

TEST(BmpReader, BadInputGivesItsMessage) {
    const QString& read = messages::streamReadError();
    const QString& invalid = messages::bitmapNotValid();
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"empty", QByteArray(), read},
        {"17 bytes", fixture("bmp_24bit.bmp").left(17), read},
        {"info header cut short", fixture("bmp_24bit.bmp").left(40), read},
        {"not BM", "BX" + fixture("bmp_24bit.bmp").mid(2), invalid},
        {"an icon file", fixture("ico_24bit.ico"), invalid},
        {"header size 7", bmpWith({{14, 7}}), invalid},
        {"header size 4 GiB", bmpWith({{14, 0xFFFFFFFF}}), invalid},
        {"width 0", bmpWith({{18, 0}}), invalid},
        {"width -5", bmpWith({{18, quint32(-5)}}), invalid},
        {"height 0", bmpWith({{22, 0}}), invalid},
        {"width 100000", bmpWith({{18, 100000}}), invalid},
        {"height -100000", bmpWith({{22, quint32(-100000)}}), invalid},
        {"width -2^31", bmpWith({{18, 0x80000000}}), invalid},
        {"16384 × 16384: too many pixels", bmpWith({{18, 16384}, {22, 16384}}), invalid},
        {"10000 × 10000: too many pixels", bmpWith({{18, 10000}, {22, quint32(-10000)}}), invalid},
        {"pixel data missing", fixture("bmp_24bit.bmp").left(54), invalid},
        {"2 bits per pixel", bmpWith({{28, 2}}), invalid},
        // Found by fuzzing: millions of pixels claimed in 55 bytes kept the decoder busy for
        // seconds filling a picture of nothing.
        {"8212 × 2560 in 55 bytes", fixture("regressions/bmp_huge_claim_few_bytes.bmp"), invalid},
        {"8212 × 2560 in 55 bytes, again", fixture("regressions/bmp_slow_unit.bmp"), invalid},
        {"last row cut short", fixture("bmp_24bit.bmp").chopped(1), invalid},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(throwsEditorError([&] { decodeBmp(c.bytes); }, c.message)) << c.name;
}

TEST(BmpReader, TheLastRowMayLackItsPadding) {
    // 24-bit rows of a 1-pixel-wide bitmap are 3 bytes padded to 4: one byte may be missing.
    QImage one(1, 2, QImage::Format_RGB32);
    one.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(one.save(&buffer, "bmp"));
    const QImage decoded = decodeBmp(bytes.chopped(1));
    EXPECT_EQ(decoded.size(), QSize(1, 2));
    EXPECT_EQ(decoded.pixel(0, 1), QColor(Qt::red).rgb());
}

// Random data and damaged fixtures either decode to at most 32 × 32 or give a message; nothing
// crashes. (Run under AddressSanitizer to let out-of-bounds reads fail loudly.)
TEST(BmpReader, RandomAndDamagedDataNeverCrash) {
    std::mt19937 rng(424242);
    std::vector<QByteArray> inputs;
    for (int i = 0; i < 300; ++i) {
        QByteArray b(int(rng() % 300), '\0');
        for (char& ch : b)
            ch = char(rng());
        if (i % 2 == 0 && b.size() >= 2)
            b[0] = 'B', b[1] = 'M';
        inputs.push_back(b);
    }
    const char* files[] = {"bmp_1bit.bmp", "bmp_4bit.bmp", "bmp_8bit.bmp",
                           "bmp_rle8.bmp", "bmp_rle4.bmp", "bmp_topdown.bmp"};
    for (const char* name : files) {
        const QByteArray original = fixture(name);
        for (int i = 0; i < 100; ++i) {
            QByteArray b = original;
            for (int k = 0; k < 1 + int(rng() % 4); ++k)
                b[2 + rng() % (b.size() - 2)] = char(rng());
            inputs.push_back(b);
        }
    }
    for (const QByteArray& input : inputs) {
        try {
            const QImage image = decodeBmp(input);
            EXPECT_LE(image.width(), 32);
            EXPECT_LE(image.height(), 32);
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
        } catch (const EditorError& e) {
            EXPECT_TRUE(e.message() == messages::bitmapNotValid() ||
                        e.message() == messages::streamReadError())
                << e.message().toStdString();
        }
    }
}
