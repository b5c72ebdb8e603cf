#include "programs/pe_headers.h"

#include "formats/byte_reader.h"
#include "programs/pe_format.h"
#include "surface/editor_error.h"

#include <algorithm>

namespace programs {

namespace {

constexpr std::int64_t kNewHeaderPointerAt = 0x3C;
constexpr std::int64_t kDosHeaderSize = 64;
// The format names sixteen; more can only come from a damaged file.
constexpr std::uint32_t kMaxDirectories = 16;

std::int64_t newHeaderOf(const QByteArray& file) {
    if (file.size() < kDosHeaderSize || !file.startsWith("MZ"))
        return -1;
    return formats::ByteReader(file, QString()).u32le(kNewHeaderPointerAt);
}

} // namespace

ProgramKind programKindOf(const QByteArray& file) {
    const std::int64_t at = newHeaderOf(file);
    if (at < 0 || at > file.size() - 4)
        return ProgramKind::Other;
    const QByteArrayView signature = QByteArrayView(file).sliced(qsizetype(at), 4);
    if (signature == QByteArrayView("PE\0\0", 4))
        return ProgramKind::Pe;
    if (signature.startsWith("NE"))
        return ProgramKind::Ne;
    return ProgramKind::Other;
}

PeHeaders readPeHeaders(const QByteArray& file, const QString& path) {
    const QString damaged = surface::messages::programNotValid(path);
    const formats::ByteReader in(file, damaged);
    const std::int64_t pe = newHeaderOf(file);
    if (pe < 0 || in.slice(pe, 4) != QByteArrayView("PE\0\0", 4))
        throw surface::EditorError(damaged);

    PeHeaders h;
    h.coffAt = pe + 4;
    const int sectionCount = in.u16le(h.coffAt + 2);
    h.symbolTableOffset = in.u32le(h.coffAt + 8);
    const std::int64_t optionalSize = in.u16le(h.coffAt + 16);
    h.optionalAt = h.coffAt + kCoffHeaderSize;
    h.sectionTableAt = h.optionalAt + optionalSize;

    const formats::ByteReader optional(in.slice(h.optionalAt, optionalSize), damaged);
    const std::uint16_t magic = optional.u16le(0);
    std::int64_t countAt = 0;
    if (magic == kPe32Magic)
        countAt = 92;
    else if (magic == kPe32PlusMagic)
        countAt = 108;
    else
        throw surface::EditorError(damaged);
    h.sizeOfInitializedData = optional.u32le(8);
    h.sectionAlignment = optional.u32le(32);
    h.fileAlignment = optional.u32le(36);
    h.sizeOfImage = optional.u32le(56);
    h.sizeOfHeaders = optional.u32le(60);
    h.checksum = optional.u32le(64);
    const std::uint32_t count = optional.u32le(countAt);
    if (count > kMaxDirectories)
        throw surface::EditorError(damaged);
    h.dataDirectoriesAt = h.optionalAt + countAt + 4;
    for (std::uint32_t i = 0; i < count; ++i)
        h.directories.push_back(
            {optional.u32le(countAt + 4 + 8 * i), optional.u32le(countAt + 8 + 8 * i)});

    const formats::ByteReader table(in.slice(h.sectionTableAt, sectionCount * kSectionHeaderSize),
                                    damaged);
    for (int i = 0; i < sectionCount; ++i) {
        const std::int64_t at = i * kSectionHeaderSize;
        PeSection s;
        s.name = table.slice(at, 8).toByteArray();
        s.name.truncate(s.name.indexOf('\0') < 0 ? 8 : s.name.indexOf('\0'));
        s.headerAt = h.sectionTableAt + at;
        s.virtualSize = table.u32le(at + 8);
        s.virtualAddress = table.u32le(at + 12);
        s.rawSize = table.u32le(at + 16);
        s.rawOffset = table.u32le(at + 20);
        s.characteristics = table.u32le(at + 36);
        h.sections.push_back(s);
    }
    return h;
}

std::int64_t PeHeaders::endOfSections() const {
    std::int64_t end = sizeOfHeaders;
    for (const PeSection& s : sections)
        if (s.rawSize > 0)
            end = std::max(end, std::int64_t(s.rawOffset) + s.rawSize);
    return end;
}

const PeSection* PeHeaders::sectionAt(std::uint32_t address) const {
    for (const PeSection& s : sections) {
        const std::uint32_t extent = std::max(s.virtualSize, s.rawSize);
        if (address >= s.virtualAddress && address - s.virtualAddress < extent)
            return &s;
    }
    return nullptr;
}

void putU16(QByteArray& bytes, std::int64_t at, std::uint16_t value) {
    bytes[qsizetype(at)] = char(value & 0xFF);
    bytes[qsizetype(at + 1)] = char(value >> 8);
}

void putU32(QByteArray& bytes, std::int64_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[qsizetype(at + i)] = char(value >> (8 * i) & 0xFF);
}

} // namespace programs
