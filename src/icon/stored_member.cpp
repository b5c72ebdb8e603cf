/*
 * Chooses the stored form of an icon member by origin: bytes read from a file pass through
 * untouched, others are encoded.
 */
#include "icon/stored_member.h"

#include "formats/ico_png.h"

namespace icon {

formats::StoredIcoImage storedMember(const IconMember& member) {
    if (member.isRead())
        return {member.width, member.height, member.entry, member.data};
    if (member.png)
        return {
            member.width, member.height, {0, 0, 1, 0, 32, 0}, formats::encodeIcoPng(member.made)};
    return formats::storedImageOf(member.made);
}

} // namespace icon
