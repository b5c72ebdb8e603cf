/*
 * Builds a 16-bit icon library wholly in memory, as input for measuring an icon reader. Each
 * group's two images and its directory are made first, then every blob gets a place on a 512-byte
 * boundary, and only then is the resource table written, since it quotes those places. Directories
 * come before images in the file, and the table's records follow the same order.
 */
#include "icon_library.h"

#include <QtEndian>
#include <vector>

namespace {

constexpr int kShift = 9; // resources on 512-byte boundaries: offsets reach 32 MB

void put16(QByteArray& b, int at, quint16 v) {
    qToLittleEndian(v, b.data() + at);
}
void put32(QByteArray& b, int at, quint32 v) {
    qToLittleEndian(v, b.data() + at);
}
QByteArray u16(quint16 v) {
    QByteArray b(2, '\0');
    put16(b, 0, v);
    return b;
}

// A bitmap image as an icon holds it: header, colour table, rows bottom up, then the mask.
QByteArray dibImage(int side, int bits, int seed) {
    const int table = bits <= 8 ? 1 << bits : 0;
    const int colorRow = (side * bits + 31) / 32 * 4;
    const int maskRow = (side + 31) / 32 * 4;
    QByteArray b(40 + 4 * table + (colorRow + maskRow) * side, '\0');
    put32(b, 0, 40);
    put32(b, 4, quint32(side));
    // The height counts the picture and its mask together, so 32 rows are stored as 64.
    put32(b, 8, quint32(2 * side));
    put16(b, 12, 1);
    put16(b, 14, quint16(bits));
    for (int i = 0; i < table; ++i) {
        b[40 + 4 * i] = char(i * 16);
        b[40 + 4 * i + 1] = char(255 - i * 16);
        b[40 + 4 * i + 2] = char(i * 8);
    }
    char* pixels = b.data() + 40 + 4 * table;
    // Only the colour rows are filled. The mask rows after them stay zero, which leaves every
    // pixel opaque, and the seed shifts the pattern so groups differ.
    for (int i = 0; i < colorRow * side; ++i)
        pixels[i] = char((i * 7 + seed * 13) & 0xFF);
    return b;
}

int align(int n) {
    // Rounds up to the next boundary: 744 gives 1024, while 512 stays 512.
    return (n + (1 << kShift) - 1) >> kShift << kShift;
}

} // namespace

QByteArray makeIconLibrary(int groups) {
    std::vector<QByteArray> groupBlobs;
    std::vector<QByteArray> images;
    for (int g = 0; g < groups; ++g) {
        const QByteArray small = dibImage(32, 4, g);
        const QByteArray large = dibImage(128, 32, g);
        QByteArray group = u16(0) + u16(1) + u16(2);
        for (const auto& [side, bits, image] :
             {std::tuple{32, 4, small}, std::tuple{128, 32, large}}) {
            images.push_back(image);
            QByteArray entry(14, '\0');
            entry[0] = char(side);
            entry[1] = char(side);
            entry[2] = char(bits == 4 ? 16 : 0);
            put16(entry, 4, 1);
            put16(entry, 6, quint16(bits));
            put32(entry, 8, quint32(image.size()));
            // The image was pushed just above, so the size is its id counted from 1: the second
            // group refers to 3 and 4. The image records below must number the same way.
            put16(entry, 12, quint16(images.size()));
            group += entry;
        }
        groupBlobs.push_back(group);
    }

    const int neAt = 0x40;
    const int tableAt = neAt + 0x40;
    // The shift, two type blocks of 8 bytes plus 12 per resource, and the end mark; one group
    // gives 56. This must match what is appended to the table, as later offsets build on it.
    const int recordsSize = 2 + (8 + 12 * groups) + (8 + 12 * int(images.size())) + 2;
    const int tableSize = recordsSize + 1;
    const int residentAt = tableAt + tableSize;
    // The literal is split because B and E are hex digits and would be read as part of the escape.
    const QByteArray resident = QByteArray("\x05"
                                           "BENCH",
                                           6) +
                                u16(0) + QByteArray(1, '\0');
    const int entryAt = residentAt + resident.size();

    // These point into the two vectors, which must not grow from here on.
    std::vector<const QByteArray*> blobs;
    for (const QByteArray& g : groupBlobs)
        blobs.push_back(&g);
    for (const QByteArray& i : images)
        blobs.push_back(&i);
    std::vector<int> places;
    int at = align(entryAt + 2);
    for (const QByteArray* blob : blobs) {
        places.push_back(at);
        at = align(at + int(blob->size()));
    }
    QByteArray out(at, '\0');

    QByteArray table = u16(kShift);
    // Places and lengths are stored in 512-byte units, so a 744-byte image is listed with length
    // 2.
    const auto typeRecord = [&](quint16 type, int count, int first) {
        table += u16(type) + u16(quint16(count)) + QByteArray(4, '\0');
        for (int i = 0; i < count; ++i) {
            const int k = first + i;
            table += u16(quint16(places[k] >> kShift)) +
                     u16(quint16(align(int(blobs[k]->size())) >> kShift)) + u16(0x1C30) +
                     u16(quint16(0x8000 | (i + 1))) + u16(0) + u16(0);
        }
    };
    typeRecord(0x800E, groups, 0);
    typeRecord(0x8003, int(images.size()), groups);
    table += u16(0) + QByteArray(1, '\0');

    out[0] = 'M';
    out[1] = 'Z';
    put16(out, 0x18, 0x40);
    put32(out, 0x3C, quint32(neAt));
    // Header offsets count from the NE header, unlike resource places, which count from the start
    // of the file.
    const auto rel = [&](int absolute) { return quint16(absolute - neAt); };
    out[neAt] = 'N';
    out[neAt + 1] = 'E';
    out[neAt + 2] = 5;
    out[neAt + 3] = 10;
    put16(out, neAt + 0x04, rel(entryAt));
    put16(out, neAt + 0x06, 2);
    put16(out, neAt + 0x0C, 0x8000);
    put16(out, neAt + 0x22, rel(tableAt));
    put16(out, neAt + 0x24, rel(tableAt));
    put16(out, neAt + 0x26, rel(residentAt));
    put16(out, neAt + 0x28, rel(entryAt));
    put16(out, neAt + 0x2A, rel(entryAt));
    put16(out, neAt + 0x32, kShift);
    put16(out, neAt + 0x34, quint16(blobs.size()));
    out[neAt + 0x36] = 2;
    put16(out, neAt + 0x3E, 0x030A);
    out.replace(tableAt, table.size(), table);
    out.replace(residentAt, resident.size(), resident);
    for (std::size_t k = 0; k < blobs.size(); ++k)
        out.replace(places[k], blobs[k]->size(), *blobs[k]);
    return out;
}
