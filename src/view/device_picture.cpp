#include "view/device_picture.h"

#include "view/grid_axis.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace view {

namespace {

template <int N> void repeatEach(const QRgb* from, QRgb* line, int pixels) {
    for (int p = 0; p < pixels; ++p)
        for (int k = 0; k < N; ++k)
            line[p * N + k] = from[p];
}

} // namespace

QImage gridPicture(const QImage& raster, const GridAxis& across, const GridAxis& down) {
    const QImage source =
        raster.depth() == 32 ? raster : raster.convertToFormat(QImage::Format_ARGB32);
    QImage out(across.length(), down.length(), source.format());
    if (out.isNull())
        return out;
    // Read once: the compiler cannot know that writing pixels leaves the sizes alone.
    const int width = out.width();
    const int height = out.height();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<std::size_t>(x)] = std::min(across.pixelAt(x), source.width() - 1);
    // At whole scales every raster pixel spans the same number of device pixels: repeated
    // without looking each one up.
    int repeat = source.width() > 0 && width % source.width() == 0 ? width / source.width() : 0;
    for (int x = 0; x < width && repeat > 0; ++x)
        if (columns[static_cast<std::size_t>(x)] != x / repeat) {
            repeat = 0;
            break;
        }
    int previous = -1;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int row = std::min(down.pixelAt(y), source.height() - 1);
        // Device rows showing the same raster row are copies of the first.
        if (row == previous) {
            std::memcpy(line, out.constScanLine(y - 1),
                        static_cast<std::size_t>(out.bytesPerLine()));
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        switch (repeat) {
        case 2:
            repeatEach<2>(from, line, source.width());
            break;
        case 3:
            repeatEach<3>(from, line, source.width());
            break;
        default:
            for (int x = 0; x < width; ++x)
                line[x] = from[columns[static_cast<std::size_t>(x)]];
        }
        previous = row;
    }
    return out;
}

QImage crispScaled(const QImage& art, const QSize& size) {
    if (art.isNull() || size == art.size() || size.isEmpty())
        return size.isEmpty() ? QImage() : art;
    const int whole =
        std::max(1, std::min(size.width() / art.width(), size.height() / art.height()));
    QImage scaled = art.scaled(art.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (scaled.size() == size)
        return scaled;
    // Premultiplied, so see-through pixels do not bleed their hidden colour into the edges.
    return scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage inPixelSteps(const QImage& picture, const QSize& size) {
    if (picture.isNull() || size == picture.size() || size.isEmpty())
        return size.isEmpty() ? QImage() : picture;
    // Whole pixels are copied, whatever their 32-bit layout.
    const QImage source =
        picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(size, source.format());
    if (out.isNull())
        return out;
    // The pixel under a device pixel's centre: (x + ½) · w / size, in whole numbers.
    const auto under = [](int device, int span, int pixels) {
        return int((2 * qint64(device) + 1) * pixels / (2 * qint64(span)));
    };
    std::vector<int> columns(static_cast<std::size_t>(size.width()));
    for (int x = 0; x < size.width(); ++x)
        columns[static_cast<std::size_t>(x)] = under(x, size.width(), source.width());
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            source.constScanLine(under(y, size.height(), source.height())));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = from[columns[static_cast<std::size_t>(x)]];
    }
    return out;
}

} // namespace view
