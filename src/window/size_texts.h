#pragma once

#include "icon/edited_family.h"

#include <QString>

namespace window {

// How the strip and the menu of sizes name an entry: by its size ("48 × 48"), and by its size
// and depth ("48 × 48, 32 bits", "16 × 16, 1 bit").
QString sizeCaption(const icon::SizeEntry& entry);
QString sizeAndDepth(const icon::SizeEntry& entry);

} // namespace window
