/*
 * Turns family members into stored icon images and saves a family whose only drawn size is the
 * grid by handing it to encodeEditedFamily.
 */
#include "icon/family_writer.h"

#include "icon/edited_family.h"

#include "icon/ico_png.h"
#include "icon/ico_writer.h"
#include "icon/icon_side.h"

#include <algorithm>

namespace icon {

StoredIcoImage storedMember(const IconMember& member) {
    // Tested before `png`, so a read PNG member keeps its bytes instead of being encoded again.
    if (member.isRead())
        return {member.width, member.height, member.entry, member.data};
    if (member.png)
        return {member.width, member.height, {0, 0, 1, 0, 32, 0}, encodeIcoPng(member.made)};
    return storedImageOf(member.made);
}

QByteArray encodeFamily(const IconFamily& family, const surface::IconImage& grid,
                        bool gridChanged) {
    const DrawnIcon drawn[] = {{kIconSide, grid, gridChanged, family.gridMember}};
    return encodeEditedFamily(family, drawn);
}

} // namespace icon
