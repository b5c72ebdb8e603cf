#pragma once

#include "surface/color.h"

#include <QRgb>
#include <cstdint>

namespace colour {

// A colour in linear light: sRGB's primaries without its transfer curve, each from 0 to 1. Light
// adds up here, so averages and dithering errors are taken in it.
struct Linear {
    float r = 0, g = 0, b = 0;
};

// CIELAB under D65: L from 0 (black) to 100 (white), a green to red, b blue to yellow.
struct Lab {
    double L = 0, a = 0, b = 0;
};

// An sRGB byte in linear light, from a table.
float linearOf(std::uint8_t encoded);
// A linear-light value as the nearest sRGB byte; values outside 0 … 1 are clamped.
std::uint8_t encodedOf(float linear);

// A pixel's colour (alpha ignored), and an editor colour, in linear light.
Linear linearOf(QRgb rgb);
Linear linearOfColor(surface::Color c);

Lab labOf(const Linear& c);

} // namespace colour
