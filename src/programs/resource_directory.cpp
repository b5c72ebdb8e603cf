#include "programs/resource_directory.h"

#include "formats/byte_reader.h"

#include <algorithm>

namespace programs {

namespace {

constexpr std::int64_t kNodeSize = 16;
constexpr std::int64_t kEntrySize = 8;
constexpr std::int64_t kDataEntrySize = 16;
constexpr std::uint32_t kHighBit = 0x80000000u;

} // namespace

ResourceDirectory::ResourceDirectory(const ByteSource& file, std::int64_t root, std::int64_t end)
    : file_(file), root_(root), end_(end),
      head_(file.read(root, std::clamp<std::int64_t>(end - root, 0, kDirectoryPrefetch))) {}

QByteArray ResourceDirectory::read(std::int64_t offset, std::int64_t length) const {
    // Subtracting instead of adding keeps the test free of overflow. With root 1000 and end 1100,
    // offset 90 and length 20 fail, as only 10 bytes remain.
    if (offset < 0 || length < 0 || offset > end_ - root_ || length > end_ - root_ - offset)
        throw file_.damaged();
    // Past the head the difference is negative, so the file is read; so is a piece that straddles
    // the head's end.
    if (length <= head_.size() - offset)
        return head_.sliced(qsizetype(offset), qsizetype(length));
    return file_.read(root_ + offset, length);
}

std::vector<ResourceDirectory::Entry> ResourceDirectory::entries(std::uint32_t offset) const {
    const QByteArray node = read(offset, kNodeSize);
    const formats::ByteReader header(node, file_.damaged().message());
    const std::int64_t count = std::int64_t(header.u16le(12)) + header.u16le(14);
    const QByteArray table = read(std::int64_t(offset) + kNodeSize, count * kEntrySize);
    const formats::ByteReader in(table, file_.damaged().message());

    std::vector<Entry> result;
    result.reserve(std::size_t(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint32_t name = in.u32le(i * kEntrySize);
        const std::uint32_t target = in.u32le(i * kEntrySize + 4);
        Entry e;
        if (!(name & kHighBit))
            e.name = ResourceName{std::uint16_t(name & 0xFFFF), {}};
        else if (auto text = file_.unlessDamaged([&] { return nameAt(name & ~kHighBit); }))
            e.name = std::move(*text);
        else
            e.nameDamaged = true;
        e.isDirectory = target & kHighBit;
        e.offset = target & ~kHighBit;
        result.push_back(std::move(e));
    }
    return result;
}

ResourceName ResourceDirectory::nameAt(std::uint32_t offset) const {
    // A 16-bit count of UTF-16 code units, then the units.
    const QByteArray count = read(offset, 2);
    const std::int64_t units = formats::ByteReader(count, file_.damaged().message()).u16le(0);
    const QByteArray text = read(std::int64_t(offset) + 2, 2 * units);
    const formats::ByteReader in(text, file_.damaged().message());
    QString name;
    name.reserve(qsizetype(units));
    for (std::int64_t i = 0; i < units; ++i)
        name.append(QChar(in.u16le(2 * i)));
    return {std::nullopt, name};
}

std::pair<std::uint32_t, std::uint32_t> ResourceDirectory::data(std::uint32_t offset) const {
    const QByteArray entry = read(offset, kDataEntrySize);
    const formats::ByteReader in(entry, file_.damaged().message());
    return {in.u32le(0), in.u32le(4)};
}

} // namespace programs
