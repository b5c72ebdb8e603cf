#pragma once

#include "grid/cell_layout.h"
#include "icon/icon_family.h"
#include "surface/color.h"
#include "surface/raster.h"

#include <QImage>
#include <optional>
#include <vector>

namespace icon {

// A full-colour image of the family (8, 24 or 32 bits, or PNG) that the grid draws at its own
// depth: each cell holds a pixel's colour with its alpha.
struct FullColourSize {
    std::size_t member = 0; // its image in the family
    int side = 0;
    int depth = 32;
    bool png = false;
    // Its pixels as the cells first showed them (normalisedPixels).
    QImage opened;
    // Its editing raster while another image is on the grid; null while it is on the grid, and
    // until it is first needed while its cells still show `opened` (sheetOf draws it then).
    QImage sheet;
};

// The editing raster of a full-colour image that is not on the grid: its sheet, or one drawn from
// its opened pixels while it has none yet.
QImage sheetOf(const FullColourSize& size);

// A full-colour image as it would be saved now.
struct FullColourIcon {
    std::size_t member = 0;
    int side = 0;
    int depth = 32;
    bool png = false;
    QImage pixels; // Format_ARGB32
    bool changed = false;
};

// Whether the grid draws a member at its own depth: 8 bits or more (or PNG), square, of a side
// the grid has cells for in full colour.
bool isDrawnInFullColour(const IconMember& member);

// Pixels as a full-colour raster holds them: Format_ARGB32, every pixel of alpha 0 transparent
// black (what an icon file stores for it, and what a cell of no alpha holds).
QImage normalisedPixels(const QImage& pixels);

// The family's images drawn at their own depth, in the family's order, their pixels decoded as
// Windows draws them; their sheets are drawn when first needed. An image that cannot be decoded
// is left as it is.
std::vector<FullColourSize> fullColourSizesOf(const IconFamily& family);

// An editing raster showing `pixels` (square, a side of kFullColourSides) in its cells: the grid
// and frame of its side, every cell its pixel with alpha. The raster becomes full colour; its
// brush is kept.
void drawFullColourSheet(surface::Raster& image1, const QImage& pixels);

// The pixels a full-colour raster's cells hold, one a cell, Format_ARGB32.
QImage fullColourCells(const surface::Raster& image1, const grid::CellLayout& layout);

} // namespace icon
