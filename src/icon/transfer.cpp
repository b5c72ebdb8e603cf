/*
 * Moves an opened picture towards the editing cells through a small transfer raster, one pixel per
 * cell. placeOnTransfer paints that raster, then transferToCells spreads its pixels over the
 * cells, or iconOfTransfer turns it straight into an icon. clearRasters resets all three rasters.
 */
#include "icon/transfer.h"

#include "colour/picture_fit.h"
#include "grid/geometry.h"
#include "icon/preview.h"
#include "surface/icon_side.h"

namespace icon {

using surface::Raster;

void placeOnTransfer(const OpenedPicture& picture, Raster& imTrans, surface::Color transColor) {
    // The fill comes first, so whatever the picture leaves uncovered, or all of it for Nothing,
    // reads as transparent.
    imTrans.setBrushColor(transColor);
    imTrans.fillRect(0, 0, imTrans.width(), imTrans.height());
    switch (picture.kind) {
    case OpenedPicture::Kind::Icon:
        imTrans.drawIcon(picture.icon);
        break;
    case OpenedPicture::Kind::Bitmap: {
        Raster bitmap(picture.bitmap.width(), picture.bitmap.height());
        bitmap.setImage(picture.bitmap);
        imTrans.draw(bitmap);
        break;
    }
    case OpenedPicture::Kind::Picture: {
        const QImage cells = colour::paletteCells(picture.picture, transColor, picture.dither);
        Raster placed(cells.width(), cells.height());
        placed.setImage(cells);
        imTrans.draw(placed);
        break;
    }
    case OpenedPicture::Kind::Nothing:
        break;
    }
}

QImage cellsPictureOf(const OpenedPicture& picture, surface::Color transColor) {
    Raster imTrans(surface::kIconSide, surface::kIconSide);
    placeOnTransfer(picture, imTrans, transColor);
    // The deep copy gives the result pixels of its own, independent of the local raster.
    return imTrans.image().copy();
}

surface::IconImage iconOfTransfer(const Raster& imTrans, surface::Color transColor) {
    return composeIcon(imTrans, transColor).icon();
}

void transferToCells(const Raster& imTrans, Raster& image1) {
    for (int y = 0; y < grid::kCells; ++y) {
        for (int x = 0; x < grid::kCells; ++x) {
            // The brush carries the colour into fillCell, so it has to be set anew for each cell.
            image1.setBrushColor(imTrans.pixel(x, y));
            grid::fillCell(image1, grid::cellIndexOf(x, y));
        }
    }
}

void clearRasters(Raster& imTrans, Raster& imOvr, Raster& image1, surface::Color transColor,
                  surface::Color currentColor) {
    imTrans.setBrushColor(transColor);
    imTrans.fillRect(0, 0, imTrans.width(), imTrans.height());
    imOvr.setBrushColor(surface::clWhite);
    imOvr.fillRect(0, 0, imOvr.width(), imOvr.height());
    image1.setBrushColor(surface::clWhite);
    image1.fillRect(0, 0, image1.width(), image1.height());
    // The grid goes on after the white fill, which would otherwise paint over its lines.
    grid::DrawGrid(image1);
    image1.setBrushColor(currentColor);
}

} // namespace icon
