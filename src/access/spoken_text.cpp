#include "access/spoken_text.h"

#include "surface/color_names.h"

namespace accessibility {

QString colorName(surface::Color color) {
    if (const char* name = surface::nameOf(color))
        return QString::fromLatin1(name);
    return QStringLiteral("Red %1, green %2, blue %3")
        .arg(surface::redOf(color))
        .arg(surface::greenOf(color))
        .arg(surface::blueOf(color));
}

QString cellText(int column, int row, surface::Color color) {
    return QStringLiteral("Column %1, row %2: %3")
        .arg(column + 1)
        .arg(row + 1)
        .arg(colorName(color).toLower());
}

} // namespace accessibility
