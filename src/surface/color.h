#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace surface {

// A colour as the editor stores it: red in the low byte, then green, then blue.
using Color = std::uint32_t;

constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}

constexpr Color clBlack = rgb(0, 0, 0);
constexpr Color clMaroon = rgb(128, 0, 0);
constexpr Color clGreen = rgb(0, 128, 0);
constexpr Color clOlive = rgb(128, 128, 0);
constexpr Color clNavy = rgb(0, 0, 128);
constexpr Color clPurple = rgb(128, 0, 128);
constexpr Color clTeal = rgb(0, 128, 128);
constexpr Color clGray = rgb(128, 128, 128);
constexpr Color clSilver = rgb(192, 192, 192);
constexpr Color clRed = rgb(255, 0, 0);
constexpr Color clLime = rgb(0, 255, 0);
constexpr Color clYellow = rgb(255, 255, 0);
constexpr Color clBlue = rgb(0, 0, 255);
constexpr Color clFuchsia = rgb(255, 0, 255);
constexpr Color clAqua = rgb(0, 255, 255);
constexpr Color clWhite = rgb(255, 255, 255);

// What a read outside a raster yields; written, it stores black.
constexpr Color kInvalidColor = 0xFFFFFFFFu;

constexpr std::uint8_t redOf(Color c) {
    return c & 0xFF;
}
constexpr std::uint8_t greenOf(Color c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t blueOf(Color c) {
    return (c >> 16) & 0xFF;
}

// Only the three colour bytes reach a pixel; the invalid value turns black.
constexpr QRgb toQRgb(Color c) {
    if (c == kInvalidColor)
        return 0xFF000000u;
    return 0xFF000000u | (QRgb(redOf(c)) << 16) | (QRgb(greenOf(c)) << 8) | QRgb(blueOf(c));
}

// The colour as Qt paints it.
inline QColor toQColor(Color c) {
    return QColor::fromRgb(toQRgb(c));
}

constexpr Color fromQRgb(QRgb p) {
    return rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Colours of a full-colour image carry alpha in the high byte as its complement, so that every
// colour above (high byte 0) is opaque and the invalid value stays apart: a colour of alpha 0 is
// always transparent black, never white.
constexpr Color argb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (a == 0)
        return 0xFF000000u;
    return rgb(r, g, b) | (Color(255 - a) << 24);
}

constexpr std::uint8_t alphaOf(Color c) {
    return c == kInvalidColor ? 255 : std::uint8_t(255 - (c >> 24));
}

constexpr bool isOpaque(Color c) {
    return alphaOf(c) == 255;
}

// The colour as a pixel of a full-colour raster (Format_ARGB32) holds it, alpha included.
constexpr QRgb toArgb(Color c) {
    if (c == kInvalidColor)
        return 0xFF000000u;
    const QRgb a = alphaOf(c);
    if (a == 0)
        return 0;
    return (a << 24) | (QRgb(redOf(c)) << 16) | (QRgb(greenOf(c)) << 8) | QRgb(blueOf(c));
}

constexpr Color fromArgb(QRgb p) {
    return argb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, (p >> 24) & 0xFF);
}

// The colour as Qt paints it, alpha included.
inline QColor toQColorWithAlpha(Color c) {
    return QColor::fromRgba(toArgb(c));
}

} // namespace surface
