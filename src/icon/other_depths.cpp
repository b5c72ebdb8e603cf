/*
 * Keeps the images of one size in step when one of them was changed. staleImagesOf collects the
 * sides with a change and lists the unchanged images of those sides; updateStaleImages then
 * redraws the listed ones from the changed image. Both take that image from changedOf, so the
 * depth reported belongs to the image used. A StaleImage holds a position, not a pointer, so
 * `drawn` and `full` must be in the order of edited.drawn and edited.full, and the list must be
 * used before images are added or removed.
 */
#include "icon/other_depths.h"

#include "colour/picture_fit.h"
#include "colour/table_reduce.h"
#include "icon/clipboard_image.h"
#include "icon/preview.h"
#include "icon/two_colour_images.h"
#include "surface/palette.h"

#include <algorithm>
#include <array>
#include <optional>

namespace icon {

namespace {

// The changed image of a side as a picture with alpha, and its depth.
struct Changed {
    QImage pixels;
    int depth = 4;
};

// A changed full-colour image is taken before a drawn one, whatever their depths; with depths 8
// and 32 both changed, the 32 is used. Of two equally deep, the first stays, as the comparison is
// strict.
std::optional<Changed> changedOf(int side, std::span<const DrawnIcon> drawn,
                                 std::span<const FullColourIcon> full) {
    std::optional<Changed> best;
    for (const FullColourIcon& f : full)
        if (f.changed && f.side == side && (!best || f.depth > best->depth))
            best = Changed{f.pixels, f.depth};
    if (best)
        return best;
    for (const DrawnIcon& d : drawn)
        if (d.changed && d.side == side)
            return Changed{pictureWithAlpha(d.icon), 4};
    return std::nullopt;
}

// False for a drawn size without a member, which therefore cannot stand in for a full-colour
// image.
bool isMemberOf(std::optional<std::size_t> member, std::span<const FullColourIcon> full) {
    return member && std::any_of(full.begin(), full.end(),
                                 [&](const FullColourIcon& f) { return f.member == *member; });
}

// The cells of `layout` showing `pixels` in the 16 colours, as a stale 16-colour image of the
// changed size is updated.
surface::Raster sixteenColourSheet(const QImage& pixels, surface::Color transColor,
                                   const grid::CellLayout& layout) {
    const QImage cells = colour::paletteCells(pixels, transColor);
    surface::Raster transfer(cells.width(), cells.height());
    transfer.setImage(cells);
    surface::Raster sheet(grid::kSize, grid::kSize);
    drawSheet(sheet, transfer, layout);
    return sheet;
}

// The cells of `layout` showing `pixels` in the two colours of a 2-colour image, where both are
// table colours the cells can hold and neither is the transparent colour where a pixel is
// opaque (that cell would become a hole); none otherwise.
std::optional<surface::Raster> twoColourSheet(const QImage& pixels,
                                              const std::array<QRgb, 2>& table,
                                              surface::Color transColor,
                                              const grid::CellLayout& layout) {
    // The alpha bits are set so that the colour channels alone decide the match.
    for (const QRgb c : table)
        if (std::ranges::find(surface::kPalette, surface::fromQRgb(c | 0xFF000000u)) ==
            surface::kPalette.end())
            return std::nullopt;
    QImage cells = colour::reduceToTable(pixels, table);
    if (!fitsTwoColours(cells, table))
        return std::nullopt;
    // See-through pixels are painted in the transparent colour here, while their alpha still tells
    // them apart; the conversion to RGB32 below drops it. Rows are read as QRgb, so the reduced
    // image must have 32 bits per pixel.
    for (int y = 0; y < cells.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cells.scanLine(y));
        for (int x = 0; x < cells.width(); ++x) {
            // With white as the transparent colour, a single opaque white pixel gives up the
            // two-colour sheet, and the caller falls back to the 16 colours.
            if (qAlpha(line[x]) != 0 && surface::fromQRgb(line[x]) == transColor)
                return std::nullopt;
            line[x] = qAlpha(line[x]) == 0 ? surface::toQRgb(transColor) : line[x];
        }
    }
    surface::Raster transfer(cells.width(), cells.height());
    transfer.setImage(cells.convertToFormat(QImage::Format_RGB32));
    surface::Raster sheet(grid::kSize, grid::kSize);
    drawSheet(sheet, transfer, layout);
    return sheet;
}

} // namespace

std::vector<StaleImage> staleImagesOf(const EditedFamily& edited, std::span<const DrawnIcon> drawn,
                                      std::span<const FullColourIcon> full) {
    std::vector<StaleImage> stale;
    std::vector<int> sides;
    for (const DrawnIcon& d : drawn)
        if (d.changed)
            sides.push_back(d.side);
    for (const FullColourIcon& f : full)
        if (f.changed)
            sides.push_back(f.side);
    // std::unique drops only neighbouring duplicates, so the sort must come first: 48, 16, 48
    // becomes 16, 48. Left in twice, 48 would list its stale images twice.
    std::sort(sides.begin(), sides.end());
    sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
    for (const int side : sides) {
        // Never empty here: each side was collected from an image that changedOf accepts by the
        // same test.
        const int changedDepth = changedOf(side, drawn, full)->depth;
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const DrawnIcon& d = drawn[k];
            // A drawn size standing in for a full-colour image is that image.
            if (d.side == side && !d.changed && !isMemberOf(d.member, full))
                stale.push_back({StaleImage::Kind::Drawn, k, side, 4, changedDepth});
        }
        for (std::size_t k = 0; k < full.size(); ++k) {
            const FullColourIcon& f = full[k];
            const bool standInChanged =
                std::any_of(drawn.begin(), drawn.end(),
                            [&](const DrawnIcon& d) { return d.changed && d.member == f.member; });
            if (f.side == side && !f.changed && !standInChanged)
                stale.push_back({StaleImage::Kind::Full, k, side, f.depth, changedDepth});
        }
        for (std::size_t i = 0; i < edited.family.members.size(); ++i) {
            const IconMember& m = edited.family.members[i];
            // Members behind a drawn or full-colour size were dealt with in the loops above; only
            // the rest count as kept.
            const bool shown = isMemberOf(i, full) ||
                               std::any_of(drawn.begin(), drawn.end(),
                                           [&](const DrawnIcon& d) { return d.member == i; });
            if (m.isSquareOf(side) && !shown)
                stale.push_back({StaleImage::Kind::Kept, i, side, m.depth, changedDepth});
        }
    }
    return stale;
}

void updateStaleImages(EditedFamily& edited, std::span<const DrawnIcon> drawn,
                       std::span<const FullColourIcon> full, std::span<const StaleImage> stale,
                       surface::Color transColor, QImage* gridSheet) {
    for (const StaleImage& s : stale) {
        // Looked up in `drawn` and `full`, not in the sheets being written, so one update does not
        // feed the next.
        const std::optional<Changed> changed = changedOf(s.side, drawn, full);
        if (!changed)
            continue;
        const grid::CellLayout layout =
            grid::fullColourLayoutOfSide(s.side).value_or(grid::kIconLayout);
        switch (s.kind) {
        case StaleImage::Kind::Full: {
            surface::Raster sheet(grid::kSize, grid::kSize);
            drawFullColourSheet(sheet, changed->pixels);
            if (s.index >= edited.full.size())
                break;
            // The image on the grid has its new sheet handed to the caller instead of stored;
            // without `gridSheet` it is left as it is.
            if (edited.chosenFull == s.index) {
                if (gridSheet)
                    *gridSheet = sheet.image();
            } else {
                edited.full[s.index].sheet = sheet.image();
            }
            break;
        }
        case StaleImage::Kind::Drawn: {
            if (s.index >= edited.drawn.size())
                break;
            const DrawnSize& d = edited.drawn[s.index];
            // A drawn size without a member has no stored colours to keep and goes straight to the
            // 16-colour sheet.
            const std::optional<std::array<QRgb, 2>> two =
                d.member && *d.member < edited.family.members.size()
                    ? twoColoursOf(edited.family.members[*d.member])
                    : std::nullopt;
            std::optional<surface::Raster> pair;
            if (two)
                pair = twoColourSheet(changed->pixels, *two, transColor, layout);
            const surface::Raster sheet =
                pair ? *pair : sixteenColourSheet(changed->pixels, transColor, layout);
            // Compared by address, so only the very entry on the grid is diverted to `gridSheet`.
            if (&edited.drawn[s.index] != edited.onGrid())
                edited.drawn[s.index].sheet = sheet.image();
            else if (gridSheet)
                *gridSheet = sheet.image();
            break;
        }
        case StaleImage::Kind::Kept: {
            if (s.index >= edited.family.members.size())
                break;
            IconMember& m = edited.family.members[s.index];
            // A 2-colour image stays one, in its own two colours, where they can show it.
            const std::optional<std::array<QRgb, 2>> two = twoColoursOf(m);
            if (std::optional<formats::StoredIcoImage> stored =
                    two ? storedInTwoColours(changed->pixels, *two) : std::nullopt) {
                // The new data replaces the old and `made` is emptied, so the member has one
                // source of pixels. Its depth is untouched, as it remains a 2-colour image.
                m.data = std::move(stored->data);
                m.entry = stored->entry;
                m.made = {};
                m.png = false;
                break;
            }
            // Made by the editor from now on: saved as its 16-colour image.
            const surface::Raster sheet = sixteenColourSheet(changed->pixels, transColor, layout);
            // Read back with the layout and transparent colour the sheet was drawn with; a
            // different pair would pick other cells or lose the see-through ones.
            m.made = iconOfCells(sheet, transColor, layout);
            // Emptying the data makes isRead() false, which marks `made` as the member's pixels.
            m.data.clear();
            m.depth = 4;
            m.png = false;
            break;
        }
        }
    }
}

} // namespace icon
