#include "icon/full_colour_preview.h"

#include "icon/full_colour_sheet.h"

namespace icon {

void updateFullColourPreview(const surface::Raster& image1, surface::Raster& imPre,
                             const grid::CellLayout& layout) {
    QImage cells = fullColourCells(image1, layout);
    // Its colours without their alpha: the bitmap the file holds beside the mask. The rows of a
    // 32-bit image follow each other without a gap, so one pass covers them all.
    auto* line = reinterpret_cast<QRgb*>(cells.bits());
    const qsizetype count = cells.sizeInBytes() / qsizetype(sizeof(QRgb));
    for (qsizetype n = 0; n < count; ++n)
        line[n] |= 0xFF000000u;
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
    const int w = from.width(), h = from.height();
    // Each picture's rows looked up once, not a call into Qt for every row of three pictures.
    const uchar* fromBits = from.constBits();
    uchar* maskBits = mask.bits();
    uchar* colorBits = color.bits();
    const qsizetype fromStride = from.bytesPerLine(), maskStride = mask.bytesPerLine(),
                    colorStride = color.bytesPerLine();
    constexpr QRgb kClear = surface::toQRgb(surface::clWhite),
                   kKept = surface::toQRgb(surface::clBlack);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(fromBits + y * fromStride);
        auto* maskLine = reinterpret_cast<QRgb*>(maskBits + y * maskStride);
        auto* colorLine = reinterpret_cast<QRgb*>(colorBits + y * colorStride);
        for (int x = 0; x < w; ++x) {
            const bool clear = qAlpha(line[x]) < 128;
            maskLine[x] = clear ? kClear : kKept;
            colorLine[x] = clear ? kKept : (line[x] | 0xFF000000u);
        }
    }
    parts.mask.setImage(mask);
    parts.mask.setBrushColor(surface::clWhite);
    parts.color.setImage(color);
    parts.color.setBrushColor(surface::clBlack);
    return parts;
}

} // namespace icon
