#include "colour/transparent_choice.h"

#include "colour/ciede2000.h"
#include "colour/palette_match.h"
#include "surface/palette.h"

#include <QHash>
#include <array>
#include <limits>

namespace colour {

namespace {

// What leaving each table colour out costs one colour of the picture: its difference from the
// next nearest colour less its difference from the nearest, charged to the nearest.
struct Need {
    int nearest = 0;
    double cost = 0;
};

Need needOf(QRgb rgb) {
    static const PaletteMatch everyColour(surface::kInvalidColor);
    const Lab lab = labOf(linearOf(rgb));
    const auto& table = paletteLab();
    // The nearest as the reduction finds it, so that a tie goes the same way.
    const int nearest = everyColour.nearest(lab);
    const double best = ciede2000(lab, table[nearest]);
    double second = std::numeric_limits<double>::max();
    for (int i = 0; i < int(table.size()); ++i)
        if (i != nearest)
            second = std::min(second, ciede2000(lab, table[i]));
    return {nearest, second - best};
}

} // namespace

surface::Color transparentColourFor(const QImage& fitted, surface::Color transColor) {
    if (fitted.isNull())
        return transColor;
    const QImage in = fitted.convertToFormat(QImage::Format_ARGB32);
    std::array<double, 16> need{};
    std::array<bool, 16> looked{};
    bool seeThrough = false;
    QHash<QRgb, Need> known; // pictures repeat their colours
    for (int y = 0; y < in.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            if (qAlpha(row[x]) < 128) {
                seeThrough = true;
                continue;
            }
            const QRgb rgb = row[x] | 0xFF000000u;
            auto at = known.find(rgb);
            if (at == known.end())
                at = known.insert(rgb, needOf(rgb));
            need[at->nearest] += at->cost;
            looked[at->nearest] = true;
        }
    }
    int current = -1;
    for (int i = 0; i < int(surface::kPalette.size()); ++i)
        if (surface::kPalette[i] == transColor)
            current = i;
    if (!seeThrough || current < 0 || !looked[current])
        return transColor;
    int least = 0;
    for (int i = 1; i < int(need.size()); ++i)
        if (need[i] < need[least])
            least = i;
    return surface::kPalette[least];
}

} // namespace colour
