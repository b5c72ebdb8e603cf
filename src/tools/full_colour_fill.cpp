#include "tools/full_colour_fill.h"

#include "tools/fill_overlay.h"

#include <array>
#include <cstdint>
#include <span>

namespace tools {

using surface::Color;

namespace {

// Every bit of `through` joined along the row to a bit of `seeds` through bits of `through`:
// the runs of `through` that hold a seed, found in six doubling steps each way rather than a
// step a bit.
std::uint64_t runsHolding(std::uint64_t seeds, std::uint64_t through) {
    std::uint64_t up = seeds & through, down = up, upThrough = through, downThrough = through;
    for (int step = 1; step < 64; step *= 2) {
        up |= upThrough & (up << step);
        upThrough &= upThrough << step;
        down |= downThrough & (down >> step);
        downThrough &= downThrough >> step;
    }
    return up | down;
}

} // namespace

bool fillFullColourByCells(surface::Raster& image1, surface::Raster& ovr, int startX, int startY,
                           const grid::CellLayout& layout) {
    bool white = false; // stays so for an overlay not yet drawn on
    if (image1.width() != grid::kSize || image1.height() != grid::kSize ||
        ovr.width() != grid::kOverlaySize || ovr.height() != grid::kOverlaySize ||
        layout.cells > 64 || (!ovr.isEmpty() && !overlayIsInert(ovr.image(), white)))
        return false;
    const int cells = layout.cells, pitch = layout.pitch, centre = layout.centreOf(0);
    const QImage& picture = image1.image();
    if (centre < 0 || picture.width() <= layout.centreOf(cells - 1) ||
        picture.height() <= layout.centreOf(cells - 1))
        return false;
    // Colours compared as the raster reads them, on the pixels themselves: a pixel of alpha 0
    // reads as see-through whatever else it holds, any other as exactly what it holds, and none
    // as the invalid colour.
    const Color target = image1.pixel(startX, startY);
    const bool none = target == surface::kInvalidColor;
    const bool clear = !none && surface::alphaOf(target) == 0;
    const QRgb compared = none ? 0u : clear ? 0xFF000000u : 0xFFFFFFFFu;
    const QRgb wanted = none ? 1u : clear ? 0u : surface::toArgb(target);
    using Row = std::uint64_t;
    std::array<Row, 64> like{}, area{};
    // Each cell read at its centre, straight from the picture's rows.
    const uchar* bits = picture.constBits();
    const qsizetype stride = picture.bytesPerLine();
    for (int r = 0; r < cells; ++r) {
        const auto* line =
            reinterpret_cast<const QRgb*>(bits + (centre + r * pitch) * stride) + centre;
        Row found = 0;
        for (int c = 0; c < cells; ++c)
            found |= Row((line[c * pitch] & compared) == wanted) << c;
        like[std::size_t(r)] = found;
    }
    // The block under the anchor, as fillByCells finds it.
    const int first = layout.origin, end = layout.origin + layout.span();
    if (startX >= first && startX < end && startX < grid::kSize && startY >= first + 1 &&
        startY <= end) {
        const int r = (startY - 1 - first) / layout.pitch;
        // The anchor's whole run: from here on each row's area is whole runs of like cells.
        area[std::size_t(r)] =
            runsHolding(Row{1} << ((startX - first) / layout.pitch), like[std::size_t(r)]);
    }
    for (bool grew = area != decltype(area){}; grew;) {
        grew = false;
        auto widen = [&](int r, Row from) {
            // A row's area is whole runs already: only a like cell beside a new one adds any.
            if ((from & like[std::size_t(r)] & ~area[std::size_t(r)]) == 0)
                return;
            area[std::size_t(r)] = runsHolding(area[std::size_t(r)] | from, like[std::size_t(r)]);
            grew = true;
        };
        for (int r = 0; r < cells; ++r)
            widen(r, r > 0 ? area[std::size_t(r - 1)] : 0);
        for (int r = cells - 1; r >= 0; --r)
            widen(r, r + 1 < cells ? area[std::size_t(r + 1)] : 0);
    }
    const grid::Rect inside = grid::cellRects(layout).front();
    image1.fillTileMask(inside.left, inside.top, inside.right - inside.left,
                        inside.bottom - inside.top, layout.pitch,
                        std::span<const Row>(area.data(), std::size_t(cells)));
    ovr.setBrushColor(surface::clWhite);
    if (!white)
        ovr.fillRect(0, 0, ovr.width(), ovr.height());
    return true;
}

} // namespace tools
