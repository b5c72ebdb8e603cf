#include "icon/picture_fit.h"

#include "icon/ico_writer.h"
#include "icon/icon_side.h"
#include "icon/image_limit.h"
#include "surface/editor_error.h"

namespace icon {

using surface::Color;

QImage fitPicture(const QImage& picture) {
    if (picture.isNull())
        return {};
    if (qint64(picture.width()) * picture.height() > kMaxPicturePixels)
        throw surface::EditorError(surface::messages::pictureTooLarge(kMaxPicturePixels));
    // Scaled with premultiplied alpha, so that see-through pixels lend no colour to their
    // neighbours.
    QImage scaled = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (scaled.width() > kIconSide || scaled.height() > kIconSide) {
        const QSize fit =
            scaled.size().scaled(kIconSide, kIconSide, Qt::KeepAspectRatio).expandedTo({1, 1});
        scaled = scaled.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return scaled;
}

QImage paletteCells(const QImage& fitted, Color transColor) {
    if (fitted.isNull())
        return {};
    const QImage argb = fitted.convertToFormat(QImage::Format_ARGB32);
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
