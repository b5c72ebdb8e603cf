/*
 * Encodes pictures as icon images and pairs them with the directory fields that describe them. The
 * bitmap encoders check the size, fill bottom-up colour rows, derive the mask from alpha with
 * maskRows, and join the parts behind a bitmap header; truecolour serves both 24 and 32 bits. The
 * functions that return a StoredIcoImage wrap an encoder's result through stored.
 * decodeIcoImagePixels goes the other way, choosing the decoder by the data's signature.
 */
#include "formats/ico_full_colour.h"

#include "formats/byte_writer.h"
#include "formats/dib_writer.h"
#include "formats/ico_dib.h"
#include "formats/ico_png.h"
#include "surface/editor_error.h"

#include <cstdint>

namespace formats {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

// Rows of a bitmap are padded to whole 32-bit words.
qsizetype rowBytes(int width, int bitsPerPixel) {
    return 4 * ((qsizetype(width) * bitsPerPixel + 31) / 32);
}

// Runs before any row size is computed, so kMaxEncodedSide bounds the buffers in both directions.
void checkSize(const QImage& image) {
    if (image.isNull() || image.width() > kMaxEncodedSide || image.height() > kMaxEncodedSide)
        throw EditorError(messages::iconNotValid());
}

// The AND mask rows, bottom-up: 1 where `transparent(x, y)`.
template <typename Transparent> QByteArray maskRows(int w, int h, Transparent transparent) {
    const qsizetype stride = rowBytes(w, 1);
    // Zero-filled, so opaque pixels and the padding at a row's end need no write.
    QByteArray out(stride * h, '\0');
    for (int y = 0; y < h; ++y) {
        char* row = out.data() + qsizetype(h - 1 - y) * stride;
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < w; ++x)
            if (transparent(x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    return out;
}

// A pixel of alpha 100 is masked either way: at 24 bits it turns black, at 32 bits it keeps its
// colour and its alpha.
QByteArray truecolour(const QImage& pixels, int bits) {
    checkSize(pixels);
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height(), bytes = bits / 8;
    const qsizetype stride = rowBytes(w, bits);
    QByteArray colors(stride * h, '\0');
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        char* row = colors.data() + qsizetype(h - 1 - y) * stride; // bottom row first
        for (int x = 0; x < w; ++x) {
            const QRgb p = in[x];
            // Without alpha to hide it, a transparent pixel must be black to leave the
            // background as it is; with alpha, alpha 0 hides any colour and black keeps equal
            // pictures equal.
            const bool black = bits == 32 ? qAlpha(p) == 0 : qAlpha(p) < 128;
            char* px = row + qsizetype(x) * bytes;
            px[0] = black ? 0 : char(qBlue(p));
            px[1] = black ? 0 : char(qGreen(p));
            px[2] = black ? 0 : char(qRed(p));
            if (bits == 32)
                px[3] = char(qAlpha(p));
        }
    }
    // The mask matters at 32 bits too: when every pixel has alpha 0, decodeIcoDibPixels finds no
    // alpha in use and takes the transparency from here.
    const QByteArray mask = maskRows(w, h, [&](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x]) < 128;
    });
    QByteArray out;
    out.reserve(40 + colors.size() + mask.size());
    putIconDibHeader(out, w, h, bits, colors.size(), 0);
    out.append(colors);
    out.append(mask);
    return out;
}

StoredIcoImage stored(const QImage& image, int bits, QByteArray data) {
    // Planes and bit count are 16-bit little-endian pairs: 1, 0 is one plane, and `bits`, 0 the
    // depth. The colour count stays 0 here; storedDib1 sets its own.
    return {image.width(), image.height(), {0, 0, 1, 0, std::uint8_t(bits), 0}, std::move(data)};
}

} // namespace

QByteArray encodeIcoDib32(const QImage& pixels) {
    return truecolour(pixels, 32);
}

QByteArray encodeIcoDib24(const QImage& pixels) {
    return truecolour(pixels, 24);
}

QByteArray encodeIcoDib8(const QImage& indexed) {
    checkSize(indexed);
    const QList<QRgb> table = indexed.colorTable();
    if (indexed.format() != QImage::Format_Indexed8 || table.isEmpty() || table.size() > 256)
        throw EditorError(messages::iconNotValid());
    const int w = indexed.width(), h = indexed.height();
    const qsizetype stride = rowBytes(w, 8);
    QByteArray colors(stride * h, '\0');
    for (int y = 0; y < h; ++y) {
        const uchar* in = indexed.constScanLine(y);
        char* row = colors.data() + qsizetype(h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            // Refusing an index past the table here also keeps the table lookup of the mask below
            // in range.
            if (in[x] >= table.size())
                throw EditorError(messages::iconNotValid());
            row[x] = char(in[x]);
        }
    }
    // Reads alpha from `table`, which stays unchanged; tableImage writes no alpha, so the mask is
    // the one place that records which pixels were transparent.
    const QByteArray mask = maskRows(
        w, h, [&](int x, int y) { return qAlpha(table[indexed.constScanLine(y)[x]]) < 128; });
    // Transparent entries are stored black.
    QList<QRgb> stored = table;
    for (QRgb& c : stored)
        if (qAlpha(c) < 128)
            c = 0;
    return tableImage(w, h, 8, int(stored.size()), stored, colors, mask);
}

QByteArray encodeIcoDib1(const QImage& pixels, std::array<QRgb, 2> table) {
    checkSize(pixels);
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    const auto opaque = [](QRgb c) { return c | 0xFF000000u; };
    // Only a black pixel under the mask leaves the background as it is; any other inverts it.
    const int clearIndex = opaque(table[0]) == opaque(qRgb(0, 0, 0))   ? 0
                           : opaque(table[1]) == opaque(qRgb(0, 0, 0)) ? 1
                                                                       : -1;
    const qsizetype stride = rowBytes(w, 1);
    QByteArray colors(stride * h, '\0');
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        char* row = colors.data() + qsizetype(h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            // A transparent pixel keeps clearIndex; -1 is an error only once such a pixel turns
            // up, so a table without black still serves fully opaque pictures.
            int index = clearIndex;
            if (qAlpha(in[x]) < 128 && clearIndex < 0)
                throw EditorError(messages::iconNotValid());
            if (qAlpha(in[x]) >= 128) {
                // Alpha is ignored in the comparison, so a pixel of alpha 200 matches its table
                // colour; with two equal entries the first wins.
                if (opaque(in[x]) == opaque(table[0]))
                    index = 0;
                else if (opaque(in[x]) == opaque(table[1]))
                    index = 1;
                else
                    throw EditorError(messages::iconNotValid());
            }
            if (index == 1)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
    }
    const QByteArray mask = maskRows(w, h, [&](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x]) < 128;
    });
    // The count of 0 stands for the full table, here the 2 entries.
    return tableImage(w, h, 1, 0, table, colors, mask);
}

StoredIcoImage storedDib32(const QImage& pixels) {
    return stored(pixels, 32, encodeIcoDib32(pixels));
}

StoredIcoImage storedDib24(const QImage& pixels) {
    return stored(pixels, 24, encodeIcoDib24(pixels));
}

StoredIcoImage storedDib8(const QImage& indexed) {
    return stored(indexed, 8, encodeIcoDib8(indexed));
}

StoredIcoImage storedDib1(const QImage& pixels, std::array<QRgb, 2> table) {
    StoredIcoImage image = stored(pixels, 1, encodeIcoDib1(pixels, table));
    image.entry[0] = 2; // the colour count of a 2-colour image
    return image;
}

StoredIcoImage storedPng(const QImage& pixels) {
    // encodeIcoPng does not check the size itself, so it is done here.
    checkSize(pixels);
    return stored(pixels, 32, encodeIcoPng(pixels));
}

QImage decodeIcoImagePixels(QByteArrayView image) {
    return isPngImage(image) ? decodeIcoPngPixels(image) : decodeIcoDibPixels(image);
}

} // namespace formats
