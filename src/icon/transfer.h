#pragma once

#include "surface/color.h"
#include "surface/icon_image.h"
#include "surface/raster.h"

#include <QImage>
#include <QString>

namespace icon {

// The extension that decides how a file is read: from the last ".", "\", "/" or ":" to the
// end when that delimiter is a ".", letters a to z upper-cased; otherwise empty.
QString extensionOf(const QString& path);

// What an opened file puts on the 32 x 32 transfer raster, decoded in full before the
// picture being edited is touched.
struct OpenedPicture {
    enum class Kind { Nothing, Icon, Bitmap } kind = Kind::Nothing;
    surface::IconImage icon;
    QImage bitmap;
};
// Reads and decodes the file the extension names; any other extension reads nothing.
OpenedPicture readPicture(const QString& path);

// The transfer raster filled with the transparent colour, then the picture drawn on it: an
// icon through its mask, a bitmap 1:1 at the top left (cells beyond it keep the fill).
void placeOnTransfer(const OpenedPicture& picture, surface::Raster& imTrans,
                     surface::Color transColor);

// The icon Save writes right after an opening, worked out from the transfer raster alone: every
// cell takes its transfer pixel and every cell's centre lies inside it, so the cells' centres are
// the transfer raster as it is. The same icon as transferToCells into cleared rasters followed by
// iconOfCells, without the 256 x 256 raster.
surface::IconImage iconOfTransfer(const surface::Raster& imTrans, surface::Color transColor);

// Every cell of the editing raster takes the colour of its pixel on the transfer raster.
// Leaves the brush on the last colour; the caller puts the current colour back.
void transferToCells(const surface::Raster& imTrans, surface::Raster& image1);

// Wipes the editing raster to white with fresh grid lines, the overlay to white and the
// transfer raster to the transparent colour; the brush ends on the current colour.
void clearRasters(surface::Raster& imTrans, surface::Raster& imOvr, surface::Raster& image1,
                  surface::Color transColor, surface::Color currentColor);

} // namespace icon
