/*
 * Brings a picture down to an icon's size and then to the table's colours, each through another
 * module.
 */
#include "colour/picture_fit.h"

#include "colour/linear_shrink.h"
#include "files/image_limit.h"
#include "surface/editor_error.h"
#include "surface/icon_side.h"

namespace colour {

using surface::Color;

QImage fitPicture(const QImage& picture, int side) {
    if (picture.isNull())
        return {};
    // Multiplied in 64 bits: 50000 × 50000 would overflow an int.
    if (qint64(picture.width()) * picture.height() > files::kMaxPicturePixels)
        throw surface::EditorError(surface::messages::pictureTooLarge(files::kMaxPicturePixels));
    if (picture.width() <= side && picture.height() <= side)
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A 1000 × 10 picture scaled to 32 gives 32 × 0, which expandedTo makes 32 × 1.
    const QSize fit = picture.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
    return shrinkInLinearLight(picture, fit);
}

QImage paletteCells(const QImage& fitted, Color transColor, Dither dither) {
    return reduceToPalette(fitted, transColor, dither);
}

} // namespace colour
