#pragma once

#include <QIconEngine>
#include <QImage>

namespace view {

// An icon of one piece of art that hands out a picture made for the device pixels asked for
// (see crispScaled), instead of one picture that the painter stretches unevenly.
class CrispIconEngine : public QIconEngine {
  public:
    explicit CrispIconEngine(QImage art);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

  private:
    QImage art_;
};

// An icon of `art` through CrispIconEngine.
QIcon crispIcon(const QImage& art);

} // namespace view
