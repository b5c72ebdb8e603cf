#include "tools/fill.h"

#include "grid/geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tools {

using surface::Color;

namespace {

// Whether the overlay's picture cannot change what the fill does: it holds no black pixel (a
// black block centre would be filled) and no silver one (silver joins the flood), except the
// reference pixel a shape leaves at (1, 1): its block is either all silver anyway or not silver
// at all, and row 0 above it is no block's, so it joins nothing. `white`: nothing but white.
bool overlayIsInert(const QImage& ovr, bool& white) {
    const QRgb background = surface::toQRgb(surface::clWhite);
    const QRgb silver = surface::toQRgb(surface::clSilver);
    const QRgb black = surface::toQRgb(surface::clBlack);
    const int width = ovr.width(), height = ovr.height();
    // Compared row by row with a white row: the common case, all white, at the speed of memcmp.
    const std::vector<QRgb> whiteRow(static_cast<std::size_t>(width), background);
    const std::size_t rowBytes = whiteRow.size() * sizeof(QRgb);
    white = true;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ovr.constScanLine(y));
        if (std::memcmp(line, whiteRow.data(), rowBytes) == 0)
            continue;
        white = false;
        for (int x = 0; x < width; ++x)
            if (line[x] == black || (line[x] == silver && (x != 1 || y != 1)))
                return false;
    }
    return true;
}

// The fill worked out on the layout's cells instead of the overlay's pixels, where that is
// provably the same. On an inert overlay (above) the silver blocks are exactly the cells of the
// anchor's colour; the blocks lie edge to edge, so two of them touch exactly when their cells
// share an edge, and the blocks' centres are the cells' centres. So the area the overlay's flood
// reaches is the four-connected area of cells begun at the block under the anchor pixel; the
// overlay then ends all white. False, having done nothing, when the overlay holds a picture
// that could take part: then only the pixels can tell.
bool fillByCells(surface::Raster& image1, surface::Raster& ovr, int startX, int startY,
                 const grid::CellLayout& layout) {
    bool white = false; // stays so for an overlay not yet drawn on
    if (image1.width() != grid::kSize || image1.height() != grid::kSize ||
        ovr.width() != grid::kOverlaySize || ovr.height() != grid::kOverlaySize ||
        (!ovr.isEmpty() && !overlayIsInert(ovr.image(), white)))
        return false;
    const Color target = image1.pixel(startX, startY);
    const int cells = layout.cells;
    // One bit per cell, a word per row of cells: bit c of like[r] when cell (c, r) has the
    // anchor's colour, of area[r] once the fill has reached it.
    using Row = std::uint64_t;
    static_assert(sizeof(Row) * 8 >= 48, "a row of the largest drawn size fits a word");
    std::array<Row, 64> like{}, area{};
    const std::vector<Color> colours = grid::cellColoursOf(image1, layout);
    for (int n = 0; n < layout.cellCount(); ++n)
        if (colours[static_cast<std::size_t>(n)] == target)
            like[n / cells] |= Row{1} << (n % cells);

    // The block under the anchor: blocks span the columns from a cell's grid line to the next
    // line, and the rows one pixel lower.
    const int first = layout.origin, end = layout.origin + layout.span();
    if (startX >= first && startX < end && startX < grid::kSize && startY >= first + 1 &&
        startY <= end) {
        const int r = (startY - 1 - first) / layout.pitch;
        area[r] = like[r] & (Row{1} << ((startX - first) / layout.pitch));
    }
    // Grow the area into every like cell that shares an edge with it, sweeping down and up the
    // rows until a sweep adds nothing.
    for (bool grew = area != decltype(area){}; grew;) {
        grew = false;
        auto widen = [&](int r, Row from) {
            Row reached = (area[r] | from) & like[r];
            for (Row wider; (wider = (reached | reached << 1 | reached >> 1) & like[r]) != reached;)
                reached = wider;
            grew |= reached != area[r];
            area[r] = reached;
        };
        for (int r = 0; r < cells; ++r)
            widen(r, r > 0 ? area[r - 1] : 0);
        for (int r = cells - 1; r >= 0; --r)
            widen(r, r + 1 < cells ? area[r + 1] : 0);
    }
    std::vector<int> reached;
    reached.reserve(static_cast<std::size_t>(layout.cellCount()));
    for (int r = 0; r < cells; ++r)
        for (Row bits = area[r]; bits != 0; bits &= bits - 1)
            reached.push_back(layout.cellIndexOf(std::countr_zero(bits), r));
    grid::fillCellsOf(image1, layout, reached);
    ovr.setBrushColor(surface::clWhite);
    if (!white)
        ovr.fillRect(0, 0, ovr.width(), ovr.height());
    return true;
}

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

// fillByCells for a full-colour raster: the same area, its cells read straight from the
// picture's rows at their centres, widened a row at a time and written as one set of tiles.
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

} // namespace

void FillArea(surface::Raster& image1, surface::Raster& ovr, int startX, int startY,
              const grid::CellLayout& layout) {
    const bool done = image1.isFullColour()
                          ? fillFullColourByCells(image1, ovr, startX, startY, layout)
                          : fillByCells(image1, ovr, startX, startY, layout);
    if (!done)
        fillByPixels(image1, ovr, startX, startY, layout);
}

void fillByPixels(surface::Raster& image1, surface::Raster& ovr, int startX, int startY,
                  const grid::CellLayout& layout) {
    const Color target = image1.pixel(startX, startY);
    const std::span<const grid::Rect> blocks = grid::ovrRects(layout);
    ovr.setBrushColor(surface::clSilver);
    for (int r = 0; r < layout.cells; ++r)
        for (int c = 0; c < layout.cells; ++c)
            if (image1.pixel(layout.centreOf(c), layout.centreOf(r)) == target) {
                const grid::Rect& b = blocks[std::size_t(layout.cellIndexOf(c, r))];
                ovr.fillRect(b.left, b.top, b.right, b.bottom);
            }
    ovr.setBrushColor(surface::clBlack);
    ovr.floodFill(startX, startY, surface::clSilver);
    std::vector<int> reached;
    for (int r = 0; r < layout.cells; ++r)
        for (int c = 0; c < layout.cells; ++c)
            if (ovr.pixel(layout.centreOf(c), layout.centreOf(r)) == surface::clBlack)
                reached.push_back(layout.cellIndexOf(c, r));
    grid::fillCellsOf(image1, layout, reached);
    ovr.setBrushColor(surface::clWhite);
    ovr.fillRect(0, 0, ovr.width(), ovr.height());
}

} // namespace tools
