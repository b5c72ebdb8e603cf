#pragma once

#include "grid/cell_layout.h"
#include "icon/full_colour_sheet.h"
#include "icon/icon_family.h"
#include "surface/color.h"
#include "surface/icon_image.h"
#include "surface/icon_side.h"
#include "surface/raster.h"

#include <QByteArray>
#include <QImage>
#include <optional>
#include <span>
#include <vector>

namespace icon {

// A size of the icon drawn cell by cell on the grid.
struct DrawnSize {
    int side = surface::kIconSide;
    // The family's image it shows, saved as it was read while the cells show it unchanged.
    std::optional<std::size_t> member;
    // Its icon as its cells first showed it; null for a size made in the editor, which is always
    // saved from its cells.
    surface::IconImage opened;
    // Its editing raster while another size is on the grid.
    QImage sheet;
};

// A size that follows a drawn one, enlarged by whole pixels whenever that one changes.
struct EnlargedSize {
    int side = 0;
    int source = surface::kIconSide;
    bool operator==(const EnlargedSize&) const = default;
};

// The icon as the editor holds it: the family as read, the sizes drawn on the grid (always the
// 32 × 32 among them), the sizes enlarged from them, and the size the grid shows.
struct EditedFamily {
    IconFamily family;
    std::vector<DrawnSize> drawn{DrawnSize{}}; // smallest first
    std::vector<EnlargedSize> enlarged;
    int chosen = surface::kIconSide;
    // The family's images drawn at their own depth, and the one of them on the grid, if any:
    // then `chosen` is its side and no drawn size is on the grid.
    std::vector<FullColourSize> full;
    std::optional<std::size_t> chosenFull;

    DrawnSize* drawnOf(int side);
    const DrawnSize* drawnOf(int side) const;
    // The drawn size on the grid: none while a full-colour image is.
    DrawnSize* onGrid();
    const DrawnSize* onGrid() const;
    // The full-colour image on the grid, if one is.
    FullColourSize* fullOnGrid();
    // Whether a drawn size only stands in for the full-colour image of its member, which the strip
    // shows and Save writes instead.
    bool standsIn(const DrawnSize& drawn) const;
    // Something beside the 32 × 32: the window then shows the strip of sizes.
    bool hasSeveralSizes() const;
};

// A drawn size's icon as it would be saved now.
struct DrawnIcon {
    int side = surface::kIconSide;
    surface::IconImage icon;
    bool changed = false;
    std::optional<std::size_t> member;
};

// An editing raster showing `icon` in the cells of its size: the grid and frame, each cell the
// icon's pixel drawn through its mask over `transColor`, as an opened icon reaches the cells.
void drawSheet(surface::Raster& image1, const surface::IconImage& icon, surface::Color transColor);
// The same from a transfer raster of one pixel per cell, `layout.cells` square: every cell takes
// its pixel. The brush is left on the last colour.
void drawSheet(surface::Raster& image1, const surface::Raster& transfer,
               const grid::CellLayout& layout);

// The sizes a family opens with: the grid's 32 × 32 (its cells already drawn, showing
// `gridIcon`) and each of 16, 24 and 48 the family holds square, from its 16-colour image first
// (then 1 bit, then the first one that is not drawn in full colour), drawn with `transColor` for
// its see-through pixels; and every image drawn at its own depth (fullColourSizesOf). An image
// that cannot be decoded is no drawn size; it stays in the family as it was read.
EditedFamily editedFamilyOf(IconFamily family, const surface::IconImage& gridIcon,
                            surface::Color transColor);

// The icon file for the family with its drawn sizes as `drawn` gives them, smallest first: a
// drawn size unchanged keeps its image as read (and its side's other images); a changed one is a
// 4-bit image in the place of its own, and its side's other images go, since a reader would show
// their old picture; a drawn size the family lacked is added. Every other image is kept as read;
// enlarged sizes are made from their source's icon, reduced to the table colours, by whole
// pixels, stored as PNG at 256. A family that is the grid's 32 × 32 alone gives exactly
// encodeIco's bytes. Throws encodeIco's errors.
// Full-colour images (`full`): an unchanged one as read, a changed one at its own depth
// (storedAtDepth) in its place; then its side's other images go as well, unless `keepOthers`.
// With `keepOthers` a changed 16-colour size keeps its side's other images too.
QByteArray encodeEditedFamily(const IconFamily& family, std::span<const DrawnIcon> drawn,
                              std::span<const EnlargedSize> enlarged = {},
                              std::span<const FullColourIcon> full = {}, bool keepOthers = false);

// An enlarged size's picture from its source's icon.
surface::IconImage enlargedFrom(const surface::IconImage& source, int side);

// The image of an enlarged size of `side`, from the drawn sizes: the largest that divides it.
std::optional<int> enlargementSource(const EditedFamily& edited, int side);

// Takes one image out of the family, keeping the drawn sizes pointing at theirs.
void removeMember(EditedFamily& edited, std::size_t index);

// Whether two states of the icon hold the same sizes, images and sheets, and show the same size.
bool sameEdits(const EditedFamily& a, const EditedFamily& b);

// One entry of the strip of sizes: a drawn size, an image of the family the grid cannot draw
// (kept as it is), or an enlarged size.
struct SizeEntry {
    enum class Kind { Drawn, Kept, Enlarged } kind = Kind::Drawn;
    int width = 0;
    int height = 0;
    int depth = 4;
    bool png = false;
    std::size_t member = 0; // for a kept or full-colour image, its place in the family
    // A drawn size's icon now, or an enlarged size's source icon; null for a kept image. For a
    // full-colour image its pixels now, without a mask.
    surface::IconImage icon;
    // For an image drawn at its own depth, its place in EditedFamily::full.
    std::optional<std::size_t> full;
    bool changed = false;
};

// Every size of the icon as the strip shows it, smallest first (a drawn size before other images
// of its size).
std::vector<SizeEntry> sizeEntriesOf(const EditedFamily& edited, std::span<const DrawnIcon> drawn,
                                     std::span<const FullColourIcon> full = {});

// Whether the strip's entry may be taken out: anything but the 32 × 32 the icon always has (its
// 16-colour image, or the full-colour image that one stands in for).
bool isRemovable(const EditedFamily& edited, const SizeEntry& entry);

// Whether the strip marks full-colour image `full` as the one on the grid: it is, or the drawn
// size standing in for it is.
bool isOnGrid(const EditedFamily& edited, std::size_t full);

// The full-colour image the drawn size of `side` stands in for, as its place in `full`.
std::optional<std::size_t> fullStoodInFor(const EditedFamily& edited, int side);

// An entry's picture with alpha, as it is saved: a drawn size in the table's colours, a kept
// image decoded (null when it cannot be), an enlarged size made from its source, a full-colour
// image as its depth stores it.
QImage entryPicture(const EditedFamily& edited, const SizeEntry& entry);
// A kept image's picture: the image as read, its mask in its alpha; null when it cannot be
// decoded.
QImage keptPicture(const IconMember& member);

} // namespace icon
