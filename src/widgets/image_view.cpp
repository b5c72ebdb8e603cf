/*
 * Shows either an icon or a raster and turns pointer events into signals that carry raster pixels.
 * Every setter changes state and schedules a repaint; paintEvent then picks the icon if there is
 * one, otherwise the raster with its transparency resolved, drawn by the stretch flag or the
 * scaling mode. Grid mode lays the raster out through GridAxes, and pixelAt goes back through axes
 * built the same way, so a change to one needs the same change in the other. Press, move and
 * release share leftHeld_ and clickPending_, which decide what is reported outside the bounds and
 * what counts as a click.
 */
#include "widgets/image_view.h"

#include "view/checkerboard.h"
#include "view/device_picture.h"
#include "view/device_placement.h"
#include "view/see_through.h"
#include "widgets/grid_decoration.h"
#include "widgets/pointer.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace widgets {

using view::DevicePlacement;
using view::GridAxes;

namespace {

// Pointer events have no painter to ask, so the placement is computed from the pixel ratio and the
// widget's position in its window.
DevicePlacement placementOf(const QWidget& widget) {
    return view::placementAt(widget.devicePixelRatioF(),
                             QPointF(widget.mapTo(widget.window(), QPoint(0, 0))));
}

} // namespace

TImage::TImage(QWidget* parent, const QRect& geometry)
    : QWidget(parent), raster_(geometry.width(), geometry.height()) {
    setGeometry(geometry);
    // Without tracking, Qt would send moves only while a button is held.
    setMouseTracking(true);
}

void TImage::setOverlay(bool overlay) {
    overlay_ = overlay;
    update();
}

void TImage::setStretched(bool stretched) {
    stretched_ = stretched;
    update();
}

void TImage::setScaling(Scaling scaling) {
    scaling_ = scaling;
    update();
}

void TImage::setCellLayout(const grid::CellLayout& layout) {
    if (layout == cellLayout_)
        return;
    cellLayout_ = layout;
    update();
}

QPoint TImage::pixelAt(const QMouseEvent& event) const {
    const QPointF exact = exactPosition(*this, event);
    const QPoint plain = pixelOf(exact);
    if (scaling_ != Scaling::Grid)
        return plain;
    const DevicePlacement placement = placementOf(*this);
    if (placement.scale == 1.0)
        return plain;
    // These axes take the widget's size while paintEvent takes the raster's, so the mapping
    // matches the drawing as long as the two sizes are equal.
    const GridAxes axes = view::gridAxesOf(placement, width(), height(), cellLayout_);
    const QPoint device = view::devicePixelOf(placement, exact);
    const int x = axes.across.pixelAt(device.x());
    const int y = axes.down.pixelAt(device.y());
    // Beyond the drawn grid (a drag that left it) nothing is drawn to agree with.
    return {x < 0 ? plain.x() : x, y < 0 ? plain.y() : y};
}

void TImage::setIcon(const surface::IconImage& icon) {
    icon_ = icon;
    // paintEvent looks at the icon first, so anything drawn on the raster while an icon is set
    // stays hidden.
    raster_.clear();
    update();
}

void TImage::setPicture(const QImage& picture) {
    // The icon must become null here, or paintEvent would go on showing it instead of the picture.
    icon_ = surface::IconImage();
    raster_.setImage(picture.copy());
    update();
}

void TImage::showWithAlpha(const QImage& picture) {
    icon_ = surface::IconImage();
    raster_.setImageKeepingAlpha(picture.convertToFormat(QImage::Format_ARGB32));
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!icon_.isNull()) {
        const QWidget* under = parentWidget();
        const QColor ground = under ? under->palette().color(under->backgroundRole()) : Qt::white;
        // The icon is composed on a raster already filled with the parent's colour, so its
        // masked-out pixels show that colour. This path returns early: overlay, stretching,
        // scaling and decorations do not apply to icons.
        surface::Raster composed(icon_.width(), icon_.height());
        composed.setBrushColor(surface::fromQRgb(ground.rgb()));
        composed.fillRect(0, 0, icon_.width(), icon_.height());
        composed.drawIcon(icon_);
        painter.drawImage(0, 0, composed.image());
        return;
    }
    if (raster_.isEmpty())
        return;
    // The overlay's empty colour is white: only what is drawn on it shows. A full-colour raster
    // shows its alpha over a checkerboard on the grid, over the parent's colour elsewhere.
    const QWidget* under = parentWidget();
    // The order matters: an overlay is keyed on white whatever its raster holds, and only a
    // full-colour raster that is no overlay gets a ground put under its alpha.
    const QImage shown =
        overlay_ ? view::seeThrough(raster_.image(), surface::toQRgb(surface::clWhite))
        : !raster_.isFullColour() ? raster_.image()
        : scaling_ == Scaling::Grid
            ? view::overCheckerboard(raster_.image())
            : view::overGround(raster_.image(),
                               under ? under->palette().color(under->backgroundRole()).rgb()
                                     : 0xFFFFFFFFu);
    const DevicePlacement placement = view::placementOf(painter);
    const bool scaled = placement.scale != 1.0;
    // Stretching goes before the scaling mode, so a stretched grid image gets neither device
    // layout nor decorations.
    if (stretched_) {
        painter.drawImage(rect(), shown);
    } else if (scaling_ == Scaling::Grid) {
        // Null entries are skipped because setDecoration(nullptr) leaves one null pointer in the
        // list.
        const bool decorated =
            std::any_of(decorations_.begin(), decorations_.end(),
                        [](const GridDecoration* d) { return d && d->isShown(); });
        const auto decorate = [this](QPainter& on, const GridAxes& axes) {
            for (const GridDecoration* d : decorations_)
                if (d && d->isShown())
                    d->paint(on, axes);
        };
        if (!scaled) {
            painter.drawImage(0, 0, shown);
            // At 100 % the axes lay the raster out on its own pixels.
            if (decorated)
                decorate(painter,
                         view::gridAxesOf(placement, shown.width(), shown.height(), cellLayout_));
            return;
        }
        const GridAxes axes =
            view::gridAxesOf(placement, shown.width(), shown.height(), cellLayout_);
        // This has to be a copy, not a reference: painting the decorations detaches it, so the
        // picture kept in gridPicture_ stays free of them for the next paint.
        QImage onScreen = gridPicture_.picture(shown, axes.across, axes.down);
        if (decorated) {
            QPainter frame(&onScreen);
            decorate(frame, axes);
        }
        view::drawDevicePixels(painter, placement, onScreen);
    } else if (scaling_ == Scaling::Art && scaled) {
        // The target is in device pixels: a 16 x 16 glyph at 150 % becomes 24 x 24.
        const QSize size = (QSizeF(shown.size()) * placement.scale).toSize();
        view::drawDevicePixels(painter, placement, view::crispScaled(shown, size));
    } else {
        painter.drawImage(0, 0, shown);
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    press(event, false);
}

// The second press of a double click comes here instead of as a press.
void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event, true);
}

void TImage::press(QMouseEvent* event, bool doubleClick) {
    event->accept();
    const auto button = mouseButtonOf(event->button());
    if (!button)
        return;
    if (*button == tools::MouseButton::Left) {
        leftHeld_ = true;
        // A double click arrives as press, release, double-click press, release. Clearing the flag
        // for the second press means that clicked is emitted once, at the first release.
        clickPending_ = !doubleClick;
    }
    const QPoint p = pixelAt(*event);
    emit mouseDown(*button, shiftStateOf(*event, doubleClick), p.x(), p.y());
}

bool TImage::reaches(const QPoint& pixel) const {
    return leftHeld_ || rect().contains(pixel);
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = pixelAt(*event);
    if (!reaches(p))
        return;
    // While the left button is held, the coordinates may be negative or beyond the size, so
    // receivers must allow for that.
    emit mouseMove(shiftStateOf(*event), p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Every press ends in its release, also outside: the release refreshes the previews, which
    // must not go stale because a right or middle drag ended off the image.
    const auto button = mouseButtonOf(event->button());
    if (!button)
        return;
    const QPoint p = pixelAt(*event);
    const bool left = *button == tools::MouseButton::Left;
    // Worked out before the flags are cleared below, which in turn happens before any signal, so a
    // slot already finds the press ended.
    const bool click = left && clickPending_ && rect().contains(p);
    if (left) {
        leftHeld_ = false;
        clickPending_ = false;
    }
    // A click is reported before its release.
    if (click)
        emit clicked();
    emit mouseUp(*button, shiftStateOf(*event), p.x(), p.y());
}

} // namespace widgets
