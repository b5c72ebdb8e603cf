#pragma once

// An area average in linear light worked out the slow, plain way, in doubles with sRGB's own
// curve, to hold the program's faster one against.
#include <QImage>
#include <algorithm>
#include <cmath>

namespace test_support {

inline double toLinear(int byte) {
    const double v = byte / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

inline double toEncoded(double linear) {
    linear = std::clamp(linear, 0.0, 1.0);
    const double v =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return v * 255;
}

// Pixel (tx, ty) of `picture` shrunk to `to`: every source pixel weighted by the area of it that
// the target pixel covers, colours weighted by alpha too. Red, green, blue and alpha, 0 … 255,
// not rounded; the colour is 0 where nothing is opaque.
struct Averaged {
    double r = 0, g = 0, b = 0, a = 0;
};
inline Averaged areaAverage(const QImage& picture, QSize to, int tx, int ty) {
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32);
    const double sx = double(in.width()) / to.width(), sy = double(in.height()) / to.height();
    const double x0 = tx * sx, x1 = (tx + 1) * sx, y0 = ty * sy, y1 = (ty + 1) * sy;
    double area = 0, alpha = 0, r = 0, g = 0, b = 0;
    for (int y = int(std::floor(y0)); y < int(std::ceil(y1)) && y < in.height(); ++y)
        for (int x = int(std::floor(x0)); x < int(std::ceil(x1)) && x < in.width(); ++x) {
            const double w = (std::min<double>(x + 1, x1) - std::max<double>(x, x0)) *
                             (std::min<double>(y + 1, y1) - std::max<double>(y, y0));
            if (w <= 0)
                continue;
            const QRgb p = in.pixel(x, y);
            const double a = qAlpha(p) / 255.0;
            area += w;
            alpha += w * a;
            r += w * a * toLinear(qRed(p));
            g += w * a * toLinear(qGreen(p));
            b += w * a * toLinear(qBlue(p));
        }
    Averaged out;
    out.a = 255 * alpha / area;
    if (alpha > 0) {
        out.r = toEncoded(r / alpha);
        out.g = toEncoded(g / alpha);
        out.b = toEncoded(b / alpha);
    }
    return out;
}

// A picture with soft edges and many colours: a gradient from violet to yellow across, light
// down, inside a disc whose edge fades out over several pixels, and clear outside it.
inline QImage softPicture(int w, int h) {
    QImage picture(w, h, QImage::Format_ARGB32);
    const double cx = w / 2.0, cy = h / 2.0, radius = std::min(w, h) * 0.45;
    const double fade = std::max(2.0, radius / 6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double a = std::clamp((radius - d) / fade, 0.0, 1.0);
            const int r = 128 + 127 * x / std::max(1, w - 1);
            const int g = 255 * x / std::max(1, w - 1) * (h - y) / h;
            const int b = 255 - 255 * x / std::max(1, w - 1);
            picture.setPixel(x, y, qRgba(r, g, b, int(std::lround(a * 255))));
        }
    return picture;
}

} // namespace test_support
