#include "icon/clipboard_image.h"

#include "icon/ico_reader.h"
#include "icon/ico_writer.h"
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
    if (picture.isNull())
        return {};
    // Scaled with premultiplied alpha, so that see-through pixels lend no colour to their
    // neighbours.
    QImage scaled = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (scaled.width() > kIconSide || scaled.height() > kIconSide) {
        const QSize fit =
            scaled.size().scaled(kIconSide, kIconSide, Qt::KeepAspectRatio).expandedTo({1, 1});
        scaled = scaled.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QImage argb = scaled.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            const Color c =
                qAlpha(p) < 128 ? transColor : kPalette[nearestPaletteIndex(surface::fromQRgb(p))];
            out.setPixel(x, y, surface::toQRgb(c));
        }
    return out;
}

} // namespace icon
