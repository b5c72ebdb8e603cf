#pragma once

#include "programs/byte_source.h"
#include "programs/icon_resources.h"

#include <QByteArray>

namespace programs {

// The .ico file that an icon group describes, as resource extractors write it: the 6-byte
// header (type 1, the group's count), one 16-byte directory entry per image with the group's
// width, height, colour count, reserved byte, planes and depth, the image's size and its
// offset, then the images in the group's order. An image's size is the group's, unless the
// image resource is shorter (or the group says 0): then the resource's.
// An image that the file does not hold (its resource is missing or damaged) is left out, so a
// group opens from the images that are intact.
// Throws the damaged-file message for a group whose bytes do not hold its header and entries,
// that names no image the file holds, or whose file would be larger than an icon file the
// editor opens.
QByteArray icoFileOfGroup(const ByteSource& file, const IconResources& resources,
                          const FileBlock& group);

} // namespace programs
