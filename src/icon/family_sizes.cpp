/*
 * Gives an icon family a chosen set of square sizes, keeping the images it has and making the
 * missing ones. imagesOfSizes first gathers the pictures others can be made from, keyed by side,
 * with the grid under 32. It then goes through the wanted sides in ascending order: family images
 * are stored as they are, sides up to 48 are made from the nearest gathered picture, and larger
 * ones are enlarged from the 48 or the grid. encodeFamilyOfSizes flattens the result into one
 * file.
 */
#include "icon/family_sizes.h"

#include "formats/ico_writer.h"
#include "icon/stored_member.h"
#include "surface/editor_error.h"
#include "surface/icon_side.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace icon {

using surface::IconImage;

namespace {

// The share of each source pixel in a target pixel along one axis, when `to` < `from`.
struct Cover {
    // Index of the first source pixel the target pixel touches; the weights belong to it and the
    // pixels following it.
    int first = 0;
    std::vector<double> weights;
};

// Splits `from` source pixels into `to` equal spans. From 48 to 32 each span is 1.5 wide: target 0
// starts at pixel 0 with weights 1 and 0.5, target 1 starts at pixel 1 with weights 0.5 and 1.
std::vector<Cover> coversOf(int from, int to) {
    std::vector<Cover> covers(static_cast<std::size_t>(to));
    for (int t = 0; t < to; ++t) {
        // One target's end is computed by the same expression as the next one's start, so
        // neighbouring spans meet without a gap or an overlap.
        const double start = double(t) * from / to, end = double(t + 1) * from / to;
        Cover& c = covers[std::size_t(t)];
        c.first = int(std::floor(start));
        for (int s = c.first; s < from && s < end; ++s)
            c.weights.push_back(std::min<double>(s + 1, end) - std::max<double>(s, start));
    }
    return covers;
}

// The pixels start out unset, so a caller has to write every one of them.
QImage blank(int w, int h) {
    return QImage(w, h, QImage::Format_RGB32);
}

// The pixel as the icon file stores it: a table colour, or transparent.
void put(QImage& color, QImage& mask, int x, int y, bool transparent, surface::Color c) {
    // A transparent pixel is black under a white mask, the pair that leaves the background
    // unchanged when an icon is drawn by AND and XOR. Its colour `c` is ignored.
    const surface::Color stored =
        transparent ? surface::clBlack : surface::kPalette[formats::nearestPaletteIndex(c)];
    color.setPixel(x, y, surface::toQRgb(stored));
    mask.setPixel(x, y, surface::toQRgb(transparent ? surface::clWhite : surface::clBlack));
}

// Needs an exact match with a table colour. Transparent pixels are not looked at, since their
// colour is never seen.
bool inPalette(const IconImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!image.transparentAt(x, y) &&
                std::find(surface::kPalette.begin(), surface::kPalette.end(),
                          image.colorAt(x, y)) == surface::kPalette.end())
                return false;
    return true;
}

// The family's image of a side to make others from: the one drawn for 16 colours first.
std::optional<IconImage> drawnOfSide(const IconFamily& family, int side) {
    std::vector<const IconMember*> candidates;
    for (const IconMember& m : family.members)
        if (m.isSquareOf(side))
            candidates.push_back(&m);
    // 4 bits comes first, then 1 bit, then any other depth; the stable sort keeps the family's
    // order among equals.
    std::stable_sort(candidates.begin(), candidates.end(), [](auto* a, auto* b) {
        auto rank = [](const IconMember* m) { return m->depth == 4 ? 0 : m->depth == 1 ? 1 : 2; };
        return rank(a) < rank(b);
    });
    for (const IconMember* m : candidates) {
        try {
            return decodeMember(*m);
        } catch (const surface::EditorError&) {
            // An image that cannot be decoded is no source; the next one may be.
        }
    }
    // imagesOfSizes then leaves this side out of its sources.
    return std::nullopt;
}

// Wraps the picture in a temporary member, so that storedMember encodes it like a member of the
// family: 32 bits as PNG, otherwise 4 bits.
formats::StoredIcoImage storedMade(const IconImage& image, bool png) {
    IconMember made;
    made.width = image.width();
    made.height = image.height();
    made.depth = png ? 32 : 4;
    made.png = png;
    made.made = image;
    return storedMember(made);
}

} // namespace

// Has two ways: sampling when the target is at least as large as the source on both axes, area
// averaging otherwise. Both reduce to the table colours, so even a copy at the same size can
// change colours.
IconImage madeOfSize(const IconImage& source, int side) {
    const int w = source.width(), h = source.height();
    QImage color = blank(side, side), mask = blank(side, side);
    if (side >= w && side >= h) {
        // Row by row, as put() would store each pixel: the strip makes every drawn size's
        // picture this way when an icon family opens.
        const QImage sourceColor = source.color().convertToFormat(QImage::Format_RGB32);
        // The conversion to RGB32 makes it valid to read the scan lines as QRgb below, whatever
        // format the source has.
        const QImage sourceMask = source.mask().convertToFormat(QImage::Format_RGB32);
        // The source column for each x is the same in every row, so it is worked out once.
        std::vector<int> columns(static_cast<std::size_t>(side));
        for (int x = 0; x < side; ++x)
            columns[std::size_t(x)] = pixelUnderCentre(x, w, side);
        for (int y = 0; y < side; ++y) {
            const int sy = pixelUnderCentre(y, h, side);
            const auto* c = reinterpret_cast<const QRgb*>(sourceColor.constScanLine(sy));
            const auto* m = reinterpret_cast<const QRgb*>(sourceMask.constScanLine(sy));
            auto* outColor = reinterpret_cast<QRgb*>(color.scanLine(y));
            auto* outMask = reinterpret_cast<QRgb*>(mask.scanLine(y));
            for (int x = 0; x < side; ++x) {
                const int sx = columns[std::size_t(x)];
                // Any mask colour but black counts as transparent, not just white.
                const bool transparent = surface::fromQRgb(m[sx]) != surface::clBlack;
                const surface::Color stored =
                    transparent
                        ? surface::clBlack
                        : surface::kPalette[formats::nearestPaletteIndex(surface::fromQRgb(c[sx]))];
                outColor[x] = surface::toQRgb(stored);
                outMask[x] = surface::toQRgb(transparent ? surface::clWhite : surface::clBlack);
            }
        }
        return IconImage(color, mask);
    }
    const std::vector<Cover> across = coversOf(w, side), down = coversOf(h, side);
    for (int y = 0; y < side; ++y) {
        const Cover& cy = down[std::size_t(y)];
        for (int x = 0; x < side; ++x) {
            const Cover& cx = across[std::size_t(x)];
            // `area` sums everything the target pixel covers, `alpha` only the opaque part; the
            // colour sums are weighted by the opaque part alone.
            double area = 0, alpha = 0, r = 0, g = 0, b = 0;
            for (std::size_t j = 0; j < cy.weights.size(); ++j)
                for (std::size_t i = 0; i < cx.weights.size(); ++i) {
                    const int sx = cx.first + int(i), sy = cy.first + int(j);
                    const double weight = cx.weights[i] * cy.weights[j];
                    area += weight;
                    // Skipped after `area` has grown but before `alpha` does: the pixel counts
                    // towards transparency without darkening the colour.
                    if (source.transparentAt(sx, sy))
                        continue;
                    const surface::Color c = source.colorAt(sx, sy);
                    alpha += weight;
                    r += weight * surface::redOf(c);
                    g += weight * surface::greenOf(c);
                    b += weight * surface::blueOf(c);
                }
            // Exactly half covered stays opaque. From 48 to 32 a target covers 1.5 × 1.5 = 2.25:
            // with 1 opaque it is transparent (2 < 2.25), with 1.5 opaque it is kept (3 ≥ 2.25).
            const bool transparent = alpha * 2 < area;
            // Dividing by the opaque area, not the whole, keeps edges at full strength: a red of
            // 255 over half the area gives 127.5 / 0.5 = 255. The test on alpha avoids dividing by
            // zero where everything is transparent.
            const auto channel = [&](double sum) {
                return alpha > 0 ? std::clamp(int(std::lround(sum / alpha)), 0, 255) : 0;
            };
            put(color, mask, x, y, transparent, surface::rgb(channel(r), channel(g), channel(b)));
        }
    }
    return IconImage(color, mask);
}

// Copies colours exactly, with no reduction to the table, unlike madeOfSize. Integer division
// picks the source pixel: at factor 3, columns 0 to 2 read source column 0 and column 3 reads
// column 1.
IconImage enlarged(const IconImage& source, int factor) {
    const int w = source.width() * factor, h = source.height() * factor;
    const QImage color = source.color().convertToFormat(QImage::Format_RGB32);
    const QImage mask = source.mask().convertToFormat(QImage::Format_RGB32);
    QImage bigColor = blank(w, h), bigMask = blank(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* c = reinterpret_cast<const QRgb*>(color.constScanLine(y / factor));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y / factor));
        auto* outColor = reinterpret_cast<QRgb*>(bigColor.scanLine(y));
        auto* outMask = reinterpret_cast<QRgb*>(bigMask.scanLine(y));
        for (int x = 0; x < w; ++x) {
            outColor[x] = c[x / factor];
            outMask[x] = m[x / factor];
        }
    }
    return IconImage(bigColor, bigMask);
}

std::vector<SideImages> imagesOfSizes(const IconFamily& family, const IconImage& grid,
                                      std::span<const int> sides) {
    const std::set<int> wanted(sides.begin(), sides.end());
    // The empty test must come first, since the other two dereference the set's ends.
    if (wanted.empty() || *wanted.begin() < 1 || *wanted.rbegin() > kLargestFamilySide)
        throw surface::EditorError(surface::messages::iconNotValid());

    // The drawn sizes the others are made from: the grid as it is saved, and the family's own.
    std::map<int, IconImage> drawn;
    // Entered before the family's images, so a 32 × 32 in the family never replaces the grid as a
    // source. It also means `drawn` is never empty.
    drawn.emplace(surface::kIconSide, madeOfSize(grid, surface::kIconSide));
    for (const IconMember& m : family.members)
        if (m.width == m.height && m.width <= kLargestDrawnSide && !drawn.contains(m.width))
            if (std::optional<IconImage> image = drawnOfSide(family, m.width))
                drawn.emplace(m.width, *image);

    std::vector<SideImages> all;
    for (const int side : wanted) {
        SideImages& each = all.emplace_back();
        each.side = side;
        // Labels the image 4 bits even if it is stored as PNG; encodeFamilyOfDepths relies on this
        // to tell it from a full-colour one.
        auto made = [&](formats::StoredIcoImage image) {
            each.images.push_back({std::move(image), 4, true});
        };
        if (side == surface::kIconSide && family.isGridAlone()) {
            made(formats::storedImageOf(grid));
            continue;
        }
        // All images of the side are taken, at every depth and in the family's order.
        for (const IconMember& m : family.members)
            if (m.isSquareOf(side))
                each.images.push_back({storedMember(m), m.depth, !m.isRead()});
        // A side with any image is left at that, even if the image could not be decoded as a
        // source.
        if (!each.images.empty())
            continue;
        if (side == surface::kIconSide) {
            made(formats::storedImageOf(grid));
        } else if (side <= kLargestDrawnSide) {
            const auto nearest =
                std::min_element(drawn.begin(), drawn.end(), [&](auto& a, auto& b) {
                    // For side 40 with 32 and 48 drawn, both are 8 away and the larger, 48, wins;
                    // for side 20 with 16 and 32, 16 wins by 4 against 12.
                    return nearerSide(a.first, b.first, side);
                });
            made(formats::storedImageOf(madeOfSize(nearest->second, side)));
        } else {
            // Sides here are above 48. 96 and 240 are multiples of 48 and use that picture if
            // there is one; 64 and 256 are not, so they come from the grid.
            const auto large = drawn.find(kLargestDrawnSide);
            const IconImage& source = large != drawn.end() && side % kLargestDrawnSide == 0
                                          ? large->second
                                          : drawn.at(surface::kIconSide);
            // 256 is the grid's 32 enlarged 8 times. 100 is a multiple of neither 48 nor 32, so
            // madeOfSize samples the grid, and some source pixels come out wider than others.
            const IconImage image = side % source.width() == 0
                                        ? enlarged(source, side / source.width())
                                        : madeOfSize(source, side);
            // An enlargement has its source's colours: the small picture tells.
            made(storedMade(image, side == kLargestFamilySide || !inPalette(source)));
        }
    }
    return all;
}

QByteArray encodeFamilyOfSizes(const IconFamily& family, const IconImage& grid,
                               std::span<const int> sides) {
    std::vector<formats::StoredIcoImage> images;
    // The sides come in ascending order, so the images are handed on smallest first. The temporary
    // result lasts for the whole loop, so its images can be moved out.
    for (SideImages& each : imagesOfSizes(family, grid, sides))
        for (SideImage& one : each.images)
            images.push_back(std::move(one.stored));
    return formats::composeIcoFile(images);
}

} // namespace icon
