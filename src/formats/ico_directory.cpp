/*
 * Reads the header and directory of an icon or cursor file into a list of image positions.
 * readIcoDirectoryEntries does the parsing and marks entries whose data cannot be used;
 * readIcoDirectory runs it and turns the first such mark into an error, so its callers get usable
 * entries or nothing.
 */
#include "formats/ico_directory.h"

#include "formats/byte_reader.h"
#include "surface/editor_error.h"

namespace formats {

using surface::EditorError;
namespace messages = surface::messages;

namespace {

constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;

} // namespace

std::vector<IcoDirectoryEntry> readIcoDirectoryEntries(QByteArrayView file, IcoFileType expected) {
    const ByteReader header(file, messages::streamReadError());
    // The reserved word is not checked: it carries no meaning and older writers leave junk in it.
    const int type = header.u16le(2);
    const int count = header.u16le(4);
    // Judged before the directory's length, so a wrong type in a file cut off after the header
    // gives this message, not the read error.
    if (type != int(expected) || count == 0)
        throw EditorError(messages::iconNotValid());
    // Three images put the end at 6 + 3 * 16 = 54, the lowest offset accepted for image data.
    const std::int64_t directoryEnd = kHeaderSize + std::int64_t(count) * kEntrySize;
    if (!header.has(0, directoryEnd))
        throw EditorError(messages::streamReadError());

    std::vector<IcoDirectoryEntry> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::int64_t at = kHeaderSize + std::int64_t(i) * kEntrySize;
        IcoDirectoryEntry entry;
        for (int k = 0; k < 8; ++k)
            entry.fields[std::size_t(k)] = header.u8(at + k);
        const std::int64_t size = header.u32le(at + 8);
        const std::int64_t offset = header.u32le(at + 12);
        entry.inside = size > 0 && offset >= directoryEnd && header.has(offset, size);
        // Otherwise the position stays 0, 0.
        if (entry.inside)
            entry.image = {qsizetype(offset), qsizetype(size)};
        result.push_back(entry);
    }
    return result;
}

std::vector<IcoEntry> readIcoDirectory(QByteArrayView file, IcoFileType expected) {
    std::vector<IcoEntry> result;
    for (const IcoDirectoryEntry& entry : readIcoDirectoryEntries(file, expected)) {
        if (!entry.inside)
            throw EditorError(messages::iconNotValid());
        result.push_back(entry.image);
    }
    return result;
}

} // namespace formats
