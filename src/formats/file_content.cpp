/*
 * Tells file types apart by signature, testing the two-letter marks before the numeric icon
 * header.
 */
#include "formats/file_content.h"

#include <cstdint>

namespace formats {

namespace {

int u16le(QByteArrayView bytes, qsizetype at) {
    return std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8;
}

} // namespace

FileContent contentOf(QByteArrayView head) {
    if (head.startsWith("BM"))
        return FileContent::Bitmap;
    if (head.startsWith("MZ"))
        return FileContent::Program;
    // The size test comes first because u16le reads unchecked; a 5-byte head of zeros ends as
    // Other.
    if (head.size() >= kContentHeadBytes && u16le(head, 0) == 0 && u16le(head, 4) > 0) {
        if (u16le(head, 2) == 1)
            return FileContent::Icon;
        if (u16le(head, 2) == 2)
            return FileContent::Cursor;
    }
    return FileContent::Other;
}

} // namespace formats
