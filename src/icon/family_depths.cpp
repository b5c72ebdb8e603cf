/*
 * Builds an icon file at a chosen set of depths by laying deeper images over the 4-bit set that
 * imagesOfSizes gives. encodeFamilyOfDepths checks depths and sides, then walks the sides in
 * ascending order, taking for each the 4-bit set's images first and then 8 and 32 bits. A deeper
 * image comes from the family as read where there is one; otherwise storedAtDepth makes it from a
 * source scaled to that side. That source comes from the opened picture, or from fullColourSource,
 * which ranks the family's images and falls back on the grid.
 */
#include "icon/family_depths.h"

#include "colour/full_colour_size.h"
#include "formats/ico_full_colour.h"
#include "icon/depth_encoding.h"
#include "icon/family_sizes.h"
#include "icon/stored_member.h"
#include "surface/editor_error.h"
#include "surface/icon_side.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace icon {

using surface::IconImage;

namespace {

// The editor's icon picture with alpha: its transparent pixels clear.
QImage withAlpha(const IconImage& icon) {
    // The format is not premultiplied, so opaque pixels keep their exact colour. QImage leaves a
    // new buffer unset; the loops write every pixel of it.
    QImage out(icon.width(), icon.height(), QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            row[x] =
                icon.transparentAt(x, y) ? 0 : (surface::toQRgb(icon.colorAt(x, y)) | 0xFF000000u);
    }
    return out;
}

// Decoding a read member can throw EditorError, so fullColourSource calls this inside its try
// block and moves on to the next member.
QImage pixelsOf(const IconMember& member) {
    return member.isRead() ? formats::decodeIcoImagePixels(member.data) : withAlpha(member.made);
}

bool allowedDepth(int depth) {
    return std::find(std::begin(kMadeDepths), std::end(kMadeDepths), depth) !=
           std::end(kMadeDepths);
}

} // namespace

// One bad part voids the whole list instead of being skipped: "4,32" gives {4, 32}, while "4,4"
// and "4,5" both give an empty list. The order given is kept.
std::vector<int> depthsIn(const QString& list) {
    std::vector<int> depths;
    for (const QString& part : list.split(u',')) {
        bool ok = false;
        const int depth = part.toInt(&ok);
        // toInt would take "+4" as 4, so the sign is refused separately.
        if (!ok || part.startsWith(u'+') || !allowedDepth(depth) ||
            std::find(depths.begin(), depths.end(), depth) != depths.end())
            return {};
        depths.push_back(depth);
    }
    return depths;
}

QImage fullColourSource(const IconFamily& family, const IconImage& grid, const QImage& picture,
                        int side) {
    if (!picture.isNull())
        return colour::fullColourOfSide(picture, side);
    // The members in the order they are tried: full colour first, then the side itself, the
    // nearest larger, the largest smaller; the deeper first among equals.
    std::vector<const IconMember*> members;
    for (const IconMember& m : family.members)
        if (m.width == m.height)
            members.push_back(&m);
    // Tuples compare left to right, so depth class outweighs distance: for side 32, an 8-bit 16 ×
    // 16 (0, 1016, -8) comes before a 4-bit 32 × 32 (1, 0, -4). The 1000 puts smaller members
    // after larger ones: 48 scores 16, 16 scores 1016.
    const auto rank = [&](const IconMember* m) {
        const int distance = m->width >= side ? m->width - side : 1000 + (side - m->width);
        return std::tuple(m->depth >= 8 ? 0 : 1, distance, -m->depth);
    };
    std::stable_sort(members.begin(), members.end(),
                     [&](auto* a, auto* b) { return rank(a) < rank(b); });
    for (const IconMember* m : members) {
        try {
            return colour::scaledInLinearLight(pixelsOf(*m), {side, side});
        } catch (const surface::EditorError&) {
            // An image that cannot be decoded is no source; the next one may be.
        }
    }
    return colour::scaledInLinearLight(withAlpha(grid), {side, side});
}

QByteArray encodeFamilyOfDepths(const IconFamily& family, const IconImage& grid,
                                std::span<const int> sides, std::span<const int> depths,
                                const QImage& picture) {
    // The set drops repeats and sorts, so 8 bits is handled before 32 below.
    const std::set<int> wantedDepths(depths.begin(), depths.end());
    // all_of is true for an empty range, so having no depth needs its own test.
    if (wantedDepths.empty() ||
        !std::all_of(wantedDepths.begin(), wantedDepths.end(), allowedDepth))
        throw surface::EditorError(surface::messages::iconNotValid());
    std::set<int> allSides(sides.begin(), sides.end());
    // Remembered before the set is filled, because it also decides at the end whether images that
    // are not square are added.
    const bool ownSizes = allSides.empty();
    if (ownSizes) {
        allSides.insert(surface::kIconSide);
        for (const IconMember& m : family.members)
            if (m.width == m.height)
                allSides.insert(m.width);
    }
    // The set is sorted and holds at least one side here, so its two ends are the smallest and the
    // largest.
    if (*allSides.begin() < 1 || *allSides.rbegin() > kLargestFamilySide)
        throw surface::EditorError(surface::messages::iconNotValid());
    const bool fullColour = wantedDepths.contains(32);

    // The 4-bit images as encodeFamilyOfSizes has them, by side; no side's at all without 4.
    std::vector<SideImages> todays;
    // Both branches give one entry per side in ascending order. fromPicture is built from the same
    // set, so index s means the same side in both.
    if (wantedDepths.contains(4)) {
        todays = imagesOfSizes(family, grid, std::vector<int>(allSides.begin(), allSides.end()));
    } else {
        for (const int side : allSides)
            todays.push_back({side, {}});
    }
    // A picture is read once for all its sizes.
    std::vector<QImage> fromPicture;
    if (!picture.isNull() && (wantedDepths.contains(8) || fullColour))
        fromPicture =
            colour::fullColoursOfSides(picture, std::vector<int>(allSides.begin(), allSides.end()));
    std::vector<formats::StoredIcoImage> images;
    for (std::size_t s = 0; s < todays.size(); ++s) {
        SideImages& each = todays[s];
        const int side = each.side;
        // Filled only when 4 is among the depths: the 4-bit set carries the family's images of a
        // side at whatever depth they have, and those must not be added again.
        std::set<int> held; // the depths this side's images already hold
        {
            for (SideImage& one : each.images) {
                // Skipped without entering `held`, so the depth loop still makes the 32-bit image
                // that takes its place.
                if (one.made && side == kLargestFamilySide && fullColour)
                    continue;
                // A made image reports depth 4 even when stored as PNG, so it does not stop a real
                // 32-bit image from being made.
                held.insert(one.depth);
                images.push_back(std::move(one.stored));
            }
        }
        QImage source; // made once, for both deeper depths
        for (const int depth : wantedDepths) {
            if (depth == 4 || held.contains(depth))
                continue;
            bool kept = false;
            // Reached with a match mainly when 4 was not asked for and `held` is empty. Every read
            // image of this side and depth is kept; a member that was not read is passed over, and
            // its depth is made from the source.
            for (const IconMember& m : family.members)
                if (m.isSquareOf(side) && m.depth == depth && m.isRead()) {
                    images.push_back(storedMember(m));
                    kept = true;
                }
            if (kept)
                continue;
            if (source.isNull())
                source = !fromPicture.empty() ? fromPicture[s]
                                              : fullColourSource(family, grid, picture, side);
            images.push_back(
                storedAtDepth(source, depth, depth == 32 && side == kLargestFamilySide));
        }
    }
    // The icon's own sizes include those that are not square: kept as read, never dropped.
    if (ownSizes)
        for (const IconMember& m : family.members)
            if (m.width != m.height)
                images.push_back(storedMember(m));
    return formats::composeIcoFile(images);
}

} // namespace icon
