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

// A picture shown at `size` device pixels in whole-pixel steps: each device pixel takes the one
// pixel of `picture` under its centre, never a blend, so the picture keeps exactly its own
// colours at any display scale (at 150 % its pixels are one and two device pixels wide in turn).
// At its own size the picture comes back as it is.
QImage inPixelSteps(const QImage& picture, const QSize& size);

} // namespace view
