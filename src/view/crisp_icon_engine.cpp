/*
 * Makes a fresh picture of one image for each size an icon is asked for. Painting and pixmap
 * requests both go through scaledPixmap, which limits the size in logical pixels with actualSize
 * and then scales the art to device pixels.
 */
#include "view/crisp_icon_engine.h"

#include "view/device_picture.h"

#include <QPainter>
#include <QPixmap>

namespace view {

CrispIconEngine::CrispIconEngine(QImage art) : art_(std::move(art)) {}

void CrispIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                            QIcon::State state) {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap shown = scaledPixmap(rect.size() * scale, mode, state, scale);
    // Tagged with the ratio, the pixmap covers its logical size; untagged, it would come out twice
    // as large at a scale of 2.
    shown.setDevicePixelRatio(scale);
    painter->drawPixmap(rect.topLeft(), shown);
}

// Like any icon of a fixed picture: never larger than the art, smaller keeping its proportions.
QSize CrispIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (art_.isNull())
        return {};
    const QSize art = art_.size();
    return art.width() <= size.width() && art.height() <= size.height()
               ? art
               : art.scaled(size, Qt::KeepAspectRatio);
}

QPixmap CrispIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1.0);
}

// `size` is in device pixels, `scale` the device pixels per logical one.
QPixmap CrispIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                      qreal scale) {
    if (scale <= 0)
        scale = 1.0;
    // With 16 x 16 art, 64 x 64 device pixels at scale 2 are 32 x 32 logical, limited to 16 x 16,
    // which gives a picture of 32 x 32 device pixels.
    const QSize logical = actualSize((QSizeF(size) / scale).toSize(), mode, state);
    const QSize device = (QSizeF(logical) * scale).toSize();
    return QPixmap::fromImage(crispScaled(art_, device));
}

QList<QSize> CrispIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    return {art_.size()};
}

QIconEngine* CrispIconEngine::clone() const {
    return new CrispIconEngine(art_);
}

QString CrispIconEngine::key() const {
    return QStringLiteral("crisp");
}

QIcon crispIcon(const QImage& art) {
    // The QIcon takes ownership of the engine.
    return QIcon(new CrispIconEngine(art));
}

} // namespace view
