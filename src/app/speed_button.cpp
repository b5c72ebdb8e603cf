/*
 * Prepares the picture and look of a tool button from a bitmap glyph. The constructor passes the
 * glyph through shownGlyph, which clears the background colour and for the Command style cuts off
 * the right half, and keeps the uncut glyph in glyph_.
 */
#include "app/speed_button.h"

#include "app/ui_font.h"

#include <QIcon>
#include <QPixmap>

namespace app {

QImage TSpeedButton::shownGlyph(const QImage& glyph, Style style) {
    if (glyph.isNull())
        return {};
    // The loop below treats a scan line as QRgb values, which needs 32 bits a pixel.
    QImage shown = glyph.convertToFormat(QImage::Format_ARGB32);
    // The bottom-left pixel gives the colour to clear. Alpha is forced to 255 on both sides of the
    // comparison, so red, green and blue alone decide.
    const QRgb transparent = shown.pixel(0, shown.height() - 1) | 0xFF000000u;
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if ((line[x] | 0xFF000000u) == transparent)
                line[x] = 0;
    }
    // A 32 x 16 glyph leaves a 16 x 16 icon.
    if (style == Style::Command)
        shown = shown.copy(0, 0, shown.width() / 2, shown.height());
    return shown;
}

TSpeedButton::TSpeedButton(QWidget* parent, const QRect& geometry, Style style, const QImage& glyph,
                           const QString& caption)
    : QToolButton(parent), style_(style), glyph_(glyph) {
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    const QImage shown = shownGlyph(glyph, style);
    setIcon(QIcon(QPixmap::fromImage(shown)));
    setIconSize(shown.size());
    setText(caption);
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    if (style == Style::Command) {
        setFont(uiFont(11, true));
        QPalette p = palette();
        p.setColor(QPalette::ButtonText, Qt::black);
        setPalette(p);
    }
}

} // namespace app
