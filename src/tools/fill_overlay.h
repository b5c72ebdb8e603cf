#pragma once

#include "surface/color.h"

#include <QImage>
#include <cstring>
#include <vector>

namespace tools {

// What the fills on cells (fill.cpp, full_colour_fill.cpp) share; inline, as the 16-colour fill
// has always had it.
//
// Whether the overlay's picture cannot change what the fill does: it holds no black pixel (a
// black block centre would be filled) and no silver one (silver joins the flood), except the
// reference pixel a shape leaves at (1, 1): its block is either all silver anyway or not silver
// at all, and row 0 above it is no block's, so it joins nothing. `white`: nothing but white.
inline bool overlayIsInert(const QImage& ovr, bool& white) {
    const QRgb background = surface::toQRgb(surface::clWhite);
    const QRgb silver = surface::toQRgb(surface::clSilver);
    const QRgb black = surface::toQRgb(surface::clBlack);
    const int width = ovr.width(), height = ovr.height();
    // Compared row by row with a white row: the common case, all white, at the speed of memcmp.
    const std::vector<QRgb> whiteRow(static_cast<std::size_t>(width), background);
    const std::size_t rowBytes = whiteRow.size() * sizeof(QRgb);
    white = true;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ovr.constScanLine(y));
        if (std::memcmp(line, whiteRow.data(), rowBytes) == 0)
            continue;
        white = false;
        for (int x = 0; x < width; ++x)
            if (line[x] == black || (line[x] == silver && (x != 1 || y != 1)))
                return false;
    }
    return true;
}

} // namespace tools
