/*
 * Brings an outside picture down to the grid's size in full colour, then separately down to table
 * colours.
 */
#include "icon/picture_fit.h"

#include "icon/icon_side.h"
#include "icon/image_limit.h"
#include "icon/linear_shrink.h"
#include "surface/editor_error.h"

namespace icon {

using surface::Color;

QImage fitPicture(const QImage& picture, int side) {
    if (picture.isNull())
        return {};
    if (qint64(picture.width()) * picture.height() > kMaxPicturePixels)
        throw surface::EditorError(surface::messages::pictureTooLarge(kMaxPicturePixels));
    if (picture.width() <= side && picture.height() <= side)
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Whole-number scaling can lose the short side: 1000 × 10 fitted to 32 gives 32 × 0, which
    // expandedTo raises to 32 × 1.
    const QSize fit = picture.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
    return shrinkInLinearLight(picture, fit);
}

QImage paletteCells(const QImage& fitted, Color transColor, Dither dither) {
    return reduceToPalette(fitted, transColor, dither);
}

} // namespace icon
