/*
 * Converts icons to pictures with alpha, and outside pictures to ones the cells can take.
 */
#include "icon/clipboard_image.h"

#include "icon/ico_reader.h"
#include "icon/ico_writer.h"
#include "icon/picture_fit.h"
#include "icon/preview.h"

namespace icon {

using surface::Color;

QImage imageWithAlpha(const surface::IconImage& icon) {
    // Encoding and decoding again reduces the picture to what a saved file would hold.
    return pictureWithAlpha(decodeIco(encodeIco(icon)));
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
    // Fitting comes first: smooth scaling mixes colours, so the reduction to table colours must
    // follow it.
    return paletteCells(fitPicture(picture), transColor);
}

} // namespace icon
