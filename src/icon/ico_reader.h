#pragma once

#include "icon/ico_directory.h"
#include "icon/icon_side.h"
#include "surface/icon_image.h"

#include <QByteArray>
#include <span>
#include <vector>

namespace icon {

// Which of an icon file's images the grid shows: the 32 × 32 that its artist drew for 16 colours
// (4 bits, then 1 bit); without one, a 32 × 32 one if there is any, else the one nearest in size
// (|w - 32| + |h - 32|), the larger on a tie; among equals the most bits per pixel; then the
// first in the file. `images` must not be empty.
std::size_t chooseIcoImage(std::span<const IcoImageInfo> images);

// The 32 × 32 icon in an .ico file: the chosen image (see chooseIcoImage), scaled by nearest
// neighbour when it has another size (the grid of readIcoFamily). Images that cannot be read
// are passed over.
// The colour image keeps what the file stores under transparent pixels (normally black); the
// mask is white where transparent. A cursor file (`type` Cursor) is read the same way; its hot
// spot is not used. Throws "Stream read error" for data shorter than its header and directory,
// "Icon image is not valid" when not one image is usable.
surface::IconImage decodeIco(const QByteArray& bytes, IcoFileType type = IcoFileType::Icon);

// What each image of an icon or cursor file holds, from its own header, in the file's order;
// checked as decodeIco checks them, with the same errors.
std::vector<IcoImageInfo> probeIcoImages(const QByteArray& bytes,
                                         IcoFileType type = IcoFileType::Icon);

} // namespace icon
