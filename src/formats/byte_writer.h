#pragma once

#include <QByteArray>
#include <cstdint>

namespace formats {

// Little-endian numbers appended to file data, as every field of the .ico and bitmap layouts is.
inline void put8(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
}
inline void put16(QByteArray& out, std::uint32_t v) {
    put8(out, int(v));
    put8(out, int(v >> 8));
}
inline void put32(QByteArray& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace formats
