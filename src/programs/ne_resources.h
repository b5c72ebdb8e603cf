#pragma once

#include "programs/byte_source.h"
#include "programs/icon_resources.h"

namespace programs {

// The icon resources of a 16-bit Windows program or icon library (NE) whose "NE" header lies at
// `neOffset`: the header and the resource table are read, nothing else. Groups come in the
// table's order. A file without a resource table or without icon groups gives no groups.
// A group whose bytes lie outside the file or whose name lies outside the table is listed without
// a block; an image whose bytes lie outside the file is left out.
// Throws the damaged-file message for a header or table that the file does not hold, and an
// alignment shift of 32 or more.
IconResources readNeIconResources(const ByteSource& file, std::int64_t neOffset);

} // namespace programs
