#pragma once

#include "programs/icon_resources.h"
#include "programs/pe_format.h"
#include "programs/resource_tree.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace programs {

// Which icon group a family goes into: the group at `index` in the order the icons are listed
// (from 0), or the group named (or numbered) `name`, added when the program has none of it.
struct GroupChoice {
    std::optional<std::size_t> index;
    std::optional<ResourceName> name;
};

// Puts the icon of `icoFile` (an .ico file: its directory and images) into `tree` as the chosen
// group: the group's first language gets a new group entry with the .ico file's widths,
// heights, colour counts, planes and depths, and each image an icon resource of its own. The
// group's former images are reused for the new ones where no other group (nor another language
// of this one) uses them; more images take numbers no icon resource has yet; former images that
// no group uses any longer are removed. A new group takes the language of the program's first
// group (neutral when it has none). Every other resource is left as it is.
// Returns the group's name. Throws "Icon image is not valid" for an .ico file whose directory
// or images its bytes do not hold, "<path> holds N icons" for an index beyond the groups, and
// noImageNumbers when the numbers run out.
ResourceName replaceIconGroup(ResourceTable& tree, const GroupChoice& choice,
                              const QByteArray& icoFile, const QString& path);

// The image numbers a group entry names, in its order; none for bytes that hold no group.
std::vector<std::uint16_t> imagesOfGroup(const QByteArray& group);

// The groups that the icon chooser lists, in its order: names of the group type that hold a
// language.
std::vector<const ResourceEntry*> listedGroups(const ResourceTable& tree);

} // namespace programs
