/*
 * Clears the pixels of one colour in a converted copy of an image.
 */
#include "view/see_through.h"

namespace view {

QImage seeThrough(const QImage& image, QRgb key) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Both sides are compared with full alpha, so only red, green and blue decide.
    key |= 0xFF000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    return out;
}

} // namespace view
