#include "icon/clipboard_image.h"

#include "icon/ico_reader.h"
#include "icon/ico_writer.h"
#include "icon/picture_fit.h"
#include "icon/preview.h"

namespace icon {

using surface::Color;

QImage imageWithAlpha(const surface::IconImage& icon) {
    const surface::IconImage stored = decodeIco(encodeIco(icon));
    QImage out(stored.width(), stored.height(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y,
                         stored.transparentAt(x, y) ? qRgba(0, 0, 0, 0)
                                                    : surface::toQRgb(stored.colorAt(x, y)));
    return out;
}

QImage pictureForCells(const QImage& picture, Color transColor) {
    return paletteCells(fitPicture(picture), transColor);
}

} // namespace icon
