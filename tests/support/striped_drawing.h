#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace test_support {

// A drawing of `width` × `height` units: white, with black stripes 4 units wide every 8. Drawn
// at its size each stripe is 4 whole pixels; drawn 8 times smaller and enlarged, the stripes are
// grey blocks.
inline QByteArray stripedDrawing(int width = 256, int height = 256) {
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" viewBox=\"0 0 %1 %2\">"
                                 "<rect width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>")
                      .arg(width)
                      .arg(height);
    for (int x = 0; x < width; x += 8)
        svg += QStringLiteral("<rect x=\"%1\" y=\"0\" width=\"4\" height=\"%2\" fill=\"#000000\"/>")
                   .arg(x)
                   .arg(height);
    return (svg + QStringLiteral("</svg>")).toUtf8();
}

// Whether `image`, drawn from stripedDrawing at `scale` pixels a unit, shows its stripes crisply:
// along row `y`, black in the first half of each 8-unit step and white in the second.
inline bool showsStripes(const QImage& image, int y, double scale = 1) {
    for (int x = 0; x < image.width(); ++x) {
        const double unit = (x + 0.5) / scale;
        const bool black = int(unit) % 8 < 4;
        const QRgb p = image.pixel(x, y);
        if (qAlpha(p) != 255 || (p & 0xFFFFFFu) != (black ? 0u : 0xFFFFFFu))
            return false;
    }
    return true;
}

} // namespace test_support
