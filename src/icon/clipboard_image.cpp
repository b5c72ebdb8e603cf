#include "icon/clipboard_image.h"

#include "colour/picture_fit.h"
#include "formats/ico_reader.h"
#include "formats/ico_writer.h"
#include "icon/icon_family.h"
#include "icon/preview.h"

namespace icon {

using surface::Color;

QImage imageWithAlpha(const surface::IconImage& icon) {
    return pictureWithAlpha(decodeIco(formats::encodeIco(icon)));
}

QImage pictureWithAlpha(const surface::IconImage& icon) {
    QImage out(icon.width(), icon.height(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y,
                         icon.transparentAt(x, y) ? qRgba(0, 0, 0, 0)
                                                  : surface::toQRgb(icon.colorAt(x, y)));
    return out;
}

QImage pictureForCells(const QImage& picture, Color transColor) {
    return colour::paletteCells(colour::fitPicture(picture), transColor);
}

} // namespace icon
