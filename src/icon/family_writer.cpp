/*
 * Saves an icon family through encodeEditedFamily, handing it the grid as the one drawn image,
 * with its side, changed flag and member.
 */
#include "icon/family_writer.h"

#include "icon/edited_family.h"
#include "surface/icon_side.h"

namespace icon {

QByteArray encodeFamily(const IconFamily& family, const surface::IconImage& grid,
                        bool gridChanged) {
    const DrawnIcon drawn[] = {{surface::kIconSide, grid, gridChanged, family.gridMember}};
    return encodeEditedFamily(family, drawn);
}

} // namespace icon
