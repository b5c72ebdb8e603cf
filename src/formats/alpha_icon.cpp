#include "formats/alpha_icon.h"

namespace formats {

surface::IconImage iconFromAlpha(const QImage& pixels) {
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32);
    QImage color(argb.size(), QImage::Format_RGB32);
    QImage mask(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            const bool transparent = qAlpha(p) < 128;
            color.setPixel(x, y, transparent ? qRgb(0, 0, 0) : (p | 0xFF000000u));
            mask.setPixel(x, y, transparent ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    return surface::IconImage(color, mask);
}

} // namespace formats
