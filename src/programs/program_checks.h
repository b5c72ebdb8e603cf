#pragma once

#include "programs/pe_headers.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace programs {

// The section of `file` that holds its resource directory and nothing else, or nothing for a
// program without resources, once the program's
// layout is found sound for a rewrite: alignments that are powers of two, sections in the
// order of their addresses without overlapping in memory or in the file, their data inside the
// file, no section a packer made, and the directory at the start of its section.
// Throws the damaged-file message for data that lies outside the file, sectionsInconsistent
// for a layout that does not hold together, packedSection for a packer's section,
// and sharedResourceSection as it says.
std::optional<std::size_t> resourceSectionOf(const QByteArray& file, const PeHeaders& headers,
                                             const QString& path);

} // namespace programs
