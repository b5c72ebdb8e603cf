#include "formats/ico_writer.h"

#include "formats/byte_writer.h"
#include "formats/dib_writer.h"
#include "surface/editor_error.h"

#include <array>
#include <cstdint>
#include <limits>

namespace formats {

using namespace surface;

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

// The program's own 16 colours as the colour table stores them, in palette order.
constexpr std::array<QRgb, kPalette.size()> kPaletteTable = [] {
    std::array<QRgb, kPalette.size()> table{};
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        table[i] = toQRgb(kPalette[i]);
    return table;
}();

// Rows of a bitmap are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel) {
    return 4 * ((width * bitsPerPixel + 31) / 32);
}

// Icons hold few colours, mostly in runs: each colour's index is worked out once per run.
class PaletteIndexer {
  public:
    int operator()(Color c) {
        if (c != last_) {
            last_ = c;
            index_ = nearestPaletteIndex(c);
        }
        return index_;
    }

  private:
    Color last_ = kInvalidColor;
    int index_ = 0;
};

// Whether each pixel of a row is transparent, and its colour, read a row at a time.
struct IconRow {
    IconRow(const IconImage& icon, int y)
        : icon_(icon), y_(y), color_(rows32(icon.color(), y)), mask_(rows32(icon.mask(), y)) {}
    bool transparentAt(int x) const {
        return mask_ ? (mask_[x] & 0xFFFFFFu) != 0 : icon_.transparentAt(x, y_);
    }
    Color colorAt(int x) const { return color_ ? fromQRgb(color_[x]) : icon_.colorAt(x, y_); }

  private:
    const IconImage& icon_;
    int y_;
    const QRgb* color_;
    const QRgb* mask_;
};

QByteArray colorPixels(const IconImage& icon) {
    const int w = icon.width(), h = icon.height(), stride = rowBytes(w, 4);
    QByteArray out(qsizetype(stride) * h, '\0');
    PaletteIndexer indexOf;
    for (int y = 0; y < h; ++y) {
        char* row = out.data() + qsizetype(h - 1 - y) * stride; // bottom row first
        const IconRow pixels(icon, y);
        for (int x = 0; x < w; ++x) {
            const int index = pixels.transparentAt(x) ? 0 : indexOf(pixels.colorAt(x));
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
        const IconRow pixels(icon, y);
        for (int x = 0; x < w; ++x)
            if (pixels.transparentAt(x))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    return out;
}

} // namespace

QByteArray encodeIcoImage(const IconImage& icon) {
    const int w = icon.width(), h = icon.height();
    if (icon.isNull() || icon.mask().size() != icon.color().size() || w > kMaxEncodedSide ||
        h > kMaxEncodedSide)
        throw EditorError(messages::iconNotValid());

    const QByteArray colors = colorPixels(icon);
    const QByteArray mask = maskPixels(icon);
    return tableImage(w, h, 4, 0, kPaletteTable, colors, mask);
}

StoredIcoImage storedImageOf(const IconImage& icon) {
    // The colour word holds planes × bits per pixel (4), so the colour-count byte reads 4;
    // planes and bit count stay 0. Readers take the depth from the bitmap header.
    return {icon.width(), icon.height(), {4, 0, 0, 0, 0, 0}, encodeIcoImage(icon)};
}

QByteArray composeIcoFile(std::span<const StoredIcoImage> images) {
    constexpr int kFileHeaderSize = 6, kEntrySize = 16;
    qsizetype total = kFileHeaderSize + kEntrySize * qsizetype(images.size());
    for (const StoredIcoImage& image : images)
        total += image.data.size();
    if (images.empty() || images.size() > 0xFFFF || total > 0x7FFFFFFF)
        throw EditorError(messages::iconNotValid());

    QByteArray out;
    out.reserve(total);
    // File header: reserved, type 1 (icon), the count.
    put16(out, 0);
    put16(out, 1);
    put16(out, std::uint32_t(images.size()));
    std::uint32_t offset = std::uint32_t(kFileHeaderSize + kEntrySize * images.size());
    for (const StoredIcoImage& image : images) {
        // Width and height bytes: the low byte, so that 256 reads as 0 as the format has it.
        put8(out, image.width);
        put8(out, image.height);
        for (std::uint8_t field : image.entry)
            put8(out, field);
        put32(out, std::uint32_t(image.data.size()));
        put32(out, offset);
        offset += std::uint32_t(image.data.size());
    }
    for (const StoredIcoImage& image : images)
        out.append(image.data);
    return out;
}

QByteArray encodeIco(const IconImage& icon) {
    const StoredIcoImage one[] = {storedImageOf(icon)};
    return composeIcoFile(one);
}

} // namespace formats
