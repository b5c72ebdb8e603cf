/*
 * Makes fonts of one family at a given pixel size, registering its substitute beforehand.
 */
#include "widgets/ui_font.h"

namespace widgets {

QFont uiFont(int pixelSize, bool bold) {
    // A function-local static, so the substitution is registered on the first call alone.
    static const bool substituted = [] {
        QFont::insertSubstitution(QString::fromLatin1(kUiFontFamily),
                                  QString::fromLatin1(kUiFontSubstitute));
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromLatin1(kUiFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStretch(kUiFontStretch);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace widgets
