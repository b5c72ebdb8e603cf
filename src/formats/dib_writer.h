#pragma once

#include <QByteArray>
#include <QRgb>
#include <span>

namespace formats {

// The BITMAPINFOHEADER of an icon image: `h` is the image's own height, the header's counts the
// colour rows and the mask rows; `tableEntries` 0 for a whole table of 2^bits (or none above 8).
void putIconDibHeader(QByteArray& out, int w, int h, int bits, qsizetype colorBytes,
                      int tableEntries);

// A table image as stored: its header, the table as RGBQUADs (blue, green, red, 0), the colour
// rows and the mask rows.
QByteArray tableImage(int w, int h, int bits, int tableEntries, std::span<const QRgb> table,
                      const QByteArray& colors, const QByteArray& mask);

} // namespace formats
