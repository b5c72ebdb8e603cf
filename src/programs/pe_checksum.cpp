#include "programs/pe_checksum.h"

namespace programs {

std::uint32_t peChecksum(QByteArrayView file, std::int64_t checksumAt) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    const auto size = std::int64_t(file.size());
    std::uint64_t sum = 0;
    // Words added in 64 bits and folded now and then: the carries are the same as folding each.
    for (std::int64_t i = 0; i + 1 < size; i += 2) {
        auto byteAt = [&](std::int64_t at) -> std::uint32_t {
            return at >= checksumAt && at < checksumAt + 4 ? 0 : bytes[at];
        };
        sum += byteAt(i) | byteAt(i + 1) << 8;
        if ((i & 0xFFFFF) == 0)
            sum = (sum & 0xFFFF) + (sum >> 16);
    }
    if (size % 2 == 1 && !(size - 1 >= checksumAt && size - 1 < checksumAt + 4))
        sum += bytes[size - 1];
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return std::uint32_t(sum + std::uint64_t(size));
}

} // namespace programs
