#pragma once

#include "view/grid_axis.h"

#include <QImage>
#include <optional>
#include <vector>

namespace view {

// The grid raster laid out on device pixels, kept from one paint to the next: a paint after an
// edit lays out again only the device rows of the raster rows that changed, and a paint with
// nothing changed lays out nothing. Every picture it gives is exactly gridPicture's for the same
// raster and axes. One per widget that shows a grid.
class GridPicture {
  public:
    // The raster as device pixels, as gridPicture(raster, across, down) makes it. The image
    // stays valid until the next call; a copy that is drawn on becomes a picture of its own.
    const QImage& picture(const QImage& raster, const GridAxis& across, const GridAxis& down);

  private:
    void layOut(const QImage& source, const GridAxis& across, const GridAxis& down);
    void layOutRow(int y);

    QImage shown_;
    QImage source_; // the raster as it was laid out, 32 bits per pixel (shared until it changes)
    std::optional<GridAxis> across_, down_;
    std::vector<int> columns_; // the raster column each device column shows
    std::vector<int> rows_;    // the raster row each device row shows
};

} // namespace view
