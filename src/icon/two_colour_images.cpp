/*
 * Decides whether an icon image can stay at two colours and builds its stored form.
 * keptInTwoColours runs the whole path: it takes the table of the member the drawing came from,
 * tests the drawn pixels against it, and only then encodes them. An empty result at any step means
 * that two colours will not do.
 */
#include "icon/two_colour_images.h"

#include "colour/table_reduce.h"
#include "formats/ico_dib.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_png.h"
#include "icon/clipboard_image.h"
#include "surface/editor_error.h"

namespace icon {

std::optional<std::array<QRgb, 2>> twoColoursOf(const IconMember& member) {
    if (member.depth != 1 || member.png || !member.isRead() || formats::isPngImage(member.data))
        return std::nullopt;
    try {
        const std::vector<QRgb> stored = formats::icoDibTable(member.data);
        if (stored.empty())
            return std::nullopt;
        // A table of one entry: the other colour is never shown, so black stands in.
        return std::array<QRgb, 2>{stored[0], stored.size() > 1 ? stored[1] : qRgb(0, 0, 0)};
    } catch (const surface::EditorError&) {
        // An unreadable table counts as no table, so callers see an empty result and no exception.
        return std::nullopt;
    }
}

namespace {

bool hasBlack(const std::array<QRgb, 2>& table) {
    // Alpha is masked off, so 0xFF000000 and 0x00000000 both count as black.
    return (table[0] & 0xFFFFFFu) == 0 || (table[1] & 0xFFFFFFu) == 0;
}

// Whether every opaque pixel is one of the two; `holes` learns whether any is see-through.
bool opaqueFit(const QImage& argb, QRgb zero, QRgb one, bool& holes) {
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Alpha 127 is a hole and 128 is opaque; a hole's own colour is never compared.
            if (qAlpha(line[x]) < 128) {
                holes = true;
                continue;
            }
            const QRgb p = line[x] | 0xFF000000u;
            if (p != zero && p != one)
                return false;
        }
    }
    return true;
}

} // namespace

bool fitsTwoColours(const QImage& pixels, const std::array<QRgb, 2>& table) {
    bool holes = false;
    // opaqueFit has to run before `holes` is read, which the left-to-right && guarantees. When it
    // stops early, `holes` may be incomplete but is not looked at.
    return opaqueFit(pixels.convertToFormat(QImage::Format_ARGB32), table[0] | 0xFF000000u,
                     table[1] | 0xFF000000u, holes) &&
           (!holes || hasBlack(table));
}

std::optional<formats::StoredIcoImage> storedInTwoColours(const QImage& pixels,
                                                          const std::array<QRgb, 2>& table) {
    const QImage reduced = colour::reduceToTable(pixels, table);
    if (reduced.isNull() || !fitsTwoColours(reduced, table))
        return std::nullopt;
    return formats::storedDib1(reduced, table);
}

std::optional<formats::StoredIcoImage> keptInTwoColours(const IconFamily& family,
                                                        std::optional<std::size_t> member,
                                                        const surface::IconImage& icon) {
    if (!member || *member >= family.members.size())
        return std::nullopt;
    const std::optional<std::array<QRgb, 2>> table = twoColoursOf(family.members[*member]);
    if (!table)
        return std::nullopt;
    const QImage pixels = pictureWithAlpha(icon);
    // Tested before any reduction: a red pixel on a black and white table gives none here, where
    // reducing would turn it into one of the two.
    if (!fitsTwoColours(pixels, *table))
        return std::nullopt;
    return storedInTwoColours(pixels, *table);
}

} // namespace icon
