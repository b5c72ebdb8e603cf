/*
 * Lays out the bytes of a bitmap-style icon image by appending to a byte array: header first, then
 * the table, then the colour and mask rows exactly as the caller built them.
 */
#include "formats/dib_writer.h"

#include "formats/byte_writer.h"

#include <cstdint>

namespace formats {

void putIconDibHeader(QByteArray& out, int w, int h, int bits, qsizetype colorBytes,
                      int tableEntries) {
    put32(out, 40);
    put32(out, std::uint32_t(w));
    put32(out, std::uint32_t(2 * h));
    put16(out, 1);
    put16(out, std::uint32_t(bits));
    put32(out, 0);
    put32(out, std::uint32_t(colorBytes));
    put32(out, 0);
    put32(out, 0);
    put32(out, std::uint32_t(tableEntries));
    put32(out, 0);
}

// Every colour of `table` is written whatever `tableEntries` says, so a count of 0 needs a table
// of exactly 2^bits colours.
QByteArray tableImage(int w, int h, int bits, int tableEntries, std::span<const QRgb> table,
                      const QByteArray& colors, const QByteArray& mask) {
    QByteArray out;
    out.reserve(40 + 4 * qsizetype(table.size()) + colors.size() + mask.size());
    putIconDibHeader(out, w, h, bits, colors.size(), tableEntries);
    for (const QRgb c : table) {
        put8(out, qBlue(c));
        put8(out, qGreen(c));
        put8(out, qRed(c));
        put8(out, 0);
    }
    out.append(colors);
    out.append(mask);
    return out;
}

} // namespace formats
