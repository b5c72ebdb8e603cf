/*
 * Words colours and grid cells as translated phrases to be spoken. Both cellText() forms take
 * zero-based positions, speak them counted from 1, and put the colour through colorName() in lower
 * case.
 */
#include "access/spoken_text.h"

#include "grid/geometry.h"
#include "surface/color_names.h"

#include <QCoreApplication>

namespace accessibility {

QString colorName(surface::Color color) {
    // A null from nameOf() means the colour has no name, so its three components are spoken
    // instead.
    if (const char* name = surface::nameOf(color))
        return QCoreApplication::translate("Colors", name);
    return QCoreApplication::translate("Accessibility", "Red %1, green %2, blue %3")
        .arg(surface::redOf(color))
        .arg(surface::greenOf(color))
        .arg(surface::blueOf(color));
}

QString cellText(int column, int row, surface::Color color) {
    return QCoreApplication::translate("Accessibility", "Column %1, row %2: %3")
        .arg(column + 1)
        .arg(row + 1)
        .arg(colorName(color).toLower());
}

QString cellText(int column, int row, int cellsPerSide, surface::Color color) {
    if (cellsPerSide == grid::kCells)
        return cellText(column, row, color);
    return QCoreApplication::translate("Accessibility", "Column %1, row %2 of %3: %4")
        .arg(column + 1)
        .arg(row + 1)
        .arg(cellsPerSide)
        .arg(colorName(color).toLower());
}

} // namespace accessibility
