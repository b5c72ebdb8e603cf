#pragma once

#include <QImage>

namespace colour {

// A full-colour picture as an 8-bit image with a table of its own colours, as an icon stores it:
// a pixel of alpha below 128 is transparent (one table entry, transparent black, placed last),
// every other one opaque in its colour. While the picture has `most` or fewer such entries the
// table holds exactly its colours, in the order they first appear row by row, and every pixel
// keeps its colour; beyond that the colours are reduced perceptually: the opaque colours split
// into boxes by median cut in CIELAB (each the average of its pixels in linear light), and each
// pixel takes the entry nearest in CIEDE2000. Format_Indexed8; a null picture gives a null image.
QImage withOwnPalette(const QImage& picture, int most = 256);

// Whether withOwnPalette keeps every pixel's colour: the picture has `most` or fewer entries
// (its opaque colours, and one for transparent pixels if it has any). What a caller asks before
// an image's colours are reduced.
bool keepsOwnColours(const QImage& picture, int most = 256);

} // namespace colour
