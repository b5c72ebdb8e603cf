#include "programs/pe_checksum.h"

#include <QtEndian>
#include <cstring>

namespace programs {

namespace {

// The 16-bit little-endian words of [begin, end), an even number of bytes, added up without
// folding: 64 bits hold the sum of any file a PE can be. Two words are read at once as one
// 32-bit word: its value is the low word plus the high one times 65536, which the folding at the
// end counts the same as the two words, since 65536 leaves 1 after division by 65535.
std::uint64_t sumOfWords(const std::uint8_t* begin, const std::uint8_t* end) {
    std::uint64_t sum = 0;
    const std::uint8_t* at = begin;
    for (; end - at >= 4; at += 4) {
        std::uint32_t pair = 0;
        std::memcpy(&pair, at, 4);
        sum += qFromLittleEndian(pair);
    }
    if (end - at >= 2)
        sum += std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8;
    return sum;
}

} // namespace

std::uint32_t peChecksum(QByteArrayView file, std::int64_t checksumAt) {
    const std::int64_t even = file.size() - file.size() % 2;
    if (checksumAt >= 0 && checksumAt % 2 == 0 && checksumAt + 4 <= even)
        return peChecksum(file.first(qsizetype(even)), file.sliced(qsizetype(even)), checksumAt);
    // A field at an odd offset or outside the file: byte by byte, the field counted as 0.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    auto byteAt = [&](std::int64_t at) -> std::uint32_t {
        return at >= checksumAt && at < checksumAt + 4 ? 0 : bytes[at];
    };
    std::uint64_t sum = 0;
    for (std::int64_t i = 0; i < even; i += 2)
        sum += byteAt(i) | byteAt(i + 1) << 8;
    if (file.size() % 2 == 1)
        sum += byteAt(file.size() - 1);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return std::uint32_t(sum + std::uint64_t(file.size()));
}

std::uint32_t peChecksum(QByteArrayView head, QByteArrayView tail, std::int64_t checksumAt) {
    const auto* h = reinterpret_cast<const std::uint8_t*>(head.data());
    const auto* t = reinterpret_cast<const std::uint8_t*>(tail.data());
    const std::int64_t tailEven = tail.size() - tail.size() % 2;
    // The field's two words left out, the rest summed in runs.
    std::uint64_t sum = sumOfWords(h, h + checksumAt) +
                        sumOfWords(h + checksumAt + 4, h + head.size()) +
                        sumOfWords(t, t + tailEven);
    if (tail.size() % 2 == 1)
        sum += t[tail.size() - 1];
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return std::uint32_t(sum + std::uint64_t(head.size() + tail.size()));
}

} // namespace programs
