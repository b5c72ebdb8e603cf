/*
 * Lays out the 32 x 32 cells as pixel rectangles and paints with them. Both tables come from
 * buildTable, which walks the cells row by row so that a rectangle's position equals its cell
 * index; fillCell depends on that order.
 */
#include "grid/geometry.h"

#include "surface/raster.h"

namespace grid {

namespace {

template <typename MakeRect> RectTable buildTable(int width, int height, MakeRect make) {
    RectTable table{};
    int n = 0;
    // Starts at kPitch because col and row are a cell's far edges: cell 0 gets make(8, 8), so its
    // interior is {1, 1, 8, 8} and pixel 0 stays grid line. A smaller area leaves the remaining
    // entries zero.
    for (int row = kPitch; row <= height; row += kPitch)
        for (int col = kPitch; col <= width; col += kPitch)
            if (n < kCellCount)
                table[n++] = make(col, row);
    return table;
}

} // namespace

RectTable MakeCellRects(int width, int height) {
    return buildTable(width, height, [](int col, int row) {
        return Rect{col - 7, row - 7, col, row};
    });
}

RectTable MakeOvrRects(int width, int height) {
    return buildTable(width, height, [](int col, int row) {
        // Cell 0 gives {0, 1, 8, 9}; the last row ends at 257, which is kOverlaySize.
        return Rect{col - 8, row - 7, col, row + 1};
    });
}

const RectTable& CellRect() {
    static const RectTable table = MakeCellRects();
    return table;
}

const RectTable& OvrRect() {
    static const RectTable table = MakeOvrRects();
    return table;
}

void DrawGrid(surface::Raster& image1) {
    image1.setBrushColor(surface::clBlack);
    const int w = image1.width();
    image1.moveTo(0, 0);
    for (int x = 0; x <= w; x += kPitch) {
        image1.lineTo(x, w);
        image1.moveTo(x + kPitch, 0);
    }
    image1.moveTo(0, 0);
    for (int y = 0; y <= w; y += kPitch) {
        image1.lineTo(w, y);
        image1.moveTo(0, y + kPitch);
    }
}

void fillCell(surface::Raster& image1, int index) {
    const Rect& r = CellRect()[index];
    image1.fillRect(r.left, r.top, r.right, r.bottom);
}

} // namespace grid
