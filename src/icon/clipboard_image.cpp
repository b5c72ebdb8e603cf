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
    const auto raw = [](const QImage& image) {
        return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    };
    if (raw(icon.color()) && raw(icon.mask()) && icon.mask().size() == out.size()) {
        // Row by row where the pixels are stored as QRgb already, as every decoder here gives
        // them: the strip shows a 256 × 256 image this way at start.
        // The width read once: the compiler cannot know that writing pixels leaves it alone.
        const int width = out.width();
        for (int y = 0; y < out.height(); ++y) {
            const auto* color = reinterpret_cast<const QRgb*>(icon.color().constScanLine(y));
            const auto* mask = reinterpret_cast<const QRgb*>(icon.mask().constScanLine(y));
            auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = (mask[x] & 0xFFFFFFu) != 0 ? qRgba(0, 0, 0, 0) : (color[x] | 0xFF000000u);
        }
        return out;
    }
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
