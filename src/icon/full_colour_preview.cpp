#include "icon/full_colour_preview.h"

#include "icon/full_colour_sheet.h"
#include "surface/pixel_loops.h"

namespace icon {

namespace {

// Every pixel opaque, as it was otherwise.
ICONEDIT_PIXEL_LOOP void makeOpaque(QRgb* pixels, qsizetype count) {
    for (qsizetype n = 0; n < count; ++n)
        pixels[n] |= 0xFF000000u;
}

// A line of pixels as the file's mask (white where alpha is below 128) and colour image (black
// there).
ICONEDIT_PIXEL_LOOP void splitLine(const QRgb* from, QRgb* mask, QRgb* color, int count) {
    constexpr QRgb kClear = surface::toQRgb(surface::clWhite),
                   kKept = surface::toQRgb(surface::clBlack);
    for (int x = 0; x < count; ++x) {
        const bool clear = qAlpha(from[x]) < 128;
        mask[x] = clear ? kClear : kKept;
        color[x] = clear ? kKept : (from[x] | 0xFF000000u);
    }
}

} // namespace

void updateFullColourPreview(const surface::Raster& image1, surface::Raster& imPre,
                             const grid::CellLayout& layout) {
    QImage cells = fullColourCells(image1, layout);
    // Its colours without their alpha: the bitmap the file holds beside the mask. The rows of a
    // 32-bit image follow each other without a gap, so one pass covers them all.
    makeOpaque(reinterpret_cast<QRgb*>(cells.bits()),
               cells.sizeInBytes() / qsizetype(sizeof(QRgb)));
    cells.reinterpretAsFormat(QImage::Format_RGB32);
    surface::Raster placed(layout.cells, layout.cells);
    placed.setImage(cells);
    imPre.draw(placed);
}

IconParts fullColourParts(const QImage& pixels) {
    const QImage from = pixels.convertToFormat(QImage::Format_ARGB32);
    IconParts parts(from.width());
    QImage mask(from.size(), QImage::Format_RGB32);
    QImage color(from.size(), QImage::Format_RGB32);
    // Each picture's rows looked up once, not a call into Qt for every row of three pictures.
    const uchar* fromBits = from.constBits();
    uchar* maskBits = mask.bits();
    uchar* colorBits = color.bits();
    for (int y = 0; y < from.height(); ++y)
        splitLine(reinterpret_cast<const QRgb*>(fromBits + y * from.bytesPerLine()),
                  reinterpret_cast<QRgb*>(maskBits + y * mask.bytesPerLine()),
                  reinterpret_cast<QRgb*>(colorBits + y * color.bytesPerLine()), from.width());
    parts.mask.setImage(mask);
    parts.mask.setBrushColor(surface::clWhite);
    parts.color.setImage(color);
    parts.color.setBrushColor(surface::clBlack);
    return parts;
}

} // namespace icon
