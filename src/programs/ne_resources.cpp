#include "programs/ne_resources.h"

#include "formats/byte_reader.h"

namespace programs {

namespace {

constexpr std::int64_t kHeaderSize = 64;
constexpr std::int64_t kResourceTableAt = 0x24;
constexpr std::int64_t kResidentNamesAt = 0x26;
// The table's offsets are 16-bit, so it never reaches beyond this.
constexpr std::int64_t kMaxTableBytes = 64 * 1024;
constexpr std::int64_t kTypeHeaderSize = 8;
constexpr std::int64_t kNameInfoSize = 12;
constexpr std::uint16_t kNumbered = 0x8000;
constexpr std::uint16_t kIconType = kNumbered | 3;
constexpr std::uint16_t kIconGroupType = kNumbered | 14;

} // namespace

IconResources readNeIconResources(const ByteSource& file, std::int64_t neOffset) {
    const QByteArray header = file.read(neOffset, kHeaderSize);
    const QString damaged = file.damaged().message();
    const formats::ByteReader headerIn(header, damaged);
    const std::int64_t tableAt = headerIn.u16le(kResourceTableAt);
    IconResources resources;
    // An empty table: the resident names follow the header where the table would be.
    if (tableAt == headerIn.u16le(kResidentNamesAt))
        return resources;

    const QByteArray table = file.readUpTo(neOffset + tableAt, kMaxTableBytes);
    const formats::ByteReader in(table, damaged);
    const int shift = in.u16le(0);
    if (shift >= 32)
        throw file.damaged();
    auto nameOf = [&](std::uint16_t id) -> ResourceName {
        if (id & kNumbered)
            return {std::uint16_t(id & ~kNumbered), {}};
        // A length byte, then the name's characters, at `id` bytes from the table's start.
        const QByteArrayView text = in.slice(std::int64_t(id) + 1, in.u8(id));
        return {std::nullopt, QString::fromLatin1(text.data(), text.size())};
    };
    auto blockOf = [&](std::int64_t at) -> FileBlock {
        const std::int64_t offset = std::int64_t(in.u16le(at)) << shift;
        const std::int64_t size = std::int64_t(in.u16le(at + 2)) << shift;
        if (!file.has(offset, size))
            throw file.damaged();
        return {offset, size};
    };

    // Type records until a type of 0; each advances by at least its own header, and the
    // reader stops at the table's end, so a damaged table ends too.
    std::int64_t at = 2;
    for (std::uint16_t type = in.u16le(at); type != 0; type = in.u16le(at)) {
        const std::int64_t count = in.u16le(at + 2);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t entry = at + kTypeHeaderSize + i * kNameInfoSize;
            const std::uint16_t id = in.u16le(entry + 6);
            // A resource outside the file, or a name outside the table, costs only its icon.
            if (type == kIconGroupType) {
                const std::optional<ResourceName> name =
                    file.unlessDamaged([&] { return nameOf(id); });
                resources.groups.push_back(
                    {name.value_or(ResourceName{}),
                     name ? file.unlessDamaged([&] { return blockOf(entry); }) : std::nullopt});
            } else if (type == kIconType && (id & kNumbered)) {
                if (const auto block = file.unlessDamaged([&] { return blockOf(entry); }))
                    resources.images.emplace(std::uint16_t(id & ~kNumbered), *block);
            }
        }
        at += kTypeHeaderSize + count * kNameInfoSize;
    }
    return resources;
}

} // namespace programs
