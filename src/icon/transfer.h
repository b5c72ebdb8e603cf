#pragma once

#include "icon/opened_picture.h"
#include "surface/color.h"
#include "surface/icon_image.h"
#include "surface/raster.h"

#include <QImage>
#include <QString>

namespace icon {

// The transfer raster filled with the transparent colour, then the picture drawn on it: an
// icon through its mask, a bitmap 1:1 at the top left, a picture reduced to the table colours
// as its `dither` asks, with `transColor` for its see-through pixels, 1:1 at the top left (cells
// beyond a bitmap or picture keep the fill).
void placeOnTransfer(const OpenedPicture& picture, surface::Raster& imTrans,
                     surface::Color transColor);

// The 32 × 32 picture that the cells take when `picture` is opened with `transColor` as the
// transparent colour: what a chooser shows of each icon before one is opened.
QImage cellsPictureOf(const OpenedPicture& picture, surface::Color transColor);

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
