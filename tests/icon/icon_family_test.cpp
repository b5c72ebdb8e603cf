#include "formats/ico_png.h"
#include "formats/ico_reader.h"
#include "formats/ico_writer.h"
#include "icon/family_writer.h"
#include "icon/icon_family.h"
#include "test_support.h"

#include <QBuffer>
#include <QImage>
#include <random>
#include <vector>

using namespace surface;
using namespace formats;
using namespace icon;
using icon_test::fixture;
using icon_test::throwsEditorError;

namespace {

// One image of a hand-made icon file: the directory's width and height bytes, its colour count,
// planes and bit count, and its data; `offset`/`size` replace the computed ones when set.
struct Image {
    int width, height;
    int colors, planes, bits;
    QByteArray data;
    qint64 offset = -1;
    qint64 size = -1;
};

void put16(QByteArray& b, quint32 v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& b, quint32 v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// An icon file laid out as the format has it, written here rather than by the code under test.
QByteArray icoOf(const std::vector<Image>& images, int type = 1) {
    QByteArray out;
    put16(out, 0);
    put16(out, quint32(type));
    put16(out, quint32(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (const Image& i : images) {
        out.append(char(i.width & 0xFF));
        out.append(char(i.height & 0xFF));
        out.append(char(i.colors));
        out.append(char(0));
        put16(out, quint32(i.planes));
        put16(out, quint32(i.bits));
        put32(out, quint32(i.size >= 0 ? i.size : i.data.size()));
        put32(out, quint32(i.offset >= 0 ? i.offset : offset));
        offset += quint32(i.data.size());
    }
    for (const Image& i : images)
        out.append(i.data);
    return out;
}

// A picture of one colour with its left column transparent, as the editor holds icons.
IconImage flatIcon(int w, int h, Color color) {
    QImage c(w, h, QImage::Format_RGB32), m(w, h, QImage::Format_RGB32);
    c.fill(toQRgb(color));
    m.fill(toQRgb(clBlack));
    for (int y = 0; y < h; ++y) {
        c.setPixel(0, y, toQRgb(clBlack));
        m.setPixel(0, y, toQRgb(clWhite));
    }
    return IconImage(c, m);
}

// A 4-bit bitmap image of one colour: the data our writer stores after the directory.
Image dib4(int side, Color color) {
    return {side, side, 16, 1, 4, encodeIcoImage(flatIcon(side, side, color))};
}

// A PNG image with alpha: every pixel of `color`, its top row half see-through.
Image png(int side, QRgb color) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    for (int x = 0; x < side; ++x)
        image.setPixel(x, 0, qRgba(qRed(color), qGreen(color), qBlue(color), 100));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return {side, side, 0, 1, 32, data};
}

// The data of image `index` of an icon file, found through its directory.
QByteArray imageData(const QByteArray& file, int index) {
    auto u32 = [&](int at) {
        return quint32(quint8(file[at])) | quint32(quint8(file[at + 1])) << 8 |
               quint32(quint8(file[at + 2])) << 16 | quint32(quint8(file[at + 3])) << 24;
    };
    const int entry = 6 + 16 * index;
    return file.mid(u32(entry + 12), u32(entry + 8));
}

int countOf(const QByteArray& file) {
    return quint8(file[4]) | quint8(file[5]) << 8;
}

std::pair<int, int> sizeOf(const QByteArray& file, int index) {
    const int entry = 6 + 16 * index;
    auto side = [](quint8 b) { return b == 0 ? 256 : int(b); };
    return {side(quint8(file[entry])), side(quint8(file[entry + 1]))};
}

} // namespace

TEST(IconFamily, KeepsEveryImageAsItWasRead) {
    const std::vector<Image> images = {dib4(48, clLime), png(256, qRgb(1, 2, 3)), dib4(16, clRed),
                                       dib4(32, clBlue)};
    const QByteArray file = icoOf(images);
    const IconFamily family = readIcoFamily(file);
    ASSERT_EQ(family.members.size(), 4u);
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(family.members[i].data, images[i].data) << i;
        EXPECT_EQ(family.members[i].width, images[i].width) << i;
        EXPECT_EQ(family.members[i].png, i == 1) << i;
    }
    EXPECT_EQ(family.members[1].depth, 32);
    EXPECT_EQ(family.members[0].depth, 4);
    EXPECT_EQ(family.gridMember, 3u);
    EXPECT_EQ(family.grid.colorAt(5, 5), clBlue);
    EXPECT_TRUE(family.leftOut.empty());
    EXPECT_FALSE(family.isGridAlone());
}

// The artist's 16-colour 32 × 32 is what the grid shows, wherever it stands among deeper ones.
TEST(IconFamily, GridShowsTheImageDrawnForSixteenColours) {
    struct Case {
        const char* name;
        std::vector<IcoImageInfo> images;
        std::size_t chosen;
    };
    const Case cases[] = {
        {"4 bits after 32", {{32, 32, 32}, {32, 32, 4}}, 1},
        {"4 bits before 8", {{32, 32, 4}, {32, 32, 8}}, 0},
        {"1 bit before 32", {{32, 32, 32}, {32, 32, 1}, {32, 32, 8}}, 1},
        {"4 bits before 1 bit", {{32, 32, 1}, {32, 32, 4}}, 1},
        {"first of two 4-bit", {{32, 32, 4}, {32, 32, 4}}, 0},
        {"no 16 colours: the deepest", {{32, 32, 8}, {32, 32, 32}, {32, 32, 24}}, 1},
        {"4 bits at another size counts for nothing", {{48, 48, 4}, {32, 32, 32}}, 1},
        {"4 bits at 16 does not beat a 48", {{16, 16, 4}, {48, 48, 32}}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseIcoImage(c.images), c.chosen) << c.name;

    // The same through a file: the 32-bit image first, the 4-bit second.
    const IconFamily family = readIcoFamily(icoOf({png(32, qRgb(200, 100, 50)), dib4(32, clTeal)}));
    EXPECT_EQ(family.gridMember, 1u);
    EXPECT_EQ(family.grid.colorAt(10, 10), clTeal);
}

// Each image that can be read is kept; the others are named once, by their place in the file.
TEST(IconFamily, BadImagesAreLeftOutAndNamed) {
    const Image good32 = dib4(32, clBlue);
    const Image good16 = dib4(16, clRed);
    Image pastEnd = dib4(48, clLime);
    pastEnd.size = 1 << 20;
    Image atZero = dib4(24, clLime);
    atZero.offset = 0;
    Image noData = good16;
    noData.size = 0;
    Image garbage{64, 64, 0, 1, 32, QByteArray(200, '\x07')};
    Image brokenPng = png(48, qRgb(9, 9, 9));
    brokenPng.data[brokenPng.data.indexOf("IDAT") + 6] ^= 0x55;
    brokenPng.data[brokenPng.data.indexOf("IDAT") + 9] ^= 0x55;

    struct Case {
        const char* name;
        std::vector<Image> images;
        std::vector<int> kept; // widths of the members, in order
        std::vector<int> leftOut;
    };
    const Case cases[] = {
        {"past the end", {good16, pastEnd, good32}, {16, 32}, {2}},
        {"inside the directory", {atZero, good32}, {32}, {1}},
        {"no data", {good32, noData}, {32}, {2}},
        {"not an image", {garbage, good16}, {16}, {1}},
        {"several bad", {garbage, good32, pastEnd, good16, atZero}, {32, 16}, {1, 3, 5}},
        // A PNG whose data fails only when decoded: the grid's is dropped and another taken.
        {"grid image fails to decode", {good16, brokenPng}, {16}, {2}},
    };
    for (const Case& c : cases) {
        const IconFamily family = readIcoFamily(icoOf(c.images));
        std::vector<int> kept, leftOut;
        for (const IconMember& m : family.members)
            kept.push_back(m.width);
        for (const LeftOutImage& l : family.leftOut)
            leftOut.push_back(l.number);
        EXPECT_EQ(kept, c.kept) << c.name;
        EXPECT_EQ(leftOut, c.leftOut) << c.name;
        EXPECT_FALSE(family.grid.isNull()) << c.name;
    }

    const IconFamily named = readIcoFamily(icoOf({good16, pastEnd, good32}));
    EXPECT_EQ(named.leftOutMessage(), messages::imagesLeftOut({messages::imageOfIcon(2, 48, 48)}));
    EXPECT_TRUE(readIcoFamily(icoOf({good32})).leftOutMessage().isEmpty());

    // Nothing readable: the file is refused as before.
    EXPECT_TRUE(throwsEditorError(
        [&] {
            readIcoFamily(icoOf({pastEnd, garbage}));
        },
        messages::iconNotValid()));
}

TEST(IconFamily, OddButReadableFilesKeepEveryImage) {
    // 200 images; duplicates; every size from 1 to 256 at every depth.
    std::vector<Image> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(dib4(1 + i % 40, kPalette[std::size_t(i % 16)]));
    const IconFamily family = readIcoFamily(icoOf(many));
    ASSERT_EQ(family.members.size(), 200u);
    EXPECT_EQ(family.gridMember, 31u); // the first 32 × 32
    EXPECT_EQ(family.grid.colorAt(3, 3), kPalette[31 % 16]);

    // Width and height 0 in the directory mean 256; the image's own header is what counts,
    // also where the directory says otherwise.
    Image liar = png(64, qRgb(0, 0, 255));
    liar.width = 16;
    liar.height = 16;
    const IconFamily odd = readIcoFamily(icoOf({png(256, qRgb(0, 255, 0)), liar}));
    ASSERT_EQ(odd.members.size(), 2u);
    EXPECT_EQ(odd.members[0].width, 256);
    EXPECT_EQ(odd.members[1].width, 64);
    EXPECT_FALSE(odd.gridMember); // no 32 × 32: the grid is made from the nearest, the 64
    EXPECT_EQ(odd.grid.colorAt(10, 10), clBlue);

    // Overlapping images that both decode are both kept.
    const Image shared = dib4(32, clGreen);
    Image again = shared;
    again.offset = 6 + 16 * 2;
    const IconFamily overlap =
        readIcoFamily(icoOf({shared, again}).left(6 + 32 + shared.data.size()));
    EXPECT_EQ(overlap.members.size(), 2u);
}

TEST(IconFamilyWriter, TheGridAloneIsSavedAsASingleIcon) {
    const IconImage grid = flatIcon(32, 32, clRed);
    EXPECT_EQ(encodeFamily(familyOfGrid(grid), grid, false), encodeIco(grid));
    // A file of one 32 × 32 image, even a deeper one: re-encoded as it always was.
    const IconFamily one = readIcoFamily(icoOf({png(32, qRgb(255, 0, 0))}));
    EXPECT_TRUE(one.isGridAlone());
    EXPECT_EQ(encodeFamily(one, grid, false).size(), 766);
    EXPECT_EQ(encodeFamily(one, grid, true), encodeIco(grid));
}

TEST(IconFamilyWriter, UnchangedImagesAreSavedAsTheyWereSmallestFirst) {
    const std::vector<Image> images = {png(256, qRgb(1, 2, 3)), dib4(48, clLime), dib4(32, clBlue),
                                       png(32, qRgb(0, 0, 250)), dib4(16, clRed)};
    const IconFamily family = readIcoFamily(icoOf(images));
    const QByteArray saved = encodeFamily(family, family.grid, false);
    ASSERT_EQ(countOf(saved), 5);
    const std::vector<int> order = {4, 2, 3, 1, 0}; // 16, the two 32s in file order, 48, 256
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(imageData(saved, i), images[std::size_t(order[std::size_t(i)])].data) << i;
        EXPECT_EQ(sizeOf(saved, i).first, images[std::size_t(order[std::size_t(i)])].width);
    }
    // Read back, it is the same family.
    const IconFamily again = readIcoFamily(saved);
    EXPECT_EQ(again.members.size(), 5u);
    EXPECT_EQ(again.grid.color(), family.grid.color());
}

TEST(IconFamilyWriter, AChangedGridTakesItsImagesPlaceAndDropsOtherDepths) {
    const std::vector<Image> images = {png(32, qRgb(0, 0, 250)), dib4(16, clRed), dib4(32, clBlue),
                                       dib4(48, clLime)};
    const IconFamily family = readIcoFamily(icoOf(images));
    ASSERT_EQ(family.gridMember, 2u);
    const IconImage drawn = flatIcon(32, 32, clYellow);
    const QByteArray saved = encodeFamily(family, drawn, true);
    ASSERT_EQ(countOf(saved), 3);
    EXPECT_EQ(imageData(saved, 0), images[1].data);
    EXPECT_EQ(imageData(saved, 1), encodeIcoImage(drawn));
    EXPECT_EQ(imageData(saved, 2), images[3].data);
    // The grid's entry is the one a single icon has: 4 in the colour byte, planes and bits 0.
    EXPECT_EQ(saved.mid(6 + 16 + 2, 6), QByteArray::fromHex("040000000000"));

    // Without a 32 × 32 of its own, the family gains the grid's among its sizes.
    const IconFamily without = readIcoFamily(icoOf({dib4(48, clLime), dib4(16, clRed)}));
    const QByteArray gained = encodeFamily(without, without.grid, false);
    ASSERT_EQ(countOf(gained), 3);
    EXPECT_EQ(sizeOf(gained, 1), std::pair(32, 32));
    EXPECT_EQ(imageData(gained, 1), encodeIcoImage(without.grid));
}

// A cursor's images are kept; its hot spot gives way to planes and depth in the icon file.
TEST(IconFamilyWriter, CursorImagesBecomeIconImages) {
    Image a = png(16, qRgb(250, 0, 0)), b = dib4(32, clBlue);
    a.planes = 3; // hot spot x
    a.bits = 7;   // hot spot y
    b.planes = 9;
    b.bits = 9;
    const IconFamily family = readIcoFamily(icoOf({a, b}, 2), IcoFileType::Cursor);
    const QByteArray saved = encodeFamily(family, family.grid, false);
    EXPECT_EQ(saved.mid(6 + 4, 4), QByteArray::fromHex("01002000"));
    EXPECT_EQ(saved.mid(6 + 16 + 4, 4), QByteArray::fromHex("01000400"));
    EXPECT_EQ(imageData(saved, 0), a.data);
    EXPECT_EQ(imageData(saved, 1), b.data);
}

// 32-bit images with alpha come back unchanged, bitmap and PNG alike.
TEST(IconFamilyWriter, AlphaImagesSurviveARoundTrip) {
    const QByteArray original = fixture("ico_32bit_alpha.ico");
    const QByteArray withPng = icoOf(
        {dib4(16, clRed), {32, 32, 0, 1, 32, imageData(original, 0)}, png(48, qRgb(9, 200, 9))});
    const IconFamily family = readIcoFamily(withPng);
    const QByteArray saved = encodeFamily(family, family.grid, false);
    EXPECT_EQ(saved, withPng);
}

// The PNG images the editor stores read back exactly through Qt's own PNG reader: rows that
// repeat and rows that do not, see-through pixels and odd sizes.
TEST(IconFamilyWriter, PngImagesReadBackExactly) {
    for (const QSize size : {QSize(1, 1), QSize(37, 23), QSize(256, 256)}) {
        QImage c(size, QImage::Format_RGB32), m(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int source = y % 3 == 1 ? y - 1 : y; // every third row a copy
                std::mt19937 at(std::uint32_t(source * 1000 + x));
                const bool clear = at() % 5 == 0;
                c.setPixel(x, y, clear ? 0xFF000000u : (at() | 0xFF000000u));
                m.setPixel(x, y, toQRgb(clear ? clWhite : clBlack));
            }
        const IconImage icon(c, m);
        const IconImage back = decodeIcoPng(encodeIcoPng(icon));
        ASSERT_EQ(back.color().size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                ASSERT_EQ(back.transparentAt(x, y), icon.transparentAt(x, y)) << x << "," << y;
                if (!icon.transparentAt(x, y)) {
                    ASSERT_EQ(back.colorAt(x, y), icon.colorAt(x, y)) << x << "," << y;
                }
            }
    }
}
