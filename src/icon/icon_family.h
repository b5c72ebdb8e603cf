#pragma once

#include "formats/ico_directory.h"
#include "surface/icon_image.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace icon {

// One image of an icon family: its size and depth, and the bytes it was read from, or for an
// image the editor made, its pixels alone.
struct IconMember {
    int width = 0;
    int height = 0;
    int depth = 0;    // bits per pixel, from the image's own header; a PNG image counts as 32
    bool png = false; // stored as a PNG file rather than as a bitmap
    // Colour count, reserved byte, planes and bit count (16 bits each) of its directory entry as an
    // icon file holds them (a cursor's hot spot is replaced by 1 plane and the image's depth).
    std::array<std::uint8_t, 6> entry{};
    // The image's data exactly as read; empty for an image made by the editor.
    QByteArray data;
    // The pixels of an image the editor made (saved as a 16-colour bitmap, or as PNG when
    // `png`); null for an image read from a file, which is decoded when needed (decodeMember).
    surface::IconImage made;

    bool isRead() const { return !data.isEmpty(); }
    bool isSquareOf(int side) const { return width == side && height == side; }
};

// An image of a file that could not be read, and why; it is left out of the family.
struct LeftOutImage {
    int number = 0; // its place in the file's directory, from 1
    int width = 0;  // as the directory says (0 there is 256)
    int height = 0;
    QString reason;
};

// An icon as a family of images of several sizes, as an icon file holds them. The grid shows
// one 32 × 32 picture of it: `grid`, either one of the members (`gridMember`) or, for a family
// without a 32 × 32 image, made from the nearest size.
struct IconFamily {
    std::vector<IconMember> members; // in the file's order
    std::optional<std::size_t> gridMember;
    surface::IconImage grid;
    std::vector<LeftOutImage> leftOut;

    // True when the family is nothing beside the grid's 32 × 32: saved exactly as a single icon.
    bool isGridAlone() const;
    // The message naming the images left out; empty when none was.
    QString leftOutMessage() const;
};

// Every image of an icon or cursor file that can be read, each kept as it was, with the grid's
// 32 × 32 decoded (the image chooseIcoImage picks, scaled by nearest neighbour from another
// size). An image whose entry points
// outside the file or whose header or data cannot be decoded is left out and named in
// `leftOut`. Throws "Stream read error" for data shorter than its header and directory, and the
// first image's message ("Icon image is not valid") when not one image can be read.
IconFamily readIcoFamily(const QByteArray& bytes,
                         formats::IcoFileType type = formats::IcoFileType::Icon);

// The 32 × 32 icon in an .ico file: the chosen image (see chooseIcoImage), scaled by nearest
// neighbour when it has another size (the grid of readIcoFamily). Images that cannot be read
// are passed over.
// The colour image keeps what the file stores under transparent pixels (normally black); the
// mask is white where transparent. A cursor file (`type` Cursor) is read the same way; its hot
// spot is not used. Throws "Stream read error" for data shorter than its header and directory,
// "Icon image is not valid" when not one image is usable.
surface::IconImage decodeIco(const QByteArray& bytes,
                             formats::IcoFileType type = formats::IcoFileType::Icon);

// The pixels of a member: decoded from its data, or the made ones. Throws the decoder's message.
surface::IconImage decodeMember(const IconMember& member);

// The source pixel under the centre of target pixel `t` when `from` pixels are scaled to `to`:
// halving and doubling pick whole source pixels.
constexpr int pixelUnderCentre(int t, int from, int to) {
    return int((2 * std::int64_t(t) + 1) * from / (2 * std::int64_t(to)));
}

// A family of one: the grid's 32 × 32 and nothing else (a bitmap, a picture, a new icon).
IconFamily familyOfGrid(const surface::IconImage& grid);

} // namespace icon
