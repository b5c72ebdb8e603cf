#pragma once

#include "files/file_write.h" // saving is encodeIco, then writeFileReplacing
#include "surface/color.h"
#include "surface/icon_image.h"
#include "surface/palette.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <span>

namespace formats {

// The table index a colour is stored as. A table colour gives its own index; any other colour the
// index of the table colour at the smallest squared distance (dr² + dg² + db²). Ties go to the
// lower index, so a colour halfway between gray and silver is stored as silver (7), and one
// halfway between black and maroon as black. The invalid colour stores as black, as it draws.
int nearestPaletteIndex(surface::Color c);

// The .ico file for one icon: the file header, one directory entry, a 4-bit bottom-up bitmap
// with the table above (header height doubled), then the 1-bit bottom-up AND mask (1 =
// transparent). A transparent pixel is stored as index 0 whatever its colour, so it leaves the
// background untouched. A 32 × 32 icon always gives 766 bytes. Throws "Icon image is not valid"
// for a null icon, a mask of another size, or a side above kMaxEncodedSide.
QByteArray encodeIco(const surface::IconImage& icon);

// One image of an icon file as it is stored: its size, the rest of its directory entry (colour
// count, reserved byte, planes and bit count, 16 bits each) and its data.
struct StoredIcoImage {
    int width = 0;
    int height = 0;
    std::array<std::uint8_t, 6> entry{};
    QByteArray data;
};

// The 4-bit image of `icon` as encodeIco stores it after the directory: the bitmap header with
// its height doubled, the table, the colour rows and the mask rows. Throws as encodeIco does.
QByteArray encodeIcoImage(const surface::IconImage& icon);
// That image with the directory fields of encodeIco.
StoredIcoImage storedImageOf(const surface::IconImage& icon);

// An icon file of these images in this order: the header, one directory entry each (width and
// height as their low bytes, so 256 is 0), then their data with no gap. Throws "Icon image is not
// valid" for no images or more than a file can count.
QByteArray composeIcoFile(std::span<const StoredIcoImage> images);

// Far above the 32 × 32 the editor saves; it only keeps the sizes in the file's fields sane.
inline constexpr int kMaxEncodedSide = 4096;

} // namespace formats
