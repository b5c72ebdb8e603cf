#pragma once

#include "surface/color.h"

#include <QString>

namespace accessibility {

// What assistive technology reads for what the window shows.

// The name of one of the sixteen colours ("Red", "Navy"); any other colour by its components.
QString colorName(surface::Color color);

// The cell under the keyboard's cell cursor, counted from 1: "Column 12, row 7: red".
QString cellText(int column, int row, surface::Color color);
// The same for a grid of any size, which it names unless it is the 32 x 32:
// "Column 12, row 7 of 16: red".
QString cellText(int column, int row, int cellsPerSide, surface::Color color);

} // namespace accessibility
