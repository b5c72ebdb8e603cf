#include "icon/made_depths.h"

#include "colour/full_colour_size.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "icon/clipboard_image.h"
#include "icon/depth_encoding.h"
#include "icon/family_sizes.h"
#include "icon/preview.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace icon {

namespace {

struct Source {
    int side = 0;
    bool full = false;
    int depth = 4;
    const QImage* pixels = nullptr;
    const surface::IconImage* icon = nullptr;
};

// Smaller is better: distance, then full colour, then the larger side, then the deeper.
auto rankOf(const Source& s, int side) {
    return std::tuple(s.side > side ? s.side - side : side - s.side, s.full ? 0 : 1, -s.side,
                      -s.depth);
}

// A 32-bit image (a bitmap, or a PNG) made for the family, as the family holds one read.
IconMember madeMember(const formats::StoredIcoImage& stored, bool png) {
    IconMember member;
    member.width = stored.width;
    member.height = stored.height;
    member.depth = 32;
    member.png = png;
    member.entry = stored.entry;
    member.data = stored.data;
    return member;
}

} // namespace

QImage fullColourMadeOf(std::span<const DrawnIcon> drawn, std::span<const FullColourIcon> full,
                        int side) {
    std::vector<Source> sources;
    for (const DrawnIcon& d : drawn)
        sources.push_back({d.side, false, 4, nullptr, &d.icon});
    for (const FullColourIcon& f : full)
        sources.push_back({f.side, true, f.depth, &f.pixels, nullptr});
    if (sources.empty())
        return {};
    const Source& best = *std::min_element(sources.begin(), sources.end(), [&](auto& a, auto& b) {
        return rankOf(a, side) < rankOf(b, side);
    });
    // A 16-colour size as Save writes it: its table colours, see-through where its mask is.
    const QImage picture =
        best.full ? *best.pixels : pictureWithAlpha(madeOfSize(*best.icon, best.icon->width()));
    return normalisedPixels(colour::scaledInLinearLight(picture, QSize(side, side)));
}

bool hasFullColourOf(const EditedFamily& edited, int side) {
    return std::any_of(edited.family.members.begin(), edited.family.members.end(),
                       // A PNG image counts as 32 bits.
                       [&](const IconMember& m) { return m.isSquareOf(side) && m.depth == 32; });
}

bool isSixteenColourSize(const SizeEntry& entry) {
    return entry.kind == SizeEntry::Kind::Drawn && !entry.full &&
           grid::layoutOfSide(entry.width).has_value();
}

bool takesPicture(const SizeEntry& entry) {
    return entry.width == entry.height &&
           (entry.full || isSixteenColourSize(entry) || !grid::layoutOfSide(entry.width));
}

std::size_t addFullColourImage(EditedFamily& edited, const QImage& pixels) {
    const formats::StoredIcoImage stored = storedAtDepth(normalisedPixels(pixels), 32);
    const IconMember& member = edited.family.members.emplace_back(madeMember(stored, false));
    // Its cells show what the file will hold, so that it counts as changed only once drawn on.
    FullColourSize size{edited.family.members.size() - 1,
                        member.width,
                        32,
                        false,
                        normalisedPixels(formats::decodeIcoImagePixels(member.data)),
                        {}};
    surface::Raster sheet(grid::kSize, grid::kSize);
    drawFullColourSheet(sheet, size.opened);
    size.sheet = sheet.image();
    edited.full.push_back(std::move(size));
    return edited.full.size() - 1;
}

surface::IconImage sixteenColoursOf(const QImage& pixels, surface::Color transColor,
                                    colour::Dither dither) {
    const QImage cells = colour::reduceToPalette(pixels, transColor, dither);
    const QImage in = pixels.convertToFormat(QImage::Format_ARGB32);
    const int w = cells.width(), h = cells.height();
    QImage color(w, h, QImage::Format_RGB32), mask(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The transparent colour stands for see-through pixels alone: an opaque pixel always
            // has a table colour of its own.
            const bool transparent = qAlpha(in.pixel(x, y)) < 128;
            color.setPixel(x, y,
                           transparent ? surface::toQRgb(surface::clBlack) : cells.pixel(x, y));
            mask.setPixel(x, y, surface::toQRgb(transparent ? surface::clWhite : surface::clBlack));
        }
    return surface::IconImage(color, mask);
}

DrawnSize& makeSixteenColourImage(EditedFamily& edited, const surface::IconImage& icon,
                                  surface::Color transColor) {
    const int side = icon.width();
    const grid::CellLayout layout = grid::layoutOfSide(side).value_or(grid::kIconLayout);
    surface::Raster sheet(grid::kSize, grid::kSize);
    drawSheet(sheet, icon, transColor);
    const surface::IconImage shown = iconOfCells(sheet, transColor, layout);
    const formats::StoredIcoImage stored = formats::storedImageOf(shown);

    DrawnSize* drawn = edited.drawnOf(side);
    if (!drawn) {
        const auto at = std::find_if(edited.drawn.begin(), edited.drawn.end(),
                                     [&](const DrawnSize& d) { return d.side > side; });
        drawn = &*edited.drawn.insert(at, DrawnSize{side, std::nullopt, {}, {}});
    }
    // A drawn size made in the editor, or standing in for a full-colour image (its member is that
    // image), gets an image of its own beside the others of its size; one read as 16 colours (or
    // 2) is replaced in its place.
    if (!drawn->member || edited.family.members[*drawn->member].depth > 4) {
        IconMember member;
        member.width = member.height = side;
        member.depth = 4;
        edited.family.members.push_back(member);
        drawn->member = edited.family.members.size() - 1;
    }
    IconMember& member = edited.family.members[*drawn->member];
    member.depth = 4;
    member.png = false;
    member.entry = stored.entry;
    member.data = stored.data;
    member.made = {};
    drawn->opened = shown;
    drawn->sheet = sheet.image();
    return *drawn;
}

void replaceByPng(EditedFamily& edited, int side, const QImage& picture) {
    for (std::size_t i = edited.family.members.size(); i-- > 0;)
        if (edited.family.members[i].isSquareOf(side))
            removeMember(edited, i);
    std::erase_if(edited.enlarged, [&](const EnlargedSize& e) { return e.side == side; });
    const formats::StoredIcoImage stored =
        formats::storedPng(colour::fullColourOfSide(picture, side));
    edited.family.members.push_back(madeMember(stored, true));
}

} // namespace icon
