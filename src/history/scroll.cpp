#include "history/scroll.h"

#include "grid/geometry.h"

namespace history {

namespace {

// One direction of the shift: where a cell's colour is read, and whether it runs along rows
// (cells move across) and towards the high end.
struct Shift {
    int readDx, readDy; // offsets inside the cell of the pixel read
    bool alongRows;
    bool towardsEnd;
};

Shift shiftOf(ScrollDirection d) {
    switch (d) {
    case ScrollDirection::Right:
        return {6, 2, true, true};
    case ScrollDirection::Left:
        return {4, 2, true, false};
    case ScrollDirection::Up:
        return {2, 4, false, false};
    case ScrollDirection::Down:
        return {2, 6, false, true};
    }
    return {};
}

} // namespace

void scroll(surface::Raster& image1, ScrollDirection direction, const grid::CellLayout& layout) {
    const Shift s = shiftOf(direction);
    const surface::Color current = image1.brushColor();
    // Cell `i` of line `line`, as (column, row).
    auto cellAt = [&](int line, int i) { return s.alongRows ? QPoint(i, line) : QPoint(line, i); };
    const bool icon = layout == grid::kIconLayout;
    // Every pixel inside a cell has its colour; the 32 x 32 reads where it always has.
    auto colourOf = [&](QPoint cell) {
        if (!icon)
            return image1.pixel(layout.centreOf(cell.x()), layout.centreOf(cell.y()));
        return image1.pixel(cell.x() * grid::kPitch + s.readDx, cell.y() * grid::kPitch + s.readDy);
    };
    const std::span<const grid::Rect> rects = grid::cellRects(layout);
    auto paint = [&](QPoint cell, surface::Color c) {
        image1.setBrushColor(c);
        const grid::Rect& r = rects[std::size_t(layout.cellIndexOf(cell.x(), cell.y()))];
        image1.fillRect(r.left, r.top, r.right, r.bottom);
    };
    const int last = layout.cells - 1;
    for (int line = 0; line < layout.cells; ++line) {
        // Hold the cell at the edge the picture moves towards, then copy from that edge back.
        const int edge = s.towardsEnd ? last : 0;
        const int step = s.towardsEnd ? -1 : 1;
        const surface::Color held = colourOf(cellAt(line, edge));
        for (int i = edge; i != last - edge; i += step)
            paint(cellAt(line, i), colourOf(cellAt(line, i + step)));
        paint(cellAt(line, last - edge), held);
    }
    image1.setBrushColor(current);
}

} // namespace history
