#include "colour/palette_match.h"

#include "colour/ciede2000.h"
#include "surface/palette.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace colour {

const std::array<Linear, 16>& paletteLinear() {
    static const std::array<Linear, 16> table = [] {
        std::array<Linear, 16> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = linearOfColor(surface::kPalette[i]);
        return t;
    }();
    return table;
}

const std::array<Lab, 16>& paletteLab() {
    static const std::array<Lab, 16> table = [] {
        std::array<Lab, 16> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = labOf(paletteLinear()[i]);
        return t;
    }();
    return table;
}

PaletteMatch::PaletteMatch(surface::Color excluded) {
    for (int i = 0; i < int(surface::kPalette.size()); ++i) {
        if (surface::kPalette[i] != excluded)
            allowed_[count_++] = i;
        else
            excluded_ = i;
    }
}

int PaletteMatch::nearest(QRgb rgb) const {
    // A small cache of this thread's last matches, each slot keeping the last colour hashed to
    // it: bounded, and shared by every picture of the thread.
    struct Slot {
        std::uint32_t key = 0;
        std::int8_t index = -1;
    };
    constexpr int kBits = 16;
    thread_local std::unique_ptr<std::array<Slot, 1 << kBits>> cache;
    if (!cache)
        cache = std::make_unique<std::array<Slot, 1 << kBits>>();
    const std::uint32_t key = (rgb & 0xFFFFFFu) | (std::uint32_t(excluded_) << 24);
    Slot& slot = (*cache)[(key * 2654435761u) >> (32 - kBits)];
    if (slot.index < 0 || slot.key != key)
        slot = {key, std::int8_t(nearest(labOf(linearOf(rgb))))};
    return slot.index;
}

bool PaletteMatch::allows(int index) const {
    return index >= 0 && index < int(surface::kPalette.size()) && index != excluded_;
}

int PaletteMatch::nearest(const Lab& c) const {
    const auto& lab = paletteLab();
    // Tried nearest-looking first (plain Lab distance), so that the bound below skips most.
    std::array<double, 16> rough{};
    std::array<int, 16> order{};
    for (int k = 0; k < count_; ++k) {
        const Lab& p = lab[allowed_[k]];
        rough[k] =
            (p.L - c.L) * (p.L - c.L) + (p.a - c.a) * (p.a - c.a) + (p.b - c.b) * (p.b - c.b);
        int at = k;
        for (; at > 0 && rough[order[at - 1]] > rough[k]; --at)
            order[at] = order[at - 1];
        order[at] = k;
    }
    int best = -1;
    double bestDifference = std::numeric_limits<double>::infinity();
    for (int n = 0; n < count_; ++n) {
        const int index = allowed_[order[n]];
        const Lab& p = lab[index];
        // CIEDE2000 is never below its lightness term alone: its chroma and hue terms together
        // are a square at their smallest.
        const double l50 = ((p.L + c.L) / 2 - 50) * ((p.L + c.L) / 2 - 50);
        const double lightness = std::abs(p.L - c.L) / (1 + 0.015 * l50 / std::sqrt(20 + l50));
        if (lightness > bestDifference)
            continue;
        const double difference = ciede2000(c, p);
        if (difference < bestDifference || (difference == bestDifference && index < best)) {
            best = index;
            bestDifference = difference;
        }
    }
    return best < 0 ? 0 : best;
}

} // namespace colour
