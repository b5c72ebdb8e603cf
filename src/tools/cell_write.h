#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

#include <span>

namespace tools {

// A colour for the inside of one cell, by column and row.
struct CellColour {
    int column;
    int row;
    surface::Color colour;
};

// Fills each listed cell's inside with its colour, in list order (a later entry for the same cell
// wins); cells off the layout are skipped, the grid lines never touched. The raster's brush ends
// as it was: these writes are not the user's current colour.
void writeCells(surface::Raster& image1, const grid::CellLayout& layout,
                std::span<const CellColour> cells);

} // namespace tools
