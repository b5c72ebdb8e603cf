#pragma once

#include "formats/ico_directory.h"
#include "surface/icon_image.h"
#include "surface/icon_side.h"

#include <QByteArray>
#include <span>
#include <vector>

namespace formats {

// Which of an icon file's images the grid shows: the 32 × 32 that its artist drew for 16 colours
// (4 bits, then 1 bit); without one, a 32 × 32 one if there is any, else the one nearest in size
// (|w - 32| + |h - 32|), the larger on a tie; among equals the most bits per pixel; then the
// first in the file. `images` must not be empty.
std::size_t chooseIcoImage(std::span<const IcoImageInfo> images);

// What each image of an icon or cursor file holds, from its own header, in the file's order;
// checked as decodeIco checks them, with the same errors.
std::vector<IcoImageInfo> probeIcoImages(const QByteArray& bytes,
                                         IcoFileType type = IcoFileType::Icon);

} // namespace formats
