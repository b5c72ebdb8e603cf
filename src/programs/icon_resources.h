#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace programs {

// A resource's name: a number or a text.
struct ResourceName {
    std::optional<std::uint16_t> number;
    QString text;

    // The number in decimal, or the text: how the icon is listed.
    QString display() const { return number ? QString::number(*number) : text; }
    bool operator==(const ResourceName&) const = default;
};

// Where a resource's bytes lie in the file; checked to lie inside it.
struct FileBlock {
    std::int64_t offset = 0;
    std::int64_t size = 0;
};

struct IconGroupResource {
    ResourceName name;
    // Nothing when the branch of the directory that leads to the group is damaged: the group is
    // listed, and opening it says that the file is damaged.
    std::optional<FileBlock> block;
};

// No library holds more icons than this; a directory that claims more would have every icon
// decoded and held for nothing but memory.
inline constexpr std::size_t kMaxIconGroups = 10000;

// The icon resources of a program or icon library: the groups (type 14) in the order the file's
// resource directory holds them, and the images (type 3) by number, the first intact one of each
// number; an image whose branch is damaged is left out.
struct IconResources {
    std::vector<IconGroupResource> groups;
    std::map<std::uint16_t, FileBlock> images;
};

} // namespace programs
