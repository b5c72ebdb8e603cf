#include "view/grid_picture.h"

#include "view/device_picture.h"

#include <algorithm>
#include <cstring>

namespace view {

namespace {

// Which of the device picture's raster pixels a device pixel shows, clamped as gridPicture
// clamps it.
std::vector<int> shownPixels(const GridAxis& axis, int rasterLength) {
    std::vector<int> shown(static_cast<std::size_t>(axis.length()));
    for (int d = 0; d < axis.length(); ++d)
        shown[static_cast<std::size_t>(d)] = std::min(axis.pixelAt(d), rasterLength - 1);
    return shown;
}

} // namespace

void GridPicture::layOut(const QImage& source, const GridAxis& across, const GridAxis& down) {
    shown_ = gridPicture(source, across, down);
    // Shared, not copied: the raster's drawing copies its pixels before it changes them, so this
    // keeps the pixels as laid out, and a raster not drawn on is never copied.
    source_ = source;
    across_ = across;
    down_ = down;
    columns_ = shownPixels(across, source.width());
    rows_ = shownPixels(down, source.height());
}

void GridPicture::layOutRow(int y) {
    const auto* from = reinterpret_cast<const QRgb*>(source_.constScanLine(rows_[y]));
    auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
    const int width = static_cast<int>(columns_.size());
    for (int x = 0; x < width; ++x)
        line[x] = from[columns_[static_cast<std::size_t>(x)]];
}

const QImage& GridPicture::picture(const QImage& raster, const GridAxis& across,
                                   const GridAxis& down) {
    const QImage source =
        raster.depth() == 32 ? raster : raster.convertToFormat(QImage::Format_ARGB32);
    // The axes carry their cell layout: another size on the grid is laid out anew.
    if (shown_.isNull() || source.size() != source_.size() || source.format() != source_.format() ||
        across != *across_ || down != *down_) {
        layOut(source, across, down);
        return shown_;
    }
    // The raster rows that differ from the copy, brought up to date in it.
    const std::size_t rowBytes = static_cast<std::size_t>(source.width()) * sizeof(QRgb);
    std::vector<char> changed(static_cast<std::size_t>(source.height()), 0);
    bool any = false;
    for (int y = 0; y < source.height(); ++y) {
        const uchar* now = source.constScanLine(y);
        if (std::memcmp(now, source_.constScanLine(y), rowBytes) != 0) {
            std::memcpy(source_.scanLine(y), now, rowBytes);
            changed[static_cast<std::size_t>(y)] = 1;
            any = true;
        }
    }
    if (!any)
        return shown_;
    const int height = static_cast<int>(rows_.size());
    for (int y = 0; y < height; ++y)
        if (changed[static_cast<std::size_t>(rows_[static_cast<std::size_t>(y)])])
            layOutRow(y);
    return shown_;
}

} // namespace view
