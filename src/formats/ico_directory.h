#pragma once

#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <vector>

namespace formats {

// Where one image of an icon file lies; checked to lie inside the file, after the directory.
struct IcoEntry {
    qsizetype offset = 0;
    qsizetype size = 0;
};

// One directory entry as the file has it, whether or not its image can be read.
struct IcoDirectoryEntry {
    // Width, height, colour count, reserved byte, then planes and bit count (an icon) or the
    // hot spot (a cursor), as stored; 0 in width or height means 256.
    std::array<std::uint8_t, 8> fields{};
    IcoEntry image;
    // False when the image's data lies outside the file, inside the header and directory, or is
    // empty: only this entry is unusable then.
    bool inside = false;
};

// What an image's own header says about it. The directory's size and colour bytes are only
// hints (our own files store 4 in the colour-count byte and 0 as bit count), so the choice of an
// image and its decoding go by these.
struct IcoImageInfo {
    int width = 0;
    int height = 0;
    int depth = 0; // bits per pixel; a PNG image counts as 32
};

// Icon images larger than this are not icons the editor can use; the directory cannot even
// describe more than 256.
inline constexpr int kMaxIcoImageSide = 1024;

// The type word of the header: icons and cursors share the layout; a cursor's directory holds
// its hot spot where an icon's holds planes and depth, which the images' own headers repeat.
enum class IcoFileType { Icon = 1, Cursor = 2 };

// The header and directory of an icon file, or of a cursor file when `type` says so.
// Throws "Stream read error" when the data ends inside the 6-byte header or the directory, and
// "Icon image is not valid" for another type than `type` (0 is no icon, 2 a cursor), no images,
// or an image whose data lies outside the file or inside the header and directory.
std::vector<IcoEntry> readIcoDirectory(QByteArrayView file, IcoFileType type = IcoFileType::Icon);

// Every entry of the directory, each checked on its own: the file's header and directory throw
// as readIcoDirectory does, an entry whose data lies outside the file is only marked.
std::vector<IcoDirectoryEntry> readIcoDirectoryEntries(QByteArrayView file,
                                                       IcoFileType type = IcoFileType::Icon);

} // namespace formats
