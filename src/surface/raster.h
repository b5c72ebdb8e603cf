#pragma once

#include "surface/color.h"

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <span>

namespace surface {

class IconImage;

// Half-open rectangle, as the canvas fills it: left <= x < right, top <= y < bottom.
struct Rect {
    int left, top, right, bottom;
    bool operator==(const Rect&) const = default;
};

// A picture of an image component and its canvas: the raster comes into being white, at the
// component's size, at the first drawing; until then it is empty and reads as the invalid colour.
class Raster {
  public:
    Raster(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

    // The picture becomes an independent copy of another raster's, size included; an empty
    // source leaves this one empty. Canvas state stays this raster's own.
    void assign(const Raster& source);
    // Replaces the picture by a copy of an image (any format; kept as 32-bit colour).
    void setImage(const QImage& image);
    // The same, but a full-colour picture (Format_ARGB32) stays one, alpha and all.
    void setImageKeepingAlpha(const QImage& image);
    // A full-colour raster holds alpha in every pixel: its colours are read and written with it
    // (argb, toArgb), and drawing puts a colour as it is, never blended over what was there.
    bool isFullColour() const { return image_.format() == QImage::Format_ARGB32; }
    // The picture (white when empty) becomes full colour, every pixel opaque as it was.
    void makeFullColour();
    void clear() { image_ = QImage(); }

    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    Color penColor() const { return penColor_; }
    void setPenColor(Color c) { penColor_ = c; }
    int penWidth() const { return penWidth_; }
    void setPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    Color brushColor() const { return brushColor_; }
    void setBrushColor(Color c) { brushColor_ = c; }
    QPoint penPos() const { return penPos_; }

    // Fills left <= x < right, top <= y < bottom with the brush; corners in either order.
    void fillRect(int left, int top, int right, int bottom);
    // Fills every rectangle as fillRect does, the picture made writable once for all.
    void fillRects(std::span<const Rect> rects);
    // Fills each rectangle with its own colour, rects[i] with colours[i] (as many as both
    // have); the brush is left as it is.
    void fillRectsWith(std::span<const Rect> rects, std::span<const Color> colours);
    // Fills a grid of equal tiles, each with its own colour: tile (i, j) of `columns` x `rows`
    // lies from (left + i * pitch, top + j * pitch), width x height pixels, and takes
    // colours[j * columns + i]; clipped to the picture. What a whole size of cells costs when
    // written row by row rather than cell by cell.
    void fillTiles(int left, int top, int width, int height, int pitch, int columns, int rows,
                   std::span<const Color> colours);
    // Fills with the brush the tiles of such a grid whose bit is set: tile (i, j) when bit i of
    // rows[j] is, so at most 64 columns; clipped to the picture. A set of a size's cells in one
    // colour (a fill's area) without a rectangle for each.
    void fillTileMask(int left, int top, int width, int height, int pitch,
                      std::span<const std::uint64_t> rows);
    void moveTo(int x, int y) { penPos_ = {x, y}; }
    // A line in the pen colour from the pen position to (x, y), the end point excluded for a
    // one-pixel pen; wider pens stroke centred with round caps.
    void lineTo(int x, int y);
    // Outline with the pen, inside with the brush; corners in either order.
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    // Repaints with the brush every pixel of `color` joined to (x, y) through pixels of that
    // colour that share an edge.
    void floodFill(int x, int y, Color color);

    // 1:1 copy of another raster to the top left; an empty one draws nothing.
    void draw(const Raster& source);
    // A monochrome picture: its white pixels draw in this canvas's brush colour, black in black.
    void drawMask(const Raster& mask);
    // An icon through its mask: mask white keeps the pixel exclusive-or the icon colour, mask
    // black puts the icon colour.
    void drawIcon(const IconImage& icon);
    // A colour as this raster's pixels hold it: with alpha in a full-colour raster.
    QRgb valueOf(Color c) const { return isFullColour() ? toArgb(c) : toQRgb(c); }

  private:
    void ensure();
    template <typename Paint> void paintWithPen(Paint&& paint);

    int width_;
    int height_;
    QImage image_;
    Color penColor_ = clBlack;
    int penWidth_ = 1;
    Color brushColor_ = clWhite;
    QPoint penPos_{0, 0};
};

} // namespace surface
