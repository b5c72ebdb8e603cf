#pragma once

#include "surface/color.h"

#include <QWidget>

namespace widgets {

// A raised container: its colour, a one-pixel bevel and a centred caption. Clicks on its free
// area are reported; children keep their own.
class TPanel : public QWidget {
    Q_OBJECT
  public:
    TPanel(QWidget* parent, const QRect& geometry);

    surface::Color color() const { return color_; }
    // Also what transparent children show, since they paint over the panel.
    void setColor(surface::Color color);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

  signals:
    // A left press and release over the panel's free area.
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    surface::Color color_ = surface::clSilver;
    QString caption_;
    bool clickPending_ = false;
};

} // namespace widgets
