#pragma once

#include "surface/color.h"

#include <QImage>

namespace colour {

// How a picture's colours are brought down to the table's:
// None: each pixel the nearest allowed colour; flat areas stay flat, gradients become bands.
// Ordered: each pixel the nearest allowed colour or the partner whose mix with it in light comes
// nearest to the pixel, each in its share of a fixed 4 × 4 pattern; even, regular texture.
// Diffusion: each pixel the nearest allowed colour, and what it misses (in linear light) passed on
// to its neighbours not yet done (Floyd–Steinberg, rows in alternate directions); the finest
// shading, grainy.
enum class Dither { None, Ordered, Diffusion };

// A picture as table colours: a pixel with alpha below 128 becomes `transColor`, every other one
// an allowed colour (palette_match.h: every table colour but `transColor`) as `dither` has it.
// Format_RGB32, the picture's size; a null picture gives a null image.
QImage reduceToPalette(const QImage& picture, surface::Color transColor, Dither dither);

} // namespace colour
