#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"
#include "tools/cell_range.h"

#include <QImage>
#include <optional>
#include <vector>

namespace tools {

// A block of cells floating over the others, as a moved or pasted selection does until it is put
// down: the cells beneath it are kept, so moving it on gives them back. Its content is one pixel
// per cell (as copyCells makes it); while it floats, what lies past the size's edges is kept as
// well, so a drag past an edge and back brings it back.
class FloatingCells {
  public:
    // Lifts the range's cells off the size (clipped first); the cells beneath take `clearColor`.
    // The picture does not change: the block lies where it was.
    static FloatingCells lifted(const surface::Raster& image1, const grid::CellLayout& layout,
                                const CellRange& range, surface::Color clearColor);
    // A block from outside (a paste) over the size as it is now, not placed yet.
    static FloatingCells over(const surface::Raster& image1, const grid::CellLayout& layout,
                              const QImage& content);

    // The block with its top left at (column, row): the cells it leaves get back what lies
    // beneath, the cells it lands on its content. Returns the cells it covers now (clipped).
    CellRange place(surface::Raster& image1, const grid::CellLayout& layout, int column, int row);
    // What stays inside the size floats on; the rest is let go.
    void clipToSize(const surface::Raster& image1, const grid::CellLayout& layout);

    // Whether the picture is as the block last left it: nothing else has drawn since. Otherwise
    // the block is put down already, and a move lifts the cells anew.
    bool stillPlacedIn(const surface::Raster& image1) const;
    const CellRange& covered() const { return at_; }
    const QImage& content() const { return content_; }

  private:
    QImage content_;
    std::vector<surface::Color> beneath_; // by cell index
    CellRange at_;
    qint64 placed_ = 0; // the picture's cacheKey once the block was placed
};

} // namespace tools
