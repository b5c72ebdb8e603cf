#include "icon/family_writer.h"

#include "icon/ico_png.h"
#include "icon/ico_writer.h"
#include "icon/icon_side.h"

#include <algorithm>

namespace icon {

StoredIcoImage storedMember(const IconMember& member) {
    if (member.isRead())
        return {member.width, member.height, member.entry, member.data};
    if (member.png)
        return {member.width, member.height, {0, 0, 1, 0, 32, 0}, encodeIcoPng(member.made)};
    return storedImageOf(member.made);
}

QByteArray encodeFamily(const IconFamily& family, const surface::IconImage& grid,
                        bool gridChanged) {
    if (family.isGridAlone())
        return encodeIco(grid);
    std::vector<StoredIcoImage> images;
    images.reserve(family.members.size() + 1);
    for (std::size_t i = 0; i < family.members.size(); ++i) {
        const IconMember& member = family.members[i];
        if (family.gridMember == i && gridChanged)
            images.push_back(storedImageOf(grid));
        else if (family.gridMember == i || !gridChanged || !member.isSquareOf(kIconSide))
            images.push_back(storedMember(member));
    }
    if (!family.gridMember)
        images.push_back(storedImageOf(grid));
    std::stable_sort(images.begin(), images.end(),
                     [](const StoredIcoImage& a, const StoredIcoImage& b) {
                         return std::pair(std::int64_t(a.width) * a.height, a.width) <
                                std::pair(std::int64_t(b.width) * b.height, b.width);
                     });
    return composeIcoFile(images);
}

} // namespace icon
