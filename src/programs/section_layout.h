#pragma once

#include "programs/pe_headers.h"

#include <QByteArray>
#include <QString>

namespace programs {

// `file` (its first `keptEnd` bytes: what follows is a signature being left out) with the
// section at `resourceIndex` holding `resources` instead, built for that section's address.
// The section keeps its place where the new resources fit in its data and before the next
// section in memory; otherwise it grows, and every section after it moves up in memory and in
// the file by whole alignments, with the data directories and debug data that point into them.
// Only a section that holds nothing but the base relocations (.reloc) is moved; data after the
// last section is kept and moves only when it is the linker's symbol table, whose offset
// follows it. The headers' image size, initialized data size, section table and resource data
// directory are brought up to date; the checksum is left to the caller.
// Throws sectionCannotMove, appendedDataWouldMove, sectionsInconsistent and tooLarge as they say.
// The new file is `head`, which holds every header and the new resources and is of an even
// length, then the bytes of the old one from `tailFrom` to `keptEnd`, unchanged: a large program
// is never copied whole in memory.
struct LaidOutProgram {
    QByteArray head;
    std::int64_t tailFrom = 0;
};
LaidOutProgram withResourceSection(const QByteArray& file, std::int64_t keptEnd,
                                   const PeHeaders& headers, std::size_t resourceIndex,
                                   const QByteArray& resources, const QString& path);

// Where a new resource section of a program without one goes in memory: after every section.
std::uint32_t newSectionAddress(const PeHeaders& headers);

// `file` (its first `keptEnd` bytes) with a new section ".rsrc" after its last one, holding
// `resources` built for newSectionAddress, and the resource data directory pointing to it; the
// section count, image size and initialized data size follow.
// Throws noResourceSection when the headers have no room for another section (the bytes after
// the section table are not free) or no resource data directory, appendedDataWouldMove for data
// after the sections other than the linker's symbols, and tooLarge.
LaidOutProgram withNewResourceSection(const QByteArray& file, std::int64_t keptEnd,
                                      const PeHeaders& headers, const QByteArray& resources,
                                      const QString& path);

} // namespace programs
