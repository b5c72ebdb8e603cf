#include "surface/raster.h"

#include "surface/icon_image.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace surface {

namespace {

QRgb* row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}
const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

} // namespace

void Raster::ensure() {
    if (image_.isNull()) {
        image_ = QImage(width_, height_, QImage::Format_RGB32);
        image_.fill(toQRgb(clWhite));
    }
}

void Raster::assign(const Raster& source) {
    // Shared until either side is drawn on: QImage copies on the first write.
    image_ = source.image_;
    if (!image_.isNull()) {
        width_ = image_.width();
        height_ = image_.height();
    }
}

void Raster::setImage(const QImage& image) {
    image_ = image.convertToFormat(QImage::Format_RGB32);
}

void Raster::setImageKeepingAlpha(const QImage& image) {
    if (image.format() == QImage::Format_ARGB32)
        image_ = image;
    else
        setImage(image);
}

void Raster::makeFullColour() {
    if (image_.isNull()) {
        // Made white in full colour at once rather than made and then converted.
        image_ = QImage(width_, height_, QImage::Format_ARGB32);
        image_.fill(toArgb(clWhite));
        return;
    }
    image_ = image_.convertToFormat(QImage::Format_ARGB32);
}

Color Raster::pixel(int x, int y) const {
    if (image_.isNull() || x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return kInvalidColor;
    const QRgb p = row(image_, y)[x];
    return isFullColour() ? fromArgb(p) : fromQRgb(p);
}

void Raster::setPixel(int x, int y, Color color) {
    ensure();
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return;
    row(image_, y)[x] = valueOf(color);
}

namespace {

// The picture's size comes in as numbers: asking the QImage is a call into Qt for every one.
void fillOne(uchar* bits, qsizetype stride, int width, int height, QRgb value, Rect r) {
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, width);
    r.bottom = std::min(r.bottom, height);
    if (r.left >= r.right)
        return;
    const int n = r.right - r.left;
    const QRgb quad[4] = {value, value, value, value};
    for (int y = r.top; y < r.bottom; ++y) {
        QRgb* from = reinterpret_cast<QRgb*>(bits + y * stride) + r.left;
        if (n == 3) {
            // The cell of a 64 × 64: three stores.
            from[0] = from[1] = from[2] = value;
        } else if (n >= 4 && n <= 8) {
            // A cell's seven pixels: two overlapping stores beat a loop set up for long rows.
            std::memcpy(from, quad, sizeof quad);
            std::memcpy(from + n - 4, quad, sizeof quad);
        } else {
            std::fill(from, from + n, value);
        }
    }
}

// Where each of `columns` columns of tiles, `width` pixels wide and `pitch` apart from `left`,
// lies on a line of `lineWidth` pixels: its first pixel and its count, clipped to the line.
void placeTileColumns(int left, int width, int pitch, int columns, int lineWidth, int* starts,
                      int* lengths) {
    for (int i = 0; i < columns; ++i) {
        starts[i] = std::clamp(left + i * pitch, 0, lineWidth);
        lengths[i] = std::clamp(left + i * pitch + width, 0, lineWidth) - starts[i];
    }
}

} // namespace

void Raster::fillRect(int left, int top, int right, int bottom) {
    fillRects(std::span<const Rect>(std::array{Rect{left, top, right, bottom}}));
}

void Raster::fillRects(std::span<const Rect> rects) {
    if (rects.empty())
        return;
    ensure();
    const QRgb value = valueOf(brushColor_);
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int width = image_.width(), height = image_.height();
    for (const Rect& r : rects)
        fillOne(bits, stride, width, height, value, r);
}

void Raster::fillRectsWith(std::span<const Rect> rects, std::span<const Color> colours) {
    const std::size_t count = std::min(rects.size(), colours.size());
    if (count == 0)
        return;
    ensure();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int width = image_.width(), height = image_.height();
    for (std::size_t i = 0; i < count; ++i)
        fillOne(bits, stride, width, height, valueOf(colours[i]), rects[i]);
}

void Raster::fillTiles(int left, int top, int width, int height, int pitch, int columns, int rows,
                       std::span<const Color> colours) {
    if (columns <= 0 || rows <= 0 || width <= 0 || height <= 0 ||
        colours.size() < std::size_t(columns) * std::size_t(rows))
        return;
    ensure();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int w = image_.width(), h = image_.height();
    // Where each column of tiles lies on a line, worked out once.
    std::vector<int> starts(static_cast<std::size_t>(columns));
    std::vector<int> lengths(static_cast<std::size_t>(columns));
    placeTileColumns(left, width, pitch, columns, w, starts.data(), lengths.data());
    // Asked once: the picture's format is a call into Qt.
    const bool full = isFullColour();
    for (int j = 0; j < rows; ++j) {
        const Color* rowColours = colours.data() + std::size_t(j) * std::size_t(columns);
        const int y0 = std::max(top + j * pitch, 0), y1 = std::min(top + j * pitch + height, h);
        for (int y = y0; y < y1; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int i = 0; i < columns; ++i) {
                const QRgb value = full ? toArgb(rowColours[i]) : toQRgb(rowColours[i]);
                QRgb* at = line + starts[std::size_t(i)];
                const int n = lengths[std::size_t(i)];
                if (n == 1) {
                    *at = value; // a pixel a tile, as the undo thumbnail puts the cells
                } else if (n >= 4 && n <= 8) {
                    // A tile's few pixels: two overlapping stores, as fillOne writes a cell.
                    const QRgb quad[4] = {value, value, value, value};
                    std::memcpy(at, quad, sizeof quad);
                    std::memcpy(at + n - 4, quad, sizeof quad);
                } else {
                    std::fill(at, at + n, value);
                }
            }
        }
    }
}

void Raster::fillTileMask(int left, int top, int width, int height, int pitch,
                          std::span<const std::uint64_t> rows) {
    const std::uint64_t used =
        std::accumulate(rows.begin(), rows.end(), std::uint64_t{0}, std::bit_or<>());
    if (width <= 0 || height <= 0 || pitch <= 0 || used == 0)
        return;
    ensure();
    const QRgb value = valueOf(brushColor_);
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int w = image_.width(), h = image_.height();
    const int columns = 64 - std::countl_zero(used);
    // The 64 × 64's cells, three pixels a pitch of four apart, all on the picture: three
    // stores a cell, a run of cells at a time.
    const bool threes = width == 3 && pitch == 4 && left >= 0 && left + (columns - 1) * 4 + 3 <= w;
    // Otherwise where each column of tiles lies on a line, worked out once.
    std::array<int, 64> starts{}, lengths{};
    if (!threes)
        placeTileColumns(left, width, pitch, columns, w, starts.data(), lengths.data());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const std::uint64_t tiles = rows[j];
        if (tiles == 0)
            continue;
        const int y0 = std::max(top + int(j) * pitch, 0);
        const int y1 = std::min(top + int(j) * pitch + height, h);
        for (int y = y0; y < y1; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
            if (threes) {
                for (std::uint64_t rest = tiles; rest != 0;) {
                    const int i = std::countr_zero(rest);
                    const int k = std::countr_one(rest >> i);
                    rest = i + k >= 64 ? 0 : rest & (~std::uint64_t{0} << (i + k));
                    QRgb* at = line + left + i * 4;
                    for (QRgb* const end = at + k * 4; at != end; at += 4)
                        at[0] = at[1] = at[2] = value;
                }
                continue;
            }
            for (std::uint64_t rest = tiles; rest != 0; rest &= rest - 1) {
                const auto i = std::size_t(std::countr_zero(rest));
                std::fill_n(line + starts[i], lengths[i], value);
            }
        }
    }
}

template <typename Paint> void Raster::paintWithPen(Paint&& paint) {
    ensure();
    // A full-colour raster is painted through a mask of two marks, then the marked pixels take
    // the pen's and the brush's colour exactly: a painter would round see-through colours.
    const bool full = isFullColour();
    constexpr QRgb kPenMark = 0xFF000000u, kBrushMark = 0xFFFF0000u, kNoMark = 0xFFFFFFFFu;
    QImage marks;
    if (full) {
        marks = QImage(image_.size(), QImage::Format_RGB32);
        marks.fill(kNoMark);
    }
    {
        QPainter painter(full ? &marks : &image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Centre the stroke on pixel centres, so that a shape is rasterised symmetrically about
        // the pixels its points name.
        painter.translate(-0.5, -0.5);
        painter.setPen(QPen(full ? QColor::fromRgb(kPenMark) : toQColor(penColor_), penWidth_,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(full ? QColor::fromRgb(kBrushMark) : toQColor(brushColor_));
        paint(painter);
    }
    if (!full)
        return;
    const QRgb pen = toArgb(penColor_), brush = toArgb(brushColor_);
    for (int y = 0; y < image_.height(); ++y) {
        const QRgb* mark = row(std::as_const(marks), y);
        QRgb* line = row(image_, y);
        for (int x = 0; x < image_.width(); ++x)
            if (mark[x] != kNoMark)
                line[x] = mark[x] == kBrushMark ? brush : pen;
    }
}

void Raster::lineTo(int x, int y) {
    const QPoint from = penPos_;
    penPos_ = {x, y};
    if (penWidth_ > 1) {
        paintWithPen([&](QPainter& p) {
            if (from == penPos_) {
                // A line of no length is its round cap alone: a dot as wide as the pen.
                const double r = penWidth_ / 2.0;
                p.setBrush(p.pen().color());
                p.setPen(Qt::NoPen);
                p.drawEllipse(QPointF(from), r, r);
            } else {
                p.drawLine(QPointF(from), QPointF(x, y));
            }
        });
        return;
    }
    // One-pixel pen: Bresenham from the start, stopping before the end point. The picture is
    // made writable once, not per pixel: the grid alone is 66 such lines at start-up.
    ensure();
    const int width = image_.width(), height = image_.height();
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const QRgb value = valueOf(penColor_);
    int cx = from.x(), cy = from.y();
    if (from == penPos_)
        return; // a line of no length puts nothing
    // A level or upright line is a run of pixels: put at once, as the steps below would put them.
    if ((cy == y && cy >= 0 && cy < height) || (cx == x && cx >= 0 && cx < width)) {
        const bool level = cy == y;
        const int start = level ? cx : cy, end = level ? x : y, side = level ? width : height;
        // The pixels from `start` up to `end` (which is left out), in either direction.
        const int first = std::max(std::min(start, end + (start < end ? 0 : 1)), 0);
        const int last = std::min(std::max(start, end + (start < end ? -1 : 0)), side - 1);
        for (int i = first; i <= last; ++i) {
            if (level)
                reinterpret_cast<QRgb*>(bits + cy * stride)[i] = value;
            else
                reinterpret_cast<QRgb*>(bits + i * stride)[cx] = value;
        }
        return;
    }
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int err = dx + dy;
    while (cx != x || cy != y) {
        if (cx >= 0 && cy >= 0 && cx < width && cy < height)
            reinterpret_cast<QRgb*>(bits + cy * stride)[cx] = value;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
}

void Raster::rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (penWidth_ > 1) {
        paintWithPen([&](QPainter& p) { p.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1)); });
        return;
    }
    // One-pixel pen: the outline lies on the first and last pixel inside the corners.
    fillRect(x1, y1, x2, y2);
    const Color brush = brushColor_;
    brushColor_ = penColor_;
    fillRect(x1, y1, x2, y1 + 1);
    fillRect(x1, y2 - 1, x2, y2);
    fillRect(x1, y1, x1 + 1, y2);
    fillRect(x2 - 1, y1, x2, y2);
    brushColor_ = brush;
}

void Raster::ellipse(int x1, int y1, int x2, int y2) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (penWidth_ > 1) {
        paintWithPen([&](QPainter& p) { p.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1)); });
        return;
    }
    paintWithPen([&](QPainter& p) { p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1)); });
}

void Raster::floodFill(int x, int y, Color color) {
    ensure();
    const int w = image_.width(), h = image_.height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    const QRgb target = valueOf(color);
    const QRgb paint = valueOf(brushColor_);
    if (row(image_, y)[x] != target || target == paint)
        return;
    // Span fill: paint the whole run of the target colour on a row, then look for runs that
    // share an edge with it on the rows above and below.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    auto lineAt = [&](int ly) { return reinterpret_cast<QRgb*>(bits + ly * stride); };
    std::vector<QPoint> seeds{{x, y}};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        QRgb* line = lineAt(seed.y());
        if (line[seed.x()] != target)
            continue;
        int left = seed.x(), right = seed.x();
        while (left > 0 && line[left - 1] == target)
            --left;
        while (right + 1 < w && line[right + 1] == target)
            ++right;
        std::fill(line + left, line + right + 1, paint);
        for (int ny : {seed.y() - 1, seed.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb* next = lineAt(ny);
            for (int nx = left; nx <= right; ++nx) {
                if (next[nx] == target && (nx == left || next[nx - 1] != target))
                    seeds.push_back({nx, ny});
            }
        }
    }
}

void Raster::draw(const Raster& source) {
    if (source.isEmpty())
        return;
    if (source.image_.size() == QSize(width_, height_)) {
        image_ = source.image_; // covers the whole raster: share it until the next write
        return;
    }
    ensure();
    const int w = std::min(image_.width(), source.image_.width());
    const int h = std::min(image_.height(), source.image_.height());
    for (int y = 0; y < h; ++y)
        std::copy_n(row(source.image_, y), w, row(image_, y));
}

void Raster::drawMask(const Raster& mask) {
    if (mask.isEmpty())
        return;
    ensure();
    const QRgb white = toQRgb(brushColor_), black = toQRgb(clBlack);
    const int w = std::min(image_.width(), mask.image_.width());
    const int h = std::min(image_.height(), mask.image_.height());
    // Each line looked up once, not for every pixel: a 64 × 64's mask is 4096 of them.
    for (int y = 0; y < h; ++y) {
        const QRgb* from = row(mask.image_, y);
        QRgb* to = row(image_, y);
        for (int x = 0; x < w; ++x)
            to[x] = fromQRgb(from[x]) == clBlack ? black : white;
    }
}

void Raster::drawIcon(const IconImage& icon) {
    if (icon.isNull())
        return;
    ensure();
    const int w = std::min(image_.width(), icon.width());
    const int h = std::min(image_.height(), icon.height());
    for (int y = 0; y < h; ++y) {
        const QRgb* colors = rows32(icon.color(), y);
        const QRgb* mask = rows32(icon.mask(), y);
        QRgb* line = row(image_, y);
        for (int x = 0; x < w; ++x) {
            const QRgb c = toQRgb(colors ? fromQRgb(colors[x]) : icon.colorAt(x, y));
            const bool clear = mask ? (mask[x] & 0xFFFFFFu) != 0 : icon.transparentAt(x, y);
            line[x] = clear ? (line[x] ^ c) | 0xFF000000u : c;
        }
    }
}

} // namespace surface
