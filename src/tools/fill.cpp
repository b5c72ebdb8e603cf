#include "tools/fill.h"

#include "grid/geometry.h"

#include <algorithm>
#include <array>

namespace tools {

using surface::Color;

namespace {

// Whether the overlay's picture cannot change what the fill does: it holds no black pixel (a
// black block centre would be filled) and no silver one (silver joins the flood), except the
// reference pixel a shape leaves at (1, 1): its block is either all silver anyway or not silver
// at all, and row 0 above it is no block's, so it joins nothing. `white`: nothing but white.
bool overlayIsInert(const QImage& ovr, bool& white) {
    const QRgb background = surface::toQRgb(surface::clWhite);
    const QRgb silver = surface::toQRgb(surface::clSilver);
    const QRgb black = surface::toQRgb(surface::clBlack);
    white = true;
    for (int y = 0; y < ovr.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ovr.constScanLine(y));
        QRgb differs = 0; // every pixel looked at, without a branch: the common case is all white
        for (int x = 0; x < ovr.width(); ++x)
            differs |= line[x] ^ background;
        if (differs == 0)
            continue;
        white = false;
        for (int x = 0; x < ovr.width(); ++x)
            if (line[x] == black || (line[x] == silver && (x != 1 || y != 1)))
                return false;
    }
    return true;
}

// The fill worked out on the 32 x 32 cells instead of the overlay's pixels, where that is
// provably the same. On an inert overlay (above) the silver blocks are exactly the cells of the
// anchor's colour; the blocks lie edge to edge, so two of them touch exactly when their cells
// share an edge, and the blocks' centres are the cells' centres. So the area the overlay's flood
// reaches is the four-connected area of cells begun at the block under the anchor pixel; the
// overlay then ends all white. False, having done nothing, when the overlay holds a picture
// that could take part: then only the pixels can tell.
bool fillByCells(surface::Raster& image1, surface::Raster& ovr, int startX, int startY) {
    bool white = false; // stays so for an overlay not yet drawn on
    if (image1.width() != grid::kSize || image1.height() != grid::kSize ||
        ovr.width() != grid::kOverlaySize || ovr.height() != grid::kOverlaySize ||
        (!ovr.isEmpty() && !overlayIsInert(ovr.image(), white)))
        return false;
    const Color target = image1.pixel(startX, startY);
    std::array<bool, grid::kCellCount> like{};
    for (int r = 0; r < grid::kCells; ++r)
        for (int c = 0; c < grid::kCells; ++c)
            like[grid::cellIndexOf(c, r)] =
                image1.pixel(grid::centreOf(c), grid::centreOf(r)) == target;

    // The block under the anchor: blocks span columns 8c to 8c + 7 and rows 8r + 1 to 8r + 8.
    std::array<int, grid::kCellCount> pending{};
    int count = 0;
    if (startX >= 0 && startX < grid::kSize && startY >= 1 && startY <= grid::kSize) {
        const int seed = grid::cellIndexOf(startX / grid::kPitch, (startY - 1) / grid::kPitch);
        if (like[seed]) {
            like[seed] = false;
            pending[count++] = seed;
        }
    }
    while (count > 0) {
        const int cell = pending[--count];
        grid::fillCell(image1, cell);
        const int c = cell % grid::kCells, r = cell / grid::kCells;
        auto reach = [&](int nc, int nr) {
            if (nc < 0 || nr < 0 || nc >= grid::kCells || nr >= grid::kCells)
                return;
            const int n = grid::cellIndexOf(nc, nr);
            if (like[n]) {
                like[n] = false;
                pending[count++] = n;
            }
        };
        reach(c - 1, r);
        reach(c + 1, r);
        reach(c, r - 1);
        reach(c, r + 1);
    }
    ovr.setBrushColor(surface::clWhite);
    if (!white)
        ovr.fillRect(0, 0, ovr.width(), ovr.height());
    return true;
}

} // namespace

void FillArea(surface::Raster& image1, surface::Raster& ovr, int startX, int startY) {
    if (fillByCells(image1, ovr, startX, startY))
        return;
    const Color target = image1.pixel(startX, startY);
    ovr.setBrushColor(surface::clSilver);
    for (int y = 4; y <= ovr.height(); y += grid::kPitch) {
        for (int x = 4; x <= ovr.width(); x += grid::kPitch) {
            if (image1.pixel(x, y) == target) {
                const grid::Rect& b = grid::OvrRect()[grid::cellIndex(x, y)];
                ovr.fillRect(b.left, b.top, b.right, b.bottom);
            }
        }
    }
    ovr.setBrushColor(surface::clBlack);
    ovr.floodFill(startX, startY, surface::clSilver);
    for (int y = 4; y <= ovr.height(); y += grid::kPitch)
        for (int x = 4; x <= ovr.width(); x += grid::kPitch)
            if (ovr.pixel(x, y) == surface::clBlack)
                grid::fillCell(image1, grid::cellIndex(x, y));
    ovr.setBrushColor(surface::clWhite);
    ovr.fillRect(0, 0, ovr.width(), ovr.height());
}

} // namespace tools
