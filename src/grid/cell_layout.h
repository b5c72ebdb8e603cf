#pragma once

#include "grid/geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace grid {

// How one size of the icon lies on the 256 x 256 editing raster: `cells` columns and rows of
// `pitch` pixels each (grid line included), the first grid line at `origin` on both axes. The
// 32 x 32 is the raster's own geometry; the other sizes are drawn in larger or smaller cells,
// centred on the same area, so every cell is a whole number of pixels.
struct CellLayout {
    int cells = kCells;
    int pitch = kPitch;
    int origin = 0;

    constexpr bool operator==(const CellLayout&) const = default;

    constexpr int cellCount() const { return cells * cells; }
    // The pixels the cells span, from the first grid line to the far side of the last cell.
    constexpr int span() const { return cells * pitch; }
    // A grid line closes the last cell only where the cells end inside the raster.
    constexpr bool closed() const { return origin + span() < kSize; }
    // Whether the cells leave a frame of the raster around them.
    constexpr bool framed() const { return origin > 0 || closed(); }

    // A pixel's cell column or row under the same truncating division as the 32 x 32: a grid
    // line belongs to the cell right of or below it; not clamped.
    constexpr int cellOf(int v) const { return (v - origin) / pitch; }
    constexpr int cellIndex(int x, int y) const { return cellOf(y) * cells + cellOf(x); }
    constexpr int cellIndexOf(int column, int row) const { return row * cells + column; }
    // The first pixel (its grid line) of a cell column or row.
    constexpr int lineOf(int cell) const { return origin + cell * pitch; }
    // The middle of a cell's inside: where its colour is read.
    constexpr int centreOf(int cell) const { return lineOf(cell) + pitch / 2; }
    // A pointer coordinate snapped to the middle of its cell; not clamped.
    constexpr int snap(int v) const { return centreOf(cellOf(v)); }
    // Whether a pixel lies on the cells (grid lines included), where a press paints.
    constexpr bool covers(int x, int y) const {
        return x >= origin && y >= origin && x < origin + span() && y < origin + span() &&
               x < kSize && y < kSize;
    }
};

// The 32 x 32, exactly as the grid has always been.
inline constexpr CellLayout kIconLayout{};

// The layout of a side the grid can draw a 16-colour image of (16, 24, 32 or 48); nothing for any
// other.
constexpr std::optional<CellLayout> layoutOfSide(int side) {
    switch (side) {
    case 16:
        return CellLayout{16, 16, 0};
    case 24:
        return CellLayout{24, 10, 8};
    case 32:
        return kIconLayout;
    case 48:
        return CellLayout{48, 5, 8};
    default:
        return std::nullopt;
    }
}

// Every side the grid draws a 16-colour image of, smallest first.
inline constexpr int kDrawnSides[] = {16, 24, 32, 48};
// Every side the grid draws a full-colour image of, at its own depth.
inline constexpr int kFullColourSides[] = {16, 24, 32, 48, 64};

// The layout of a side the grid can draw a full-colour image of: those of layoutOfSide, and
// 64 in cells of 4 pixels on the same area.
constexpr std::optional<CellLayout> fullColourLayoutOfSide(int side) {
    if (side == 64)
        return CellLayout{64, 4, 0};
    return layoutOfSide(side);
}

// The insides of a layout's cells on the editing raster, in cell-index order (for the 32 x 32,
// CellRect), and the edge-to-edge blocks on the overlay, one pixel lower (OvrRect); built once.
std::span<const Rect> cellRects(const CellLayout& layout);
std::span<const Rect> ovrRects(const CellLayout& layout);

// The raster white with the layout's grid lines, the frame around smaller grids grey; the brush
// ends black, as DrawGrid leaves it.
void drawGridOf(surface::Raster& image1, const CellLayout& layout);

// Fills the insides of the cells of these indices with the raster's brush; indices outside the
// layout paint nothing.
void fillCellsOf(surface::Raster& image1, const CellLayout& layout, std::span<const int> indices);
void fillCellOf(surface::Raster& image1, const CellLayout& layout, int index);
// Fills every cell's inside with its own colour, colours[index] (as many as the layout has
// cells); the brush is left as it is.
void fillEveryCell(surface::Raster& image1, const CellLayout& layout,
                   std::span<const surface::Color> colours);

// The colour at every cell centre, in cell-index order (the invalid colour where the raster has
// no pixel).
std::vector<surface::Color> cellColoursOf(const surface::Raster& picture, const CellLayout& layout);

// The pixel at every cell centre of a 32-bit picture as it holds it (alpha and all, no
// conversion), row r of cells from out + r * outStride; false, having read nothing, when the
// picture is not 32-bit or does not reach every centre. What a full-colour raster's cells read
// as, without a colour made of each.
bool readCellCentres(const QImage& picture, const CellLayout& layout, QRgb* out,
                     qsizetype outStride);

// The layout's cells as a picture of one pixel per cell, `cells` pixels square.
QImage cellsPicture(const surface::Raster& picture, const CellLayout& layout);

} // namespace grid
