#pragma once

#include "formats/ico_writer.h"
#include "icon/icon_family.h"

namespace icon {

// One member as an icon file stores it: a member read from a file exactly as it was read, one the
// editor made as a 4-bit image, or as PNG where it says so.
formats::StoredIcoImage storedMember(const IconMember& member);

} // namespace icon
