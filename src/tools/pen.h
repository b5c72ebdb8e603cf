#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"

#include <optional>

namespace tools {

// Fills the cell under (x, y) with the brush, the current colour; points off the cells paint
// nothing.
void paintCellAt(surface::Raster& image1, int x, int y,
                 const grid::CellLayout& layout = grid::kIconLayout);

// Pen moves count only inside the raster and off its outer grid lines.
constexpr bool penMoveInBounds(int x, int y) {
    return x >= 1 && x <= 255 && y >= 1 && y <= 255;
}

// A pen stroke while the left button is held. The pointer may jump many cells between two
// reported positions; the stroke paints the cells of a straight line from the last cell it
// painted to the cell of each new position, so that no cell is left out. A position off the
// cells paints nothing and breaks the line: the stroke starts anew where it comes back.
class PenStroke {
  public:
    // The press: paints the cell under (x, y) and starts the line there.
    void press(surface::Raster& image1, int x, int y, const grid::CellLayout& layout);
    // A move with the left button held: the line from the last painted cell to this one's.
    void drag(surface::Raster& image1, int x, int y, const grid::CellLayout& layout);
    // A position the stroke does not follow (off the raster, or no left drag): the line breaks.
    void lift() { last_.reset(); }

  private:
    struct Cell {
        int column;
        int row;
    };
    std::optional<Cell> last_;
};

// Fills with the brush the cells of the straight line from cell (c0, r0) to cell (c1, r1), both
// ends included, one cell per step along the longer axis (Bresenham's line).
void paintCellLine(surface::Raster& image1, const grid::CellLayout& layout, int c0, int r0, int c1,
                   int r1);

} // namespace tools
