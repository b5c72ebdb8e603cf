#include "programs/section_layout.h"

#include "formats/byte_reader.h"
#include "programs/writer_messages.h"
#include "surface/editor_error.h"

#include <algorithm>
#include <limits>

namespace programs {

namespace {

constexpr std::uint32_t kInitializedData = 0x40;
constexpr std::int64_t kDebugEntrySize = 28;

std::int64_t alignUp(std::int64_t value, std::int64_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

// A section after the resources may move in memory only when nothing but the data directories
// we update points into it: the base relocations alone.
bool mayMove(const PeHeaders& h, const PeSection& s) {
    bool holdsRelocations = false;
    for (std::size_t d = 0; d < h.directories.size(); ++d) {
        const PeDataDirectory dir = h.directories[d];
        if (d == kCertificateDirectory || dir.address == 0 || h.sectionAt(dir.address) != &s)
            continue;
        if (d != kRelocationDirectory)
            return false;
        holdsRelocations = true;
    }
    return holdsRelocations;
}

// Where the linker's symbol table and its strings end when they are all that follows the
// sections; -1 otherwise.
std::int64_t symbolsEnd(const QByteArray& file, const PeHeaders& h) {
    constexpr std::int64_t kSymbolSize = 18;
    if (h.symbolTableOffset == 0 || h.symbolTableOffset != h.endOfSections())
        return -1;
    const formats::ByteReader in(file, QString());
    const std::int64_t strings =
        h.symbolTableOffset + kSymbolSize * std::int64_t(in.u32le(h.coffAt + 12));
    if (!in.has(strings, 4))
        return -1;
    return strings + in.u32le(strings);
}

} // namespace

LaidOutProgram withResourceSection(const QByteArray& file, std::int64_t keptEnd, const PeHeaders& h,
                                   std::size_t resourceIndex, const QByteArray& resources,
                                   const QString& path) {
    using surface::EditorError;
    const PeSection& rsrc = h.sections[resourceIndex];
    const std::int64_t fileAlignment = h.fileAlignment;
    const std::int64_t sectionAlignment = h.sectionAlignment;
    const std::int64_t newSize = resources.size();
    const std::int64_t oldRawEnd = std::int64_t(rsrc.rawOffset) + rsrc.rawSize;
    const std::int64_t rawSize =
        std::max<std::int64_t>(alignUp(newSize, fileAlignment), rsrc.rawSize);

    // The sections after the resources, in memory and in the file alike.
    const bool last = resourceIndex + 1 == h.sections.size();
    std::int64_t shiftStart = h.endOfSections(); // where the bytes that move begin in the file
    std::int64_t rawShift = 0;
    std::int64_t addressShift = 0;
    if (!last) {
        const PeSection& next = h.sections[resourceIndex + 1];
        for (std::size_t i = resourceIndex + 1; i < h.sections.size(); ++i)
            if (h.sections[i].rawSize > 0 && h.sections[i].rawOffset < oldRawEnd)
                throw EditorError(writer_messages::sectionsInconsistent(path));
        if (next.rawSize > 0)
            shiftStart = next.rawOffset;
        rawShift = std::max<std::int64_t>(
            0, alignUp(std::int64_t(rsrc.rawOffset) + rawSize - shiftStart, fileAlignment));
        addressShift = std::max<std::int64_t>(
            0, alignUp(std::int64_t(rsrc.virtualAddress) + newSize - next.virtualAddress,
                       sectionAlignment));
        if (rawShift > 0 || addressShift > 0)
            for (std::size_t i = resourceIndex + 1; i < h.sections.size(); ++i)
                if (!mayMove(h, h.sections[i]))
                    throw EditorError(writer_messages::sectionCannotMove(
                        path, QString::fromLatin1(h.sections[i].name)));
    } else {
        if (oldRawEnd != shiftStart)
            throw EditorError(writer_messages::sectionsInconsistent(path));
        rawShift = std::max<std::int64_t>(0, std::int64_t(rsrc.rawOffset) + rawSize - oldRawEnd);
    }
    // Data after the sections moves with them: only the linker's symbols, whose offset the
    // headers hold, may.
    const std::int64_t appended = keptEnd - h.endOfSections();
    if (rawShift > 0 && appended > 0 && symbolsEnd(file, h) != keptEnd)
        throw EditorError(writer_messages::appendedDataWouldMove(path, appended));
    if (keptEnd + rawShift > std::numeric_limits<std::uint32_t>::max())
        throw EditorError(writer_messages::tooLarge(path));

    LaidOutProgram laidOut;
    QByteArray& out = laidOut.head;
    laidOut.tailFrom = shiftStart;
    out.reserve(qsizetype(shiftStart + rawShift + 1));
    out.append(file.constData(), qsizetype(rsrc.rawOffset));
    out.append(resources);
    out.append(qsizetype(shiftStart + rawShift - out.size()), '\0');
    // The checksum's words stay whole where the head ends.
    if (out.size() % 2 == 1 && laidOut.tailFrom < keptEnd)
        out.append(file[qsizetype(laidOut.tailFrom++)]);

    // The headers, from the section table on.
    putU32(out, rsrc.headerAt + 8, std::uint32_t(newSize));
    putU32(out, rsrc.headerAt + 16, std::uint32_t(rawSize));
    for (std::size_t i = resourceIndex + 1; i < h.sections.size(); ++i) {
        const PeSection& s = h.sections[i];
        putU32(out, s.headerAt + 12, std::uint32_t(s.virtualAddress + addressShift));
        if (s.rawSize > 0)
            putU32(out, s.headerAt + 20, std::uint32_t(s.rawOffset + rawShift));
    }
    auto moved = [&](std::uint32_t address) {
        const PeSection* s = h.sectionAt(address);
        return s && s > &rsrc;
    };
    for (std::size_t d = 0; d < h.directories.size(); ++d)
        if (d != kCertificateDirectory && h.directories[d].address != 0 &&
            moved(h.directories[d].address))
            putU32(out, h.directoryAt(d), std::uint32_t(h.directories[d].address + addressShift));
    putU32(out, h.directoryAt(kResourceDirectory) + 4, std::uint32_t(newSize));

    // Debug data kept in the file beyond the moved bytes, and the symbols, follow them.
    const PeDataDirectory debug = h.directory(kDebugDirectory);
    if (const PeSection* s = debug.address ? h.sectionAt(debug.address) : nullptr;
        s && s != &rsrc && rawShift > 0) {
        // Only sections of relocations move: the debug directory lies before them, in the head.
        const std::int64_t at = std::int64_t(s->rawOffset) + (debug.address - s->virtualAddress);
        if (at >= shiftStart)
            throw EditorError(writer_messages::sectionsInconsistent(path));
        const formats::ByteReader in(out, surface::messages::programNotValid(path));
        for (std::int64_t i = 0; i < debug.size / kDebugEntrySize; ++i) {
            const std::int64_t entry = at + i * kDebugEntrySize;
            const std::uint32_t address = in.u32le(entry + 20);
            const std::uint32_t offset = in.u32le(entry + 24);
            if (address != 0 && moved(address))
                putU32(out, entry + 20, std::uint32_t(address + addressShift));
            if (offset >= shiftStart)
                putU32(out, entry + 24, std::uint32_t(offset + rawShift));
        }
    }
    if (h.symbolTableOffset != 0 && h.symbolTableOffset >= shiftStart)
        putU32(out, h.symbolTableOffsetAt(), std::uint32_t(h.symbolTableOffset + rawShift));

    std::int64_t sizeOfImage = std::int64_t(h.sizeOfImage) + addressShift;
    if (last)
        sizeOfImage = std::max(
            sizeOfImage, alignUp(std::int64_t(rsrc.virtualAddress) + newSize, sectionAlignment));
    if (sizeOfImage > std::numeric_limits<std::uint32_t>::max())
        throw EditorError(writer_messages::tooLarge(path));
    putU32(out, h.sizeOfImageAt(), std::uint32_t(sizeOfImage));
    if (rsrc.characteristics & kInitializedData)
        putU32(out, h.sizeOfInitializedDataAt(),
               std::uint32_t(h.sizeOfInitializedData + (rawSize - rsrc.rawSize)));
    return laidOut;
}

std::uint32_t newSectionAddress(const PeHeaders& h) {
    std::int64_t end = h.sizeOfHeaders;
    for (const PeSection& s : h.sections)
        end = std::max(end, std::int64_t(s.virtualAddress) + std::max(s.virtualSize, s.rawSize));
    return std::uint32_t(std::min<std::int64_t>(alignUp(end, h.sectionAlignment),
                                                std::numeric_limits<std::uint32_t>::max()));
}

LaidOutProgram withNewResourceSection(const QByteArray& file, std::int64_t keptEnd,
                                      const PeHeaders& h, const QByteArray& resources,
                                      const QString& path) {
    using surface::EditorError;
    constexpr std::int64_t kSectionHeaderSize = 40;
    constexpr std::uint32_t kReadableData = 0x40000040;
    // Another entry fits in the table only where nothing lies yet: the headers' room up to the
    // first section's data, all zeros.
    const std::int64_t entryAt =
        h.sectionTableAt + kSectionHeaderSize * std::int64_t(h.sections.size());
    std::int64_t room = h.sizeOfHeaders;
    for (const PeSection& s : h.sections)
        if (s.rawSize > 0)
            room = std::min<std::int64_t>(room, s.rawOffset);
    if (h.directories.size() <= kResourceDirectory || entryAt + kSectionHeaderSize > room ||
        QByteArrayView(file).sliced(qsizetype(entryAt), qsizetype(kSectionHeaderSize)) !=
            QByteArray(kSectionHeaderSize, '\0'))
        throw EditorError(writer_messages::noResourceSection(path));

    const std::int64_t end = h.endOfSections();
    const std::int64_t rawOffset = alignUp(end, h.fileAlignment);
    const std::int64_t rawSize = alignUp(resources.size(), h.fileAlignment);
    const std::int64_t address = newSectionAddress(h);
    const std::int64_t appended = keptEnd - end;
    if (appended > 0 && symbolsEnd(file, h) != keptEnd)
        throw EditorError(writer_messages::appendedDataWouldMove(path, appended));
    const std::int64_t sizeOfImage = alignUp(address + resources.size(), h.sectionAlignment);
    if (rawOffset + rawSize + appended > std::numeric_limits<std::uint32_t>::max() ||
        sizeOfImage > std::numeric_limits<std::uint32_t>::max())
        throw EditorError(writer_messages::tooLarge(path));

    LaidOutProgram laidOut;
    QByteArray& out = laidOut.head;
    out.reserve(qsizetype(rawOffset + rawSize + 1));
    out.append(file.constData(), qsizetype(end));
    out.append(qsizetype(rawOffset - end), '\0');
    out.append(resources);
    out.append(qsizetype(rawOffset + rawSize - out.size()), '\0');
    laidOut.tailFrom = end;
    // The symbols after the new section: their offset follows them.
    if (appended > 0)
        putU32(out, h.symbolTableOffsetAt(),
               std::uint32_t(h.symbolTableOffset + rawOffset + rawSize - end));
    if (out.size() % 2 == 1 && laidOut.tailFrom < keptEnd)
        out.append(file[qsizetype(laidOut.tailFrom++)]);

    QByteArray entry(kSectionHeaderSize, '\0');
    entry.replace(0, 5, ".rsrc");
    putU32(entry, 8, std::uint32_t(resources.size()));
    putU32(entry, 12, std::uint32_t(address));
    putU32(entry, 16, std::uint32_t(rawSize));
    putU32(entry, 20, std::uint32_t(rawOffset));
    putU32(entry, 36, kReadableData);
    out.replace(qsizetype(entryAt), qsizetype(kSectionHeaderSize), entry);
    putU16(out, h.coffAt + 2, std::uint16_t(h.sections.size() + 1));
    putU32(out, h.directoryAt(kResourceDirectory), std::uint32_t(address));
    putU32(out, h.directoryAt(kResourceDirectory) + 4, std::uint32_t(resources.size()));
    putU32(out, h.sizeOfImageAt(), std::uint32_t(sizeOfImage));
    putU32(out, h.sizeOfInitializedDataAt(), std::uint32_t(h.sizeOfInitializedData + rawSize));
    return laidOut;
}

} // namespace programs
