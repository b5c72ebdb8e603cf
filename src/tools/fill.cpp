#include "tools/fill.h"

#include "grid/geometry.h"
#include "tools/fill_overlay.h"
#include "tools/full_colour_fill.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tools {

using surface::Color;

namespace {

// The fill worked out on the layout's cells instead of the overlay's pixels, where that is
// provably the same. On an inert overlay (overlayIsInert) the silver blocks are exactly the cells
// of the anchor's colour; the blocks lie edge to edge, so two of them touch exactly when their
// cells share an edge, and the blocks' centres are the cells' centres. So the area the overlay's
// flood reaches is the four-connected area of cells begun at the block under the anchor pixel; the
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
