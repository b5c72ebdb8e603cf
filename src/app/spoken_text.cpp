/*
 * Puts a cell's position and colour into words. cellText relies on colorName, which searches a
 * table of sixteen exact colours and falls back to spelling out the three components.
 */
#include "app/spoken_text.h"

#include <array>
#include <utility>

namespace app {

QString colorName(surface::Color color) {
    using namespace surface;
    static constexpr std::array<std::pair<Color, const char*>, 16> kNames{{
        {clBlack, "Black"},
        {clMaroon, "Maroon"},
        {clGreen, "Green"},
        {clOlive, "Olive"},
        {clNavy, "Navy"},
        {clPurple, "Purple"},
        {clTeal, "Teal"},
        {clGray, "Gray"},
        {clSilver, "Silver"},
        {clRed, "Red"},
        {clLime, "Lime"},
        {clYellow, "Yellow"},
        {clBlue, "Blue"},
        {clFuchsia, "Fuchsia"},
        {clAqua, "Aqua"},
        {clWhite, "White"},
    }};
    for (const auto& [value, name] : kNames)
        if (value == color)
            return QString::fromLatin1(name);
    // A colour one step away from a named one lands here: components 254, 0 and 0 give "Red 254,
    // green 0, blue 0".
    return QStringLiteral("Red %1, green %2, blue %3")
        .arg(redOf(color))
        .arg(greenOf(color))
        .arg(blueOf(color));
}

// Counts from 0 become counts from 1: column 0, row 2 in clRed gives "Column 1, row 3: red".
QString cellText(int column, int row, surface::Color color) {
    return QStringLiteral("Column %1, row %2: %3")
        .arg(column + 1)
        .arg(row + 1)
        .arg(colorName(color).toLower());
}

} // namespace app
