/*
 * Decodes the bitmap form of an icon image into pixels. The public functions all start with
 * layoutOf, which checks the header against the data and computes where table, colour rows and
 * mask lie; the later steps rely on those offsets. storedPixels then gives the colours with their
 * raw alpha bytes, and the two decoders choose the transparency from them: alpha where a 32-bit
 * image has any, the mask otherwise. No state is kept between calls, so each call checks the
 * layout again.
 */
#include "formats/ico_dib.h"

#include "formats/alpha_icon.h"
#include "formats/byte_reader.h"
#include "surface/editor_error.h"

#include <QImage>
#include <array>

namespace formats {

using namespace surface;

namespace {

constexpr std::int64_t kInfoHeaderSize = 40;

// Where the parts of a checked image lie.
struct DibLayout {
    IcoImageInfo info;
    std::int64_t tableOffset = 0;
    int tableEntries = 0;
    std::int64_t pixelsOffset = 0;
    std::int64_t colorStride = 0;
    std::int64_t maskOffset = 0;
    std::int64_t maskStride = 0;
    bool hasMask = false;
};

// Rounds the row's bits up to whole 32-bit words: 17 pixels at 1 bit take 4 bytes, 33 take 8, and
// 3 pixels at 24 bits (72 bits) take 12.
std::int64_t strideOf(int width, int bitsPerPixel) {
    return 4 * ((std::int64_t(width) * bitsPerPixel + 31) / 32);
}

bool isSupportedDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// For a 32 x 32 image of 4 bits with a 40-byte header and a colour count of 0, the table has 16
// entries at 40, the colour rows start at 104 and take 32 * 16 = 512 bytes, and the mask starts at
// 616 and takes 32 * 4 = 128, so the data must reach 744.
DibLayout layoutOf(QByteArrayView image) {
    const ByteReader in(image, messages::iconNotValid());
    const std::int64_t headerSize = in.u32le(0);
    const std::int32_t width = in.i32le(4);
    const std::int32_t doubledHeight = in.i32le(8);
    const int bits = in.u16le(14);
    const std::uint32_t compression = in.u32le(16);
    const std::uint32_t colorsUsed = in.u32le(32);

    // Later header versions only add fields after these; a top-down (negative) height has no
    // place in an icon, whose mask follows the colour rows.
    if (headerSize < kInfoHeaderSize || !in.has(0, headerSize) || width < 1 ||
        width > kMaxIcoImageSide || doubledHeight < 2 || doubledHeight % 2 != 0 ||
        doubledHeight / 2 > kMaxIcoImageSide || !isSupportedDepth(bits) || compression != 0)
        throw EditorError(messages::iconNotValid());

    DibLayout l;
    l.info = {width, doubledHeight / 2, bits};
    const std::uint32_t fullTable = bits <= 8 ? 1u << bits : 0;
    // Above 8 bits a table is optional (a hint for palette displays) and is skipped.
    const std::uint32_t maxTable = bits <= 8 ? fullTable : 256;
    // Tested while still unsigned, so that a huge count cannot turn negative in the conversion to
    // int below.
    if (colorsUsed > maxTable)
        throw EditorError(messages::iconNotValid());
    l.tableOffset = headerSize;
    l.tableEntries = int(bits <= 8 && colorsUsed == 0 ? fullTable : colorsUsed);
    l.pixelsOffset = l.tableOffset + 4 * std::int64_t(l.tableEntries);
    l.colorStride = strideOf(width, bits);
    l.maskOffset = l.pixelsOffset + l.colorStride * l.info.height;
    l.maskStride = strideOf(width, 1);
    l.hasMask = in.has(l.maskOffset, l.maskStride * l.info.height);
    // A missing mask is accepted only at 32 bits and only when the data ends exactly where the
    // mask would begin; a mask cut short is refused, as is any cut in the colour rows.
    if (!in.has(l.pixelsOffset, l.colorStride * l.info.height) ||
        (!l.hasMask && (bits != 32 || l.maskOffset != in.size())))
        throw EditorError(messages::iconNotValid());
    return l;
}

// The array has 256 entries whatever the depth, so pixelOf can index it with any stored value: in
// an 8-bit image with 10 colours, pixel value 200 gives black.
std::array<QRgb, 256> readTable(const ByteReader& in, const DibLayout& l) {
    std::array<QRgb, 256> table{}; // entries past the table's end read as black
    table.fill(qRgb(0, 0, 0));
    for (int i = 0; i < l.tableEntries && i < 256; ++i) {
        const std::int64_t at = l.tableOffset + 4 * std::int64_t(i);
        table[i] = qRgb(in.u8(at + 2), in.u8(at + 1), in.u8(at));
    }
    return table;
}

// The colour of pixel x of a row, with the alpha byte of a 32-bit pixel kept in the result.
QRgb pixelOf(const ByteReader& in, std::int64_t row, int x, int bits,
             const std::array<QRgb, 256>& table) {
    switch (bits) {
    case 1:
        // The leftmost pixel is the top bit: x = 10 reads byte 1 shifted right by 5.
        return table[(in.u8(row + x / 8) >> (7 - x % 8)) & 1];
    case 4:
        return table[(in.u8(row + x / 2) >> (x % 2 == 0 ? 4 : 0)) & 0xF];
    case 8:
        return table[in.u8(row + x)];
    case 24: {
        const std::int64_t at = row + 3 * std::int64_t(x);
        return qRgb(in.u8(at + 2), in.u8(at + 1), in.u8(at));
    }
    default: {
        const std::int64_t at = row + 4 * std::int64_t(x);
        return qRgba(in.u8(at + 2), in.u8(at + 1), in.u8(at), in.u8(at + 3));
    }
    }
}

bool anyAlpha(const QImage& pixels) {
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(pixels.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

IcoImageInfo probeIcoDib(QByteArrayView image) {
    return layoutOf(image).info;
}

std::vector<QRgb> icoDibTable(QByteArrayView image) {
    const DibLayout l = layoutOf(image);
    if (l.info.depth > 8)
        return {};
    const std::array<QRgb, 256> table = readTable(ByteReader(image, messages::iconNotValid()), l);
    return {table.begin(), table.begin() + l.tableEntries};
}

namespace {

// The colour rows as stored, top row first, alpha bytes kept.
QImage storedPixels(const ByteReader& in, const DibLayout& l) {
    const int w = l.info.width, h = l.info.height;
    const std::array<QRgb, 256> table = readTable(in, l);
    QImage pixels(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const std::int64_t row = l.pixelsOffset + (h - 1 - y) * l.colorStride; // bottom-up
        auto* out = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[x] = pixelOf(in, row, x, l.info.depth, table);
    }
    return pixels;
}

} // namespace

QImage decodeIcoDibPixels(QByteArrayView image) {
    const DibLayout l = layoutOf(image);
    const ByteReader in(image, messages::iconNotValid());
    QImage pixels = storedPixels(in, l);
    if (l.info.depth == 32 && anyAlpha(pixels))
        return pixels;
    const int w = l.info.width, h = l.info.height;
    for (int y = 0; y < h; ++y) {
        const std::int64_t maskRow = l.maskOffset + (h - 1 - y) * l.maskStride;
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // hasMask is tested first, so a 32-bit image without a mask never reads past its
            // colour rows.
            const bool transparent = l.hasMask && ((in.u8(maskRow + x / 8) >> (7 - x % 8)) & 1);
            // A 32-bit image gets here only with alpha bytes all 0, so without the forced alpha
            // its visible pixels would vanish.
            row[x] = transparent ? 0 : (row[x] | 0xFF000000u);
        }
    }
    return pixels;
}

IconImage decodeIcoDib(QByteArrayView image) {
    const DibLayout l = layoutOf(image);
    const ByteReader in(image, messages::iconNotValid());
    const int w = l.info.width, h = l.info.height;
    const QImage pixels = storedPixels(in, l);
    if (l.info.depth == 32 && anyAlpha(pixels))
        return iconFromAlpha(pixels);

    QImage color(w, h, QImage::Format_RGB32);
    QImage mask(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const std::int64_t maskRow = l.maskOffset + (h - 1 - y) * l.maskStride;
        const auto* stored = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        auto* colorOut = reinterpret_cast<QRgb*>(color.scanLine(y));
        auto* maskOut = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const bool transparent = l.hasMask && ((in.u8(maskRow + x / 8) >> (7 - x % 8)) & 1);
            // Unlike in decodeIcoDibPixels, the colour under the mask is kept; the mask image
            // carries the transparency as white.
            colorOut[x] = stored[x] | 0xFF000000u;
            maskOut[x] = transparent ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
    return IconImage(color, mask);
}

} // namespace formats
