#pragma once

#include <QImage>

namespace view {

class GridAxis;

// The grid raster as device pixels: each device pixel takes the raster pixel the axes say it
// shows. The raster itself is not touched.
QImage gridPicture(const QImage& raster, const GridAxis& across, const GridAxis& down);

// Art (glyphs, the tool indicator, the program icon) scaled to `size` without uneven pixel rows:
// first by the largest whole factor that fits, repeating pixels, then smoothly for what is left.
// At its own size the art comes back as it is.
QImage crispScaled(const QImage& art, const QSize& size);

} // namespace view
