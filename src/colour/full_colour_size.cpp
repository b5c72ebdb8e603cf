/*
 * Makes an icon's full-colour images: regionOf decides how much of the square the picture takes,
 * scaledInLinearLight fills that size, and placed pads it with clear pixels to the full side.
 * fullColoursOfSides gives the same images for a list, but sends the sizes that don't grow through
 * one pass over the picture. Images pass between the steps as Format_ARGB32, which the raw QRgb
 * copies rely on.
 */
#include "colour/full_colour_size.h"

#include "colour/linear_shrink.h"
#include "surface/icon_side.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace colour {

namespace {

// The source pixel under the centre of pixel `t` when `from` pixels become `to`.
int underCentre(int t, int from, int to) {
    // Both sides are doubled to keep the half pixel whole: 2 pixels becoming 5 read 0, 0, 1, 1, 1.
    // The result stays below `from` while t is below `to`.
    return int((2 * std::int64_t(t) + 1) * from / (2 * std::int64_t(to)));
}

} // namespace

QImage scaledInLinearLight(const QImage& picture, QSize to) {
    if (picture.isNull() || to.isEmpty())
        return {};
    if (to.width() <= picture.width() && to.height() <= picture.height())
        return shrinkInLinearLight(picture, to, QImage::Format_ARGB32);
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(to, QImage::Format_ARGB32);
    for (int y = 0; y < to.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(
            in.constScanLine(underCentre(y, in.height(), to.height())));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < to.width(); ++x)
            dst[x] = src[underCentre(x, in.width(), to.width())];
    }
    return out;
}

QSize regionOf(QSize picture, int side) {
    constexpr int grid = surface::kIconSide;
    // 64 × 16 at side 16 gives 16 × 4; 200 × 2 would be left with no height, hence the floor of 1.
    if (picture.width() > grid || picture.height() > grid)
        return picture.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
    // A length of 10 at side 48 gives 15. `side` must be at least 1, or clamp's bounds cross.
    const auto scaled = [&](int length) {
        return std::clamp(int(std::lround(double(length) * side / grid)), 1, side);
    };
    return {scaled(picture.width()), scaled(picture.height())};
}

namespace {

// The scaled picture at the top left of a clear side × side image.
QImage placed(const QImage& scaled, int side) {
    if (scaled.size() == QSize(side, side))
        return scaled;
    QImage out(side, side, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < scaled.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(scaled.constScanLine(y)), scaled.width(),
                    reinterpret_cast<QRgb*>(out.scanLine(y)));
    return out;
}

} // namespace

QImage fullColourOfSide(const QImage& picture, int side) {
    if (picture.isNull())
        return {};
    return placed(scaledInLinearLight(picture, regionOf(picture.size(), side)), side);
}

std::vector<QImage> fullColoursOfSides(const QImage& picture, std::span<const int> sides) {
    std::vector<QImage> out(sides.size());
    if (picture.isNull())
        return out;
    std::vector<QSize> smaller;
    std::vector<std::size_t> smallerAt;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const QSize region = regionOf(picture.size(), sides[i]);
        // The same test as in scaledInLinearLight, so a size comes out alike by either route;
        // smallerAt remembers its place in `sides`.
        if (region.width() <= picture.width() && region.height() <= picture.height()) {
            smaller.push_back(region);
            smallerAt.push_back(i);
        } else {
            out[i] = fullColourOfSide(picture, sides[i]);
        }
    }
    // Without this the shrink would still walk the whole picture to make nothing.
    if (smaller.empty())
        return out;
    std::vector<QImage> shrunk = shrinkInLinearLight(picture, smaller, QImage::Format_ARGB32);
    for (std::size_t k = 0; k < shrunk.size(); ++k)
        out[smallerAt[k]] = placed(shrunk[k], sides[smallerAt[k]]);
    return out;
}

} // namespace colour
