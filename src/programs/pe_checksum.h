#pragma once

#include <QByteArrayView>
#include <cstdint>

namespace programs {

// The checksum a PE file's optional header holds for `file`: its 16-bit little-endian words
// added with their carries folded back, the checksum field at `checksumAt` counted as zero and
// an odd last byte as a word of its own, plus the file's length.
std::uint32_t peChecksum(QByteArrayView file, std::int64_t checksumAt);
// The same for a file of `head` then `tail`, where the head is of an even length and holds the
// checksum field.
std::uint32_t peChecksum(QByteArrayView head, QByteArrayView tail, std::int64_t checksumAt);

} // namespace programs
