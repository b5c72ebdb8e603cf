#include "programs/icon_group.h"

#include "files/file_read.h"
#include "formats/byte_reader.h"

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
    const formats::ByteReader in(bytes, file.damaged().message());
    const std::int64_t count = in.u16le(4);
    if (count == 0 || !in.has(kHeaderSize, count * kGroupEntrySize))
        throw file.damaged();

    // Every image is found, and the total known, before anything is read. An image that the
    // file does not hold (its branch was damaged) is left out: the group opens from the others.
    struct Image {
        std::int64_t entryAt = 0;
        FileBlock block;
    };
    std::vector<Image> images;
    images.reserve(std::size_t(count));
    std::int64_t total = kHeaderSize;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t at = kHeaderSize + i * kGroupEntrySize;
        const auto found = resources.images.find(in.u16le(at + 12));
        if (found == resources.images.end())
            continue;
        // The group knows the image's exact size; a 16-bit file rounds its resources up to the
        // alignment. A group that claims more than the resource holds gets what is there.
        FileBlock image = found->second;
        const std::int64_t claimed = in.u32le(at + 8);
        if (claimed > 0)
            image.size = std::min(image.size, claimed);
        images.push_back({at, image});
        total += kFileEntrySize + image.size;
        if (total > files::kMaxInputFileBytes)
            throw file.damaged();
    }
    if (images.empty())
        throw file.damaged();

    const auto kept = std::int64_t(images.size());
    QByteArray ico;
    ico.reserve(qsizetype(total));
    append16(ico, 0);
    append16(ico, 1);
    append16(ico, std::uint16_t(kept));
    std::int64_t offset = kHeaderSize + kept * kFileEntrySize;
    for (const Image& image : images) {
        // Width, height, colour count, reserved, planes and depth: as the group has them.
        ico.append(in.slice(image.entryAt, 8).data(), 8);
        append32(ico, std::uint32_t(image.block.size));
        append32(ico, std::uint32_t(offset));
        offset += image.block.size;
    }
    for (const Image& image : images)
        ico.append(file.read(image.block.offset, image.block.size));
    return ico;
}

} // namespace programs
