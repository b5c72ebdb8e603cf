/*
 * Dresses a tool button with fixed geometry and the shown part of its glyph, while glyph_ keeps
 * the picture whole for callers that need it again.
 */
#include "widgets/speed_button.h"

#include "view/crisp_icon_engine.h"
#include "view/see_through.h"
#include "widgets/ui_font.h"

#include <QIcon>
#include <QPixmap>

namespace widgets {

QImage TSpeedButton::shownGlyph(const QImage& glyph, Style style) {
    if (glyph.isNull())
        return {};
    // The bottom-left pixel's colour is the glyph's see-through colour.
    QImage shown = view::seeThrough(glyph, glyph.pixel(0, glyph.height() - 1));
    // The corner colour was read from the whole glyph; only then is the left half cut out, so a
    // 32-wide picture leaves columns 0 to 15.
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
    setIcon(view::crispIcon(shown));
    // Taken from the shown part: a 32-wide command glyph gives a 16-wide icon.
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

} // namespace widgets
