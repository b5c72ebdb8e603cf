#pragma once

#include "view/device_placement.h"

#include <QPoint>
#include <QRect>

namespace view {

// The device pixels of the frame around a grid raster whose cells leave a frame (the 24 x 24's
// and the 48 x 48's), for a frame whose top left is placed at `frame` and a raster lying `raster`
// logical pixels inside it; counted from the frame's snapped top left. The frame reaches as far
// past the cells' closing grid line as their first grid line lies past its top left, across and
// down, so it is equally wide on all four sides at any display scale. A frame of whole logical
// pixels is not: at 150 % its right and bottom edges round outwards.
QRect frameAround(const DevicePlacement& frame, const QPoint& raster,
                  const grid::CellLayout& layout);

} // namespace view
