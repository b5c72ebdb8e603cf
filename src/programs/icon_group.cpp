#include "programs/icon_group.h"

#include "icon/byte_reader.h"
#include "icon/file_read.h"

#include <QtEndian>

namespace programs {

namespace {

constexpr std::int64_t kHeaderSize = 6;
constexpr std::int64_t kGroupEntrySize = 14;
constexpr std::int64_t kFileEntrySize = 16;

void append16(QByteArray& out, std::uint16_t value) {
    const std::uint16_t le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void append32(QByteArray& out, std::uint32_t value) {
    const std::uint32_t le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

} // namespace

QByteArray icoFileOfGroup(const ByteSource& file, const IconResources& resources,
                          const FileBlock& group) {
    const QByteArray bytes = file.read(group.offset, group.size);
    const icon::ByteReader in(bytes, file.damaged().message());
    const std::int64_t count = in.u16le(4);
    if (count == 0 || !in.has(kHeaderSize, count * kGroupEntrySize))
        throw file.damaged();

    // Every image is found, and the total known, before anything is read.
    std::vector<FileBlock> images;
    images.reserve(std::size_t(count));
    std::int64_t total = kHeaderSize + count * kFileEntrySize;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t at = kHeaderSize + i * kGroupEntrySize;
        const auto found = resources.images.find(in.u16le(at + 12));
        if (found == resources.images.end())
            throw file.damaged();
        // The group knows the image's exact size; a 16-bit file rounds its resources up to the
        // alignment. A group that claims more than the resource holds gets what is there.
        FileBlock image = found->second;
        const std::int64_t claimed = in.u32le(at + 8);
        if (claimed > 0)
            image.size = std::min(image.size, claimed);
        images.push_back(image);
        total += image.size;
        if (total > icon::kMaxInputFileBytes)
            throw file.damaged();
    }

    QByteArray ico;
    ico.reserve(qsizetype(total));
    append16(ico, 0);
    append16(ico, 1);
    append16(ico, std::uint16_t(count));
    std::int64_t offset = kHeaderSize + count * kFileEntrySize;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t at = kHeaderSize + i * kGroupEntrySize;
        // Width, height, colour count, reserved, planes and depth: as the group has them.
        ico.append(in.slice(at, 8).data(), 8);
        append32(ico, std::uint32_t(images[std::size_t(i)].size));
        append32(ico, std::uint32_t(offset));
        offset += images[std::size_t(i)].size;
    }
    for (const FileBlock& image : images)
        ico.append(file.read(image.offset, image.size));
    return ico;
}

} // namespace programs
