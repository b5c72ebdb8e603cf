#pragma once

#include "surface/color.h"
#include "surface/icon_side.h"
#include "surface/raster.h"

#include <array>

namespace grid {

constexpr int kPitch = 8;                  // pixels per cell, grid line included
constexpr int kCells = surface::kIconSide; // cells per row and per column: a cell a pixel
constexpr int kSize = 256;                 // the editing raster's width and height
constexpr int kCellCount = 1024;           // kCells * kCells
constexpr int kOverlaySize = 257;

// Half-open rectangle, as the canvas fills it: Left <= x < Right, Top <= y < Bottom.
using Rect = surface::Rect;

using RectTable = std::array<Rect, kCellCount>;

// Integer division truncating toward zero, as every pointer computation uses it.
constexpr int cellOf(int v) {
    return v / kPitch;
}
constexpr int cellIndex(int x, int y) {
    return cellOf(y) * kCells + cellOf(x);
}
constexpr int cellIndexOf(int column, int row) {
    return row * kCells + column;
}
constexpr int centreOf(int cell) {
    return cell * kPitch + 4;
}
// A pointer coordinate snapped to the middle of its cell column or row; not clamped.
constexpr int snap(int v) {
    return cellOf(v) * kPitch + 4;
}

// The 7 x 7 interiors of the cells on the editing raster, in cell-index order.
RectTable MakeCellRects(int width = kSize, int height = kSize);
// Edge-to-edge 8 x 8 blocks on the overlay, one pixel lower than the cells.
RectTable MakeOvrRects(int width = kSize, int height = kSize);

// The tables, built once.
const RectTable& CellRect();
const RectTable& OvrRect();

// Black grid lines on the editing raster; leaves its brush black, the start colour.
void DrawGrid(surface::Raster& image1);

// Fills one cell's interior with the raster's brush.
void fillCell(surface::Raster& image1, int index);

} // namespace grid
