#include "icon/ico_writer.h"

#include "surface/editor_error.h"

#include <cstdint>
#include <limits>

namespace icon {

using namespace surface;

const std::array<Color, 16> kPalette = {
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite,
};

int nearestPaletteIndex(Color c) {
    if (c == kInvalidColor)
        return 0;
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(kPalette.size()); ++i) {
        const int dr = int(redOf(c)) - redOf(kPalette[i]);
        const int dg = int(greenOf(c)) - greenOf(kPalette[i]);
        const int db = int(blueOf(c)) - blueOf(kPalette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly smaller: on a tie the earlier (lower) index stays.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

namespace {

constexpr int kHeaderAndTableSize = 40 + 16 * 4;

void put8(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
}
void put16(QByteArray& out, std::uint32_t v) {
    put8(out, int(v));
    put8(out, int(v >> 8));
}
void put32(QByteArray& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Rows of a bitmap are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel) {
    return 4 * ((width * bitsPerPixel + 31) / 32);
}

QByteArray colorPixels(const IconImage& icon) {
    const int w = icon.width(), h = icon.height(), stride = rowBytes(w, 4);
    QByteArray out(qsizetype(stride) * h, '\0');
    for (int y = 0; y < h; ++y) {
        char* row = out.data() + qsizetype(h - 1 - y) * stride; // bottom row first
        for (int x = 0; x < w; ++x) {
            const int index =
                icon.transparentAt(x, y) ? 0 : nearestPaletteIndex(icon.colorAt(x, y));
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
    }
    return out;
}

QByteArray maskPixels(const IconImage& icon) {
    const int w = icon.width(), h = icon.height(), stride = rowBytes(w, 1);
    QByteArray out(qsizetype(stride) * h, '\0');
    for (int y = 0; y < h; ++y) {
        char* row = out.data() + qsizetype(h - 1 - y) * stride;
        for (int x = 0; x < w; ++x)
            if (icon.transparentAt(x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    return out;
}

} // namespace

QByteArray encodeIco(const IconImage& icon) {
    const int w = icon.width(), h = icon.height();
    if (icon.isNull() || icon.mask().size() != icon.color().size() || w > kMaxEncodedSide ||
        h > kMaxEncodedSide)
        throw EditorError(messages::iconNotValid);

    const QByteArray colors = colorPixels(icon);
    const QByteArray mask = maskPixels(icon);
    const std::uint32_t dataSize = kHeaderAndTableSize + colors.size() + mask.size();

    QByteArray out;
    out.reserve(22 + dataSize);
    // File header: reserved, type 1 (icon), one image.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    // Directory entry. The colour word holds planes × bits per pixel (4), so the colour-count
    // byte reads 4; planes and bit count stay 0. Readers take the depth from the bitmap header.
    put8(out, w);
    put8(out, h);
    put16(out, 1 * 4);
    put16(out, 0);
    put16(out, 0);
    put32(out, dataSize);
    put32(out, 22);
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
    put32(out, 40);
    put32(out, std::uint32_t(w));
    put32(out, std::uint32_t(2 * h));
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, std::uint32_t(colors.size()));
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (Color c : kPalette) { // RGBQUAD: blue, green, red, 0
        put8(out, blueOf(c));
        put8(out, greenOf(c));
        put8(out, redOf(c));
        put8(out, 0);
    }
    out.append(colors);
    out.append(mask);
    return out;
}

} // namespace icon
