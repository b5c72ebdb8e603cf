#pragma once

#include "surface/color.h"
#include "tools/shift_state.h"

#include <QWidget>

namespace widgets {

// A rectangle drawn with a pen of some colour and width along the inside of its bounds and filled
// with a brush, or hollow so that what lies beneath shows through.
class TShape : public QWidget {
    Q_OBJECT
  public:
    TShape(QWidget* parent, const QRect& geometry);

    surface::Color brushColor() const { return brushColor_; }
    void setBrushColor(surface::Color color);
    bool isHollow() const { return hollow_; }
    void setHollow(bool hollow);
    surface::Color penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    void setPen(surface::Color color, int width);

  signals:
    void mouseDown(tools::MouseButton button, int shift, int x, int y);
    void brushColorChanged(surface::Color color);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void press(QMouseEvent* event, bool doubleClick);

    surface::Color brushColor_ = surface::clWhite;
    surface::Color penColor_ = surface::clBlack;
    int penWidth_ = 1;
    bool hollow_ = false;
};

} // namespace widgets
