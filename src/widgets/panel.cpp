/*
 * Paints a raised box with a caption and turns a left press followed by a release inside it into
 * one clicked signal. The setters store a value and schedule a repaint, and paintEvent draws from
 * what is stored. The mouse handlers share clickPending_: a press arms it, the second press of a
 * double click disarms it, and the release reads and clears it.
 */
#include "widgets/panel.h"

#include "widgets/focus_frame.h"
#include "widgets/pointer.h"

#include <QMouseEvent>
#include <QPainter>

namespace widgets {

TPanel::TPanel(QWidget* parent, const QRect& geometry) : QWidget(parent) {
    setGeometry(geometry);
    // Hands the default colour to the palette as well, which the field's initialiser alone does
    // not do.
    setColor(color_);
}

void TPanel::setColor(surface::Color color) {
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, surface::toQColor(color));
    setPalette(p);
    update();
}

void TPanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, surface::toQColor(color_));
    // Raised: light along the top and left, shadow along the bottom and right.
    const QColor light = surface::toQColor(surface::clWhite);
    const QColor shadow = surface::toQColor(surface::clGray);
    // The light lines stop one pixel short, leaving both shared corners to the shadow: 10 pixels
    // wide, light covers x 0 to 8 and shadow takes 9.
    painter.fillRect(QRect(all.left(), all.top(), all.width() - 1, 1), light);
    painter.fillRect(QRect(all.left(), all.top(), 1, all.height() - 1), light);
    painter.fillRect(QRect(all.left(), all.bottom(), all.width(), 1), shadow);
    painter.fillRect(QRect(all.right(), all.top(), 1, all.height()), shadow);
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(all.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine,
                         caption_);
    }
    if (hasFocus())
        drawFocusFrame(painter, all, 1);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        clickPending_ = true;
}

// The second press of a double click is no click of its own.
void TPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        clickPending_ = false;
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // A release outside the panel still spends the press, so a later release cannot click on its
    // account.
    const bool click = clickPending_ && rect().contains(pixelOf(exactPosition(*this, *event)));
    clickPending_ = false;
    if (click)
        emit clicked();
}

} // namespace widgets
