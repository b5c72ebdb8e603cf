#pragma once

#include "programs/byte_source.h"
#include "programs/icon_resources.h"

namespace programs {

// The icon resources of a 32-bit (PE32) or 64-bit (PE32+) Windows program or library whose
// "PE\0\0" signature lies at `peOffset`: the headers, the section table and the resource
// directory are read, nothing else. The directory is walked at its three fixed levels (type,
// name, language), so one that refers to itself ends; the first language of each name is taken,
// and a name without languages is passed over.
// A damaged branch costs only what lies beneath it: a group whose name, languages or data lie
// outside the file or its sections is listed without a block, an image so damaged is left out.
// A file without a resource directory or without icon groups gives no groups.
// Throws the damaged-file message for headers, tables, a root or a level of the groups that lie
// outside the file or its sections, for an unknown optional header, and for more than
// kMaxIconGroups icon groups.
IconResources readPeIconResources(const ByteSource& file, std::int64_t peOffset);

} // namespace programs
