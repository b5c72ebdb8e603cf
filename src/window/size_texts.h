#pragma once

#include "icon/edited_family.h"

#include <QString>

namespace window {

// How the strip and the menu of sizes name an entry: by its size ("48 × 48"), and by its size
// and depth ("48 × 48, 32 bits", "16 × 16, 1 bit").
QString sizeCaption(const icon::SizeEntry& entry);
QString sizeAndDepth(const icon::SizeEntry& entry);
// How the strip names an entry's depth by what it shows: "2 colours" (1 bit), "16 colours"
// (4 bits), "256 colours" (8 bits), else "32 bits"; and its size and depth so named
// ("32 × 32, 16 colours", "32 × 32, 32 bits").
QString depthName(const icon::SizeEntry& entry);
QString sizeAndColours(const icon::SizeEntry& entry);

} // namespace window
