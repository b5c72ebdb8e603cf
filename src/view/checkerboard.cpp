/*
 * Flattens a picture with alpha onto an opaque ground. Both public functions give blended a rule
 * for the ground colour at each pixel, and it builds a new image through blend, leaving the input
 * untouched.
 */
#include "view/checkerboard.h"

namespace view {

namespace {

QRgb blend(QRgb over, QRgb under) {
    const int a = qAlpha(over);
    if (a == 255)
        return over;
    // Adding 127 rounds to nearest: 255 over 204 at alpha 128 gives 58675 / 255 = 230, where plain
    // division gives 229.
    const auto mix = [a](int o, int u) { return (o * a + u * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)),
                mix(qBlue(over), qBlue(under)));
}

template <typename Ground> QImage blended(const QImage& picture, Ground groundAt) {
    // Has to come first, as the loop reads each pixel as 32-bit unpremultiplied ARGB.
    if (picture.format() != QImage::Format_ARGB32)
        return picture;
    QImage out(picture.size(), QImage::Format_RGB32);
    const int w = picture.width(), h = picture.height();
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            to[x] = blend(from[x], groundAt(x, y));
    }
    return out;
}

} // namespace

QImage overCheckerboard(const QImage& raster, int square) {
    // Keeps a square of 0 from dividing by zero below.
    const int s = square < 1 ? 1 : square;
    return blended(raster, [s](int x, int y) {
        return ((x / s + y / s) % 2 == 0) ? kCheckLight : kCheckDark;
    });
}

QImage overGround(const QImage& picture, QRgb ground) {
    return blended(picture, [ground](int, int) { return ground | 0xFF000000u; });
}

} // namespace view
