/*
 * Splits an opened icon into what can be drawn on and what is kept as stored, and joins the two
 * again for saving. editedFamilyOf decodes members onto sheets; the caller later hands the drawn
 * and full-colour icons, with their changed flags, to sizeEntriesOf for the list of sizes and to
 * encodeEditedFamily for the file. The parts are tied together by indices into family.members, so
 * a member has to be taken out through removeMember, which renumbers them. One member may be held
 * by both a drawn size and a full-colour image, and which of them counts depends on which was
 * changed.
 */
#include "icon/edited_family.h"

#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "icon/clipboard_image.h"
#include "icon/depth_encoding.h"
#include "icon/family_sizes.h"
#include "icon/preview.h"
#include "icon/stored_member.h"
#include "icon/two_colour_images.h"
#include "surface/editor_error.h"

#include <algorithm>
#include <tuple>

namespace icon {

using surface::IconImage;

// The pointer leads into `drawn`, so it must not be held across adding or removing a drawn size.
// Null when the side has no entry.
DrawnSize* EditedFamily::drawnOf(int side) {
    for (DrawnSize& d : drawn)
        if (d.side == side)
            return &d;
    return nullptr;
}

const DrawnSize* EditedFamily::drawnOf(int side) const {
    // Casting const away is harmless here: the other overload only searches.
    return const_cast<EditedFamily*>(this)->drawnOf(side);
}

// Null while a full-colour image is chosen, even though `chosen` still names a drawn side; that
// side is on the grid again once chosenFull is empty.
DrawnSize* EditedFamily::onGrid() {
    return chosenFull ? nullptr : drawnOf(chosen);
}

const DrawnSize* EditedFamily::onGrid() const {
    return const_cast<EditedFamily*>(this)->onGrid();
}

FullColourSize* EditedFamily::fullOnGrid() {
    // chosenFull is a place in `full`, not a member index; one past the end gives null instead of
    // a read out of range.
    return chosenFull && *chosenFull < full.size() ? &full[*chosenFull] : nullptr;
}

// True when a full-colour image holds the same member, so that one stored image can be edited in
// two ways. A drawn size without a member stands in for nothing.
bool EditedFamily::standsIn(const DrawnSize& drawn) const {
    return drawn.member && std::any_of(full.begin(), full.end(), [&](const FullColourSize& f) {
               return f.member == *drawn.member;
           });
}

bool EditedFamily::hasSeveralSizes() const {
    return drawn.size() > 1 || !enlarged.empty() || !family.isGridAlone() || !full.empty();
}

void drawSheet(surface::Raster& image1, const IconImage& icon, surface::Color transColor) {
    // Only the width picks the layout; a width that has none falls back to the 32 × 32 cells.
    const grid::CellLayout layout = grid::layoutOfSide(icon.width()).value_or(grid::kIconLayout);
    surface::Raster transfer(layout.cells, layout.cells);
    // The transparency colour goes down first, so cells the icon does not cover read as
    // transColor.
    transfer.setBrushColor(transColor);
    transfer.fillRect(0, 0, layout.cells, layout.cells);
    transfer.drawIcon(icon);
    drawSheet(image1, transfer, layout);
}

void drawSheet(surface::Raster& image1, const surface::Raster& transfer,
               const grid::CellLayout& layout) {
    // The grid comes before the colours because it draws with the raster's brush too; each fill
    // below sets its own colour. The brush colour the caller had is not put back here.
    grid::drawGridOf(image1, layout);
    // One fill per colour, in the order the colours first appear.
    std::vector<std::pair<surface::Color, std::vector<int>>> byColour;
    for (int r = 0; r < layout.cells; ++r)
        for (int c = 0; c < layout.cells; ++c) {
            const surface::Color colour = transfer.pixel(c, r);
            auto at = std::find_if(byColour.begin(), byColour.end(),
                                   [&](const auto& entry) { return entry.first == colour; });
            // Inserting may move the vector's storage, so `at` is taken anew from insert before it
            // is used.
            if (at == byColour.end())
                at = byColour.insert(byColour.end(), {colour, {}});
            at->second.push_back(layout.cellIndexOf(c, r));
        }
    for (const auto& [colour, cells] : byColour) {
        image1.setBrushColor(colour);
        grid::fillCellsOf(image1, layout, cells);
    }
}

// Gives each drawn side at most one entry. The 32 × 32 takes gridIcon as it is and gets its entry
// even when gridMember is empty; another side gets one only if some member of that size decodes.
EditedFamily editedFamilyOf(IconFamily family, const IconImage& gridIcon,
                            surface::Color transColor) {
    EditedFamily edited;
    edited.drawn.clear();
    edited.family = std::move(family);
    for (const int side : grid::kDrawnSides) {
        if (side == surface::kIconSide) {
            edited.drawn.push_back({side, edited.family.gridMember, gridIcon, {}});
            continue;
        }
        std::vector<std::size_t> candidates;
        // Members of up to 4 bits always qualify; deeper ones only when they are not drawn in full
        // colour, which would give them a place in `full` instead.
        for (std::size_t i = 0; i < edited.family.members.size(); ++i)
            if (edited.family.members[i].isSquareOf(side) &&
                (edited.family.members[i].depth <= 4 ||
                 !isDrawnInFullColour(edited.family.members[i])))
                candidates.push_back(i);
        // Depth 4 comes first, then 1, then the rest, with file order kept among equals: members
        // of depths 1, 8, 4, 4 are tried as 4, 4, 1, 8.
        std::stable_sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
            auto rank = [&](std::size_t i) {
                const int depth = edited.family.members[i].depth;
                return depth == 4 ? 0 : depth == 1 ? 1 : 2;
            };
            return rank(a) < rank(b);
        });
        for (const std::size_t i : candidates) {
            try {
                const IconImage image = decodeMember(edited.family.members[i]);
                surface::Raster sheet(grid::kSize, grid::kSize);
                drawSheet(sheet, image, transColor);
                // The icon is read back from the sheet's cells rather than taken from the decoded
                // image, so icon and sheet agree from the start.
                edited.drawn.push_back({side, i,
                                        iconOfCells(sheet, transColor, *grid::layoutOfSide(side)),
                                        sheet.image()});
                // The first image that decodes wins; the other candidates stay plain members of
                // the family.
                break;
            } catch (const surface::EditorError&) {
                // Not drawable; the next image of the size may be.
            }
        }
    }
    // An icon of one image is the grid's 32 × 32 alone, saved exactly as such.
    if (!edited.family.isGridAlone())
        edited.full = fullColourSizesOf(edited.family);
    return edited;
}

IconImage enlargedFrom(const IconImage& source, int side) {
    // The source as it is saved: its colours reduced to the table's.
    const IconImage reduced = madeOfSize(source, source.width());
    // A whole multiple is enlarged by its factor, so 32 to 256 goes by 8. Otherwise, as with 48 to
    // 256 (remainder 16), the picture is remade at the new size.
    return side % reduced.width() == 0 ? enlarged(reduced, side / reduced.width())
                                       : madeOfSize(reduced, side);
}

// The largest drawn side that divides `side` evenly: with 16, 32 and 48 drawn, 256 takes 32, since
// 48 leaves a remainder. Empty when none divides it.
std::optional<int> enlargementSource(const EditedFamily& edited, int side) {
    std::optional<int> best;
    for (const DrawnSize& d : edited.drawn)
        if (side % d.side == 0 && (!best || d.side > *best))
            best = d.side;
    return best;
}

// Each family member yields at most one image, then come the drawn sizes without a member and the
// enlarged ones, and the sort puts them all in file order. An encoder's error passes to the
// caller, and no file results.
QByteArray encodeEditedFamily(const IconFamily& family, std::span<const DrawnIcon> drawn,
                              std::span<const EnlargedSize> enlarged,
                              std::span<const FullColourIcon> full, bool keepOthers) {
    // A lone 32 × 32 is encoded straight from its cells and skips the composing below.
    if (drawn.size() == 1 && drawn.front().side == surface::kIconSide && enlarged.empty() &&
        family.isGridAlone() && full.empty())
        return formats::encodeIco(drawn.front().icon);
    std::vector<formats::StoredIcoImage> images;
    images.reserve(family.members.size() + drawn.size() + enlarged.size());
    for (std::size_t i = 0; i < family.members.size(); ++i) {
        const IconMember& member = family.members[i];
        const auto ownFull = std::find_if(full.begin(), full.end(),
                                          [&](const FullColourIcon& f) { return f.member == i; });
        // A changed full-colour image is settled first, so it wins over a drawn size of the same
        // member that was changed as well.
        if (ownFull != full.end() && ownFull->changed) {
            images.push_back(storedAtDepth(ownFull->pixels, ownFull->depth, ownFull->png));
            continue;
        }
        // A drawn size standing in for a full-colour image replaces it once it is drawn on.
        const auto own = std::find_if(drawn.begin(), drawn.end(),
                                      [&](const DrawnIcon& d) { return d.member == i; });
        // Another image of its size changed: this one would show the old picture.
        const bool replaced =
            !keepOthers && (std::any_of(drawn.begin(), drawn.end(),
                                        [&](const DrawnIcon& d) {
                                            return d.changed && member.isSquareOf(d.side);
                                        }) ||
                            std::any_of(full.begin(), full.end(), [&](const FullColourIcon& f) {
                                return f.changed && f.member != i && member.isSquareOf(f.side);
                            }));
        // The member's own change is tested before `replaced`, because that change makes
        // `replaced` true for it too. With two 48 × 48 members and only the first drawn on, the
        // first is encoded anew and the second left out, unless keepOthers is set.
        if (own != drawn.end() && own->changed)
            images.push_back(keptInTwoColours(family, own->member, own->icon)
                                 .value_or(formats::storedImageOf(own->icon)));
        else if (!replaced)
            images.push_back(storedMember(member));
    }
    // These have no stored image to fall back on, so they are written whether changed or not.
    for (const DrawnIcon& d : drawn)
        if (!d.member)
            images.push_back(formats::storedImageOf(d.icon));
    for (const EnlargedSize& e : enlarged) {
        // Enlarged sizes are made at save time from the source's present icon, so they follow
        // later drawing. One whose source side is not among the drawn sizes is skipped without an
        // error.
        const auto source = std::find_if(drawn.begin(), drawn.end(),
                                         [&](const DrawnIcon& d) { return d.side == e.source; });
        if (source == drawn.end())
            continue;
        IconMember made;
        made.width = made.height = e.side;
        // Only the largest side becomes a 32-bit PNG; the others are stored at 4 bits.
        made.png = e.side == kLargestFamilySide;
        made.depth = made.png ? 32 : 4;
        made.made = enlargedFrom(source->icon, e.side);
        images.push_back(storedMember(made));
    }
    // Being stable, the sort keeps images of equal size in the order they were added above.
    std::stable_sort(images.begin(), images.end(),
                     [](const formats::StoredIcoImage& a, const formats::StoredIcoImage& b) {
                         // Area first, then width: 16 × 64 and 32 × 32 both have 1024 pixels, so
                         // the narrower goes first. The product is formed in 64 bits so that it
                         // cannot overflow an int.
                         return std::pair(std::int64_t(a.width) * a.height, a.width) <
                                std::pair(std::int64_t(b.width) * b.height, b.width);
                     });
    return formats::composeIcoFile(images);
}

// Every index kept beside the members has to follow the erasure. When member 2 goes, an index of 1
// stays, 2 is cleared and 3 becomes 2. A drawn size that loses its member keeps its entry and its
// sheet. An index past the end changes nothing.
void removeMember(EditedFamily& edited, std::size_t index) {
    IconFamily& family = edited.family;
    if (index >= family.members.size())
        return;
    family.members.erase(family.members.begin() + std::ptrdiff_t(index));
    const auto shift = [index](std::optional<std::size_t>& member) {
        if (!member)
            return;
        if (*member == index)
            member.reset();
        else if (*member > index)
            --*member;
    };
    shift(family.gridMember);
    for (DrawnSize& d : edited.drawn)
        shift(d.member);
    // A full-colour image goes with its member; the one on the grid stays chosen by place.
    for (std::size_t k = edited.full.size(); k-- > 0;) {
        // Walking from the back, an erasure moves only entries already visited.
        FullColourSize& f = edited.full[k];
        if (f.member == index) {
            edited.full.erase(edited.full.begin() + std::ptrdiff_t(k));
            // chosenFull counts places in `full`, so it is compared with k, not with the member
            // index: when place 0 goes, a choice of 2 becomes 1. Removing the chosen image itself
            // clears the choice, and onGrid goes by `chosen` again.
            if (edited.chosenFull == k)
                edited.chosenFull.reset();
            else if (edited.chosenFull && *edited.chosenFull > k)
                --*edited.chosenFull;
        } else if (f.member > index) {
            --f.member;
        }
    }
}

bool sameEdits(const EditedFamily& a, const EditedFamily& b) {
    // Equal counts are settled first, since the loops below use one index for both sides.
    if (a.chosen != b.chosen || a.enlarged != b.enlarged || a.drawn.size() != b.drawn.size() ||
        a.family.members.size() != b.family.members.size() || a.chosenFull != b.chosenFull ||
        a.full.size() != b.full.size())
        return false;
    for (std::size_t i = 0; i < a.full.size(); ++i) {
        const FullColourSize& x = a.full[i];
        const FullColourSize& y = b.full[i];
        if (x.member != y.member)
            return false;
        // A sheet not drawn yet shows its opened pixels, as a drawn one of them does. Null on
        // both sides is the same either way: both unchanged, or the one on the grid.
        if (x.sheet.isNull() != y.sheet.isNull() ? sheetOf(x) != sheetOf(y) : x.sheet != y.sheet)
            return false;
    }
    for (std::size_t i = 0; i < a.drawn.size(); ++i)
        if (a.drawn[i].side != b.drawn[i].side || a.drawn[i].member != b.drawn[i].member ||
            a.drawn[i].sheet != b.drawn[i].sheet)
            return false;
    // Members are compared by their stored bytes.
    for (std::size_t i = 0; i < a.family.members.size(); ++i)
        if (a.family.members[i].data != b.family.members[i].data)
            return false;
    return true;
}

// Collects drawn, full-colour, kept and enlarged sizes, then sorts them by size. Unlike
// encodeEditedFamily without keepOthers, it still lists a kept member when another image of its
// size has changed.
std::vector<SizeEntry> sizeEntriesOf(const EditedFamily& edited, std::span<const DrawnIcon> drawn,
                                     std::span<const FullColourIcon> full) {
    std::vector<SizeEntry> entries;
    const auto isFull = [&](std::size_t member) {
        return std::any_of(full.begin(), full.end(),
                           [&](const FullColourIcon& f) { return f.member == member; });
    };
    const auto fullChanged = [&](std::size_t member) {
        return std::any_of(full.begin(), full.end(), [&](const FullColourIcon& f) {
            return f.member == member && f.changed;
        });
    };
    const auto standInChanged = [&](std::size_t member) {
        return std::any_of(drawn.begin(), drawn.end(),
                           [&](const DrawnIcon& d) { return d.member == member && d.changed; });
    };
    // A drawn size standing in for a full-colour image shows once it was drawn on (and the image
    // was not): then Save writes it in the image's place.
    // A 2-colour image drawn on stays one while its cells fit its two colours.
    const auto drawnDepth = [&](const DrawnIcon& d) {
        // A drawn size that is new, or whose index lies beyond the family, counts as 4 bits, as
        // does one from a member of any depth but 1.
        if (!d.member || *d.member >= edited.family.members.size())
            return 4;
        const IconMember& m = edited.family.members[*d.member];
        if (m.depth != 1)
            return 4;
        if (!d.changed)
            return 1;
        const std::optional<std::array<QRgb, 2>> two = twoColoursOf(m);
        return two && fitsTwoColours(pictureWithAlpha(d.icon), *two) ? 1 : 4;
    };
    // A member held both ways gets one entry, by the same precedence as in encodeEditedFamily: the
    // drawn size when only that was changed, the full-colour image when neither or both were.
    for (const DrawnIcon& d : drawn)
        if (!d.member || !isFull(*d.member) || (d.changed && !fullChanged(*d.member)))
            entries.push_back({SizeEntry::Kind::Drawn, d.side, d.side, drawnDepth(d), false, 0,
                               d.icon, std::nullopt, false});
    for (std::size_t k = 0; k < full.size(); ++k) {
        const FullColourIcon& f = full[k];
        if (standInChanged(f.member) && !f.changed)
            continue;
        // The pixels go in as the icon's colour image with a null mask, so their alpha stays in
        // them; entryPicture takes them out again through color(). `k` is the place in `full`.
        entries.push_back({SizeEntry::Kind::Drawn, f.side, f.side, f.depth, f.png, f.member,
                           surface::IconImage(f.pixels, QImage()), k, f.changed});
    }
    for (std::size_t i = 0; i < edited.family.members.size(); ++i) {
        const IconMember& m = edited.family.members[i];
        if (isFull(i) || std::any_of(drawn.begin(), drawn.end(),
                                     [&](const DrawnIcon& d) { return d.member == i; }))
            continue;
        entries.push_back(
            {SizeEntry::Kind::Kept, m.width, m.height, m.depth, m.png, i, {}, std::nullopt, false});
    }
    for (const EnlargedSize& e : edited.enlarged) {
        const auto source = std::find_if(drawn.begin(), drawn.end(),
                                         [&](const DrawnIcon& d) { return d.side == e.source; });
        // The entry carries the source's icon at its own size; entryPicture enlarges it when the
        // picture is wanted.
        if (source != drawn.end())
            entries.push_back({SizeEntry::Kind::Enlarged, e.side, e.side,
                               e.side == kLargestFamilySide ? 32 : 4, e.side == kLargestFamilySide,
                               0, source->icon, std::nullopt, false});
    }
    // Kind decides between entries of the same width and height; those of the same kind stay in
    // the order collected.
    std::stable_sort(entries.begin(), entries.end(), [](const SizeEntry& a, const SizeEntry& b) {
        return std::tuple(std::int64_t(a.width) * a.height, a.width, int(a.kind)) <
               std::tuple(std::int64_t(b.width) * b.height, b.width, int(b.kind));
    });
    return entries;
}

bool isRemovable(const EditedFamily& edited, const SizeEntry& entry) {
    if (entry.kind != SizeEntry::Kind::Drawn)
        return true;
    // A drawn size can go unless it is the 32 × 32.
    if (!entry.full)
        return entry.width != surface::kIconSide;
    // A full-colour image stays when the 32 × 32 drawn size holds the same member. An empty
    // grid->member equals no index, so it blocks nothing.
    const DrawnSize* grid = edited.drawnOf(surface::kIconSide);
    return !grid || grid->member != entry.member;
}

// With no full-colour image chosen, one still counts as on the grid while the drawn size shown
// there holds its member.
bool isOnGrid(const EditedFamily& edited, std::size_t full) {
    if (edited.chosenFull)
        return *edited.chosenFull == full;
    const DrawnSize* grid = edited.onGrid();
    return grid && grid->member && full < edited.full.size() &&
           edited.full[full].member == *grid->member;
}

// The result is a place in edited.full, not a member index.
std::optional<std::size_t> fullStoodInFor(const EditedFamily& edited, int side) {
    const DrawnSize* drawn = edited.drawnOf(side);
    if (!drawn || !drawn->member)
        return std::nullopt;
    for (std::size_t k = 0; k < edited.full.size(); ++k)
        if (edited.full[k].member == *drawn->member)
            return k;
    return std::nullopt;
}

QImage entryPicture(const EditedFamily& edited, const SizeEntry& entry) {
    switch (entry.kind) {
    case SizeEntry::Kind::Drawn:
        if (entry.full) {
            // What Save writes: the pixels as read while unchanged, else as the depth stores them.
            if (!entry.changed || entry.depth == 32)
                return entry.icon.color();
            // Encoding and decoding again brings out what the depth costs, such as an 8-bit image
            // with more than 256 colours being reduced. If the encoder refuses the pixels, they
            // are shown as drawn.
            try {
                return formats::decodeIcoImagePixels(
                    storedAtDepth(entry.icon.color(), entry.depth, entry.png).data);
            } catch (const surface::EditorError&) {
                return entry.icon.color();
            }
        }
        return pictureWithAlpha(madeOfSize(entry.icon, entry.width));
    case SizeEntry::Kind::Enlarged:
        return pictureWithAlpha(enlargedFrom(entry.icon, entry.width));
    case SizeEntry::Kind::Kept:
        // An entry made before a removal may hold an index past the end; it then gets the null
        // picture below.
        if (entry.member < edited.family.members.size())
            return keptPicture(edited.family.members[entry.member]);
        break;
    }
    return {};
}

QImage keptPicture(const IconMember& member) {
    try {
        return pictureWithAlpha(decodeMember(member));
    } catch (const surface::EditorError&) {
        return {}; // shown empty; it is still kept and can be removed
    }
}

} // namespace icon
