#include "icon/full_colour_sheet.h"

#include "formats/ico_full_colour.h"
#include "surface/editor_error.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace icon {

bool isDrawnInFullColour(const IconMember& member) {
    if (member.width != member.height || (member.depth < 8 && !member.png))
        return false;
    return std::ranges::find(grid::kFullColourSides, member.width) !=
           std::end(grid::kFullColourSides);
}

QImage normalisedPixels(const QImage& pixels) {
    QImage out = pixels.convertToFormat(QImage::Format_ARGB32);
    const int w = out.width(), h = out.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                line[x] = 0;
    }
    return out;
}

namespace {

// One full-colour image's cells as they first show it; none when its pixels cannot be decoded
// (it stays in the family as it was read). Its editing raster waits until it is needed: most
// images of a family are never put on the grid, and each raster is the grid's size.
std::optional<FullColourSize> fullColourSizeOf(const IconMember& m, std::size_t index) {
    try {
        return FullColourSize{
            index, m.width, m.depth, m.png, normalisedPixels(formats::decodeIcoImagePixels(m.data)),
            {}};
    } catch (const surface::EditorError&) {
        return std::nullopt;
    }
}

} // namespace

QImage sheetOf(const FullColourSize& size) {
    if (!size.sheet.isNull())
        return size.sheet;
    surface::Raster sheet(grid::kSize, grid::kSize);
    drawFullColourSheet(sheet, size.opened);
    return sheet.image();
}

std::vector<FullColourSize> fullColourSizesOf(const IconFamily& family) {
    std::vector<FullColourSize> sizes;
    for (std::size_t i = 0; i < family.members.size(); ++i) {
        const IconMember& m = family.members[i];
        if (!isDrawnInFullColour(m) || !m.isRead())
            continue;
        if (std::optional<FullColourSize> size = fullColourSizeOf(m, i))
            sizes.push_back(std::move(*size));
    }
    return sizes;
}

void drawFullColourSheet(surface::Raster& image1, const QImage& pixels) {
    const grid::CellLayout layout =
        grid::fullColourLayoutOfSide(pixels.width()).value_or(grid::kIconLayout);
    const surface::Color brush = image1.brushColor();
    // Full colour first: the grid's lines and frame are opaque, as converting them after would
    // leave them.
    image1.makeFullColour();
    grid::drawGridOf(image1, layout);
    const QImage from = normalisedPixels(pixels);
    if (from.width() >= layout.cells && from.height() >= layout.cells) {
        // Every cell its pixel, written row by row.
        std::vector<surface::Color> colours(std::size_t(layout.cellCount()));
        for (int r = 0; r < layout.cells; ++r) {
            const auto* line = reinterpret_cast<const QRgb*>(from.constScanLine(r));
            for (int c = 0; c < layout.cells; ++c)
                colours[std::size_t(layout.cellIndexOf(c, r))] = surface::fromArgb(line[c]);
        }
        grid::fillEveryCell(image1, layout, colours);
    } else {
        // Fewer pixels than cells: those it has, the other cells as the grid leaves them.
        const std::span<const grid::Rect> cells = grid::cellRects(layout);
        for (int r = 0; r < layout.cells && r < from.height(); ++r)
            for (int c = 0; c < layout.cells && c < from.width(); ++c) {
                image1.setBrushColor(surface::fromArgb(from.pixel(c, r)));
                const grid::Rect& cell = cells[std::size_t(layout.cellIndexOf(c, r))];
                image1.fillRect(cell.left, cell.top, cell.right, cell.bottom);
            }
    }
    image1.setBrushColor(brush);
}

QImage fullColourCells(const surface::Raster& image1, const grid::CellLayout& layout) {
    QImage out(layout.cells, layout.cells, QImage::Format_ARGB32);
    // The cells hold their pixels as they are: read at each centre.
    if (image1.isFullColour() &&
        grid::readCellCentres(image1.image(), layout, reinterpret_cast<QRgb*>(out.bits()),
                              out.bytesPerLine() / qsizetype(sizeof(QRgb))))
        return out;
    // Not drawn in full colour (yet): the cells as the raster reads them, opaque.
    const std::vector<surface::Color> colours = grid::cellColoursOf(image1, layout);
    for (int r = 0; r < layout.cells; ++r)
        for (int c = 0; c < layout.cells; ++c)
            out.setPixel(c, r, surface::toArgb(colours[std::size_t(layout.cellIndexOf(c, r))]));
    return out;
}

} // namespace icon
