#include "formats/alpha_icon.h"

namespace formats {

surface::IconImage iconFromAlpha(const QImage& pixels) {
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32);
    QImage color(argb.size(), QImage::Format_RGB32);
    QImage mask(argb.size(), QImage::Format_RGB32);
    // Row by row: a 256 × 256 PNG image passes here when an icon opens.
    // The width read once: the compiler cannot know that writing pixels leaves it alone.
    const int width = argb.width();
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* colorRow = reinterpret_cast<QRgb*>(color.scanLine(y));
        auto* maskRow = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = in[x];
            const bool transparent = qAlpha(p) < 128;
            colorRow[x] = transparent ? qRgb(0, 0, 0) : (p | 0xFF000000u);
            maskRow[x] = transparent ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
    return surface::IconImage(color, mask);
}

} // namespace formats
