#include "widgets/size_strip.h"

#include "view/device_picture.h"
#include "view/device_placement.h"
#include "widgets/focus_frame.h"
#include "widgets/pointer.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <system_error>
#include <utility>

namespace widgets {

namespace {

// Pictures made smaller are kept up to this many; then the store starts afresh.
constexpr std::size_t kMostShrunk = 64;

bool isMenuKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

} // namespace

SizeStrip::SizeStrip(QWidget* parent) : QWidget(parent) {
    // A click gives it the focus, as in any list. Tab reaches it through the window's own chain,
    // which moves the focus itself: as a Tab stop of Qt's it would also take the window's first
    // focus when shown.
    setFocusPolicy(Qt::ClickFocus);
}

void SizeStrip::setEntries(std::vector<StripEntry> entries, int selected) {
    const int before = selected_;
    entries_ = std::move(entries);
    measures_.clear();
    selected_ = selected >= 0 && selected < count() ? selected : -1;
    layOut();
    update();
    emit entriesChanged();
    if (selected_ != before)
        emit selectedChanged(selected_);
}

void SizeStrip::setSelected(int index) {
    const int now = index >= 0 && index < count() ? index : -1;
    if (now == selected_)
        return;
    selected_ = now;
    update();
    emit selectedChanged(selected_);
}

void SizeStrip::setMostWidth(int width) {
    const int now = std::max(0, width);
    if (now == mostWidth_)
        return;
    mostWidth_ = now;
    layOut();
    update();
}

void SizeStrip::setShrink(Shrink shrink) {
    takePrepared();
    shrink_ = std::move(shrink);
    shrunk_.clear();
    update();
}

QSize SizeStrip::shownSize(int index) const {
    return index >= 0 && index < int(layout_.tiles.size())
               ? layout_.tiles[std::size_t(index)].dark.size()
               : QSize();
}

void SizeStrip::setDarkGround(const QColor& color) {
    darkGround_ = color;
    update();
}

StripLayout SizeStrip::layoutAt(int height) const {
    // Nothing to measure: the fonts stay unread until something shows text.
    if (entries_.empty())
        return {};
    // Each caption is shaped once for its entries and font, not again for every height asked.
    if (measures_.size() != entries_.size()) {
        const QFontMetrics metrics = fontMetrics();
        measures_.clear();
        measures_.reserve(entries_.size());
        for (const StripEntry& e : entries_)
            measures_.push_back(
                {e.picture.size(), std::max(metrics.horizontalAdvance(e.caption),
                                            metrics.horizontalAdvance(e.depthCaption))});
        captionHeight_ = captionLines() * metrics.height();
    }
    return layOutStripWithin(measures_, captionHeight_, height, mostWidth_);
}

int SizeStrip::captionLines() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const StripEntry& e) { return !e.depthCaption.isEmpty(); })
               ? 2
               : 1;
}

void SizeStrip::layOut() {
    layout_ = layoutAt(height());
    updateGeometry();
}

int SizeStrip::requiredWidth(int height) const {
    return layoutAt(height).width;
}

QRect SizeStrip::entryRect(int index) const {
    return index >= 0 && index < int(layout_.tiles.size())
               ? layout_.tiles[std::size_t(index)].bounds
               : QRect();
}

// White on a dark ground, black on a light one: the captions and the ring stay readable
// whatever colour the previews' background is given.
QColor SizeStrip::inkOn(const QColor& ground) const {
    return qGray(ground.rgb()) < 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

namespace {

// The device pixels a tile of the strip covers, its top left snapped as drawTile snaps it.
QRect devicePixelsOf(const view::DevicePlacement& strip, const QRect& tile) {
    const double s = strip.scale;
    const QPointF exact = strip.exactOrigin + QPointF(tile.topLeft()) * s;
    const QPointF exactEnd =
        strip.exactOrigin + QPointF(tile.topLeft() + QPoint(tile.width(), tile.height())) * s;
    const QPoint origin(qRound(exact.x()), qRound(exact.y()));
    return QRect(origin,
                 QSize(qRound(exactEnd.x()) - origin.x(), qRound(exactEnd.y()) - origin.y()));
}

// Whether a picture shown at `size` device pixels is made smaller for it.
bool isShrunkTo(const QImage& picture, const QSize& size) {
    return !picture.isNull() && !size.isEmpty() &&
           (size.width() < picture.width() || size.height() < picture.height());
}

} // namespace

void SizeStrip::prepareShrunk() {
    takePrepared();
    if (!shrink_)
        return;
    // Where a paint on the screen would put the strip: the window's scale, its place in the window.
    const view::DevicePlacement strip =
        view::placementAt(devicePixelRatioF(), QPointF(mapTo(window(), QPoint(0, 0))));
    const StripLayout laidOut = layoutAt(height());
    std::vector<std::pair<ShrunkKey, QImage>> work;
    for (std::size_t i = 0; i < laidOut.tiles.size() && i < entries_.size(); ++i) {
        const QImage& picture = entries_[i].picture;
        for (const QRect& tile : {laidOut.tiles[i].dark, laidOut.tiles[i].light}) {
            const QSize size = devicePixelsOf(strip, tile).size();
            if (!isShrunkTo(picture, size))
                continue;
            const ShrunkKey key(picture.cacheKey(), size.width(), size.height());
            if (shrunk_.contains(key) || std::any_of(work.begin(), work.end(),
                                                     [&](const auto& w) { return w.first == key; }))
                continue;
            work.emplace_back(key, picture);
        }
    }
    if (work.empty())
        return;
    try {
        prepared_ =
            std::async(std::launch::async, [work = std::move(work), shrink = shrink_]() mutable {
                for (auto& [key, picture] : work)
                    picture = shrink(picture, QSize(std::get<1>(key), std::get<2>(key)));
                return std::move(work);
            });
    } catch (const std::system_error&) {
        // No thread to be had: the paint makes them.
    }
}

void SizeStrip::takePrepared() const {
    if (!prepared_.valid())
        return;
    try {
        for (auto& [key, picture] : prepared_.get()) {
            if (shrunk_.size() >= kMostShrunk)
                shrunk_.clear();
            shrunk_.insert_or_assign(key, std::move(picture));
        }
    } catch (const std::exception&) {
        // Not made there: the paint makes them.
    }
}

QImage SizeStrip::onDevicePixels(const QImage& picture, const QSize& size) const {
    if (picture.isNull() || size.isEmpty())
        return {};
    // At its own size or larger every pixel stays whole: at 200 % a block of 2 × 2, at 150 % one
    // or two device pixels wide in turn, never a blend of neighbours.
    if (!isShrunkTo(picture, size))
        return view::inPixelSteps(picture, size);
    takePrepared();
    const ShrunkKey key(picture.cacheKey(), size.width(), size.height());
    if (const auto known = shrunk_.find(key); known != shrunk_.end())
        return known->second;
    if (shrunk_.size() >= kMostShrunk)
        shrunk_.clear();
    return shrunk_
        .emplace(key, shrink_ ? shrink_(picture, size) : view::inPixelSteps(picture, size))
        .first->second;
}

// The picture on its ground, on whole device pixels, filling the device pixels the tile covers.
void SizeStrip::drawTile(QPainter& painter, const view::DevicePlacement& strip, const QRect& tile,
                         const QImage& picture, const QColor& ground) const {
    const double s = strip.scale;
    const QPointF exact = strip.exactOrigin + QPointF(tile.topLeft()) * s;
    const QRect pixels = devicePixelsOf(strip, tile);
    const QPoint origin = pixels.topLeft();
    const QSize size = pixels.size();
    if (size.isEmpty())
        return;
    QImage shown(size, QImage::Format_ARGB32_Premultiplied);
    shown.fill(ground);
    if (!picture.isNull()) {
        QPainter onGround(&shown);
        onGround.drawImage(0, 0, onDevicePixels(picture, size));
    }
    view::drawDevicePixels(painter, view::DevicePlacement{s, exact, origin}, shown);
}

void SizeStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, darkGround_);
    // Raised like the preview column beside it.
    painter.fillRect(QRect(all.left(), all.top(), all.width() - 1, 1), QColor(255, 255, 255));
    painter.fillRect(QRect(all.left(), all.top(), 1, all.height() - 1), QColor(255, 255, 255));
    painter.fillRect(QRect(all.left(), all.bottom(), all.width(), 1), QColor(128, 128, 128));
    painter.fillRect(QRect(all.right(), all.top(), 1, all.height()), QColor(128, 128, 128));

    view::DevicePlacement placement = view::placementOf(painter);
    // A picture of the strip may be taken at a scale of its own (QWidget::render into an image
    // with its own pixel ratio): the painter's scale is the one the pixels are laid out on.
    placement.scale = painter.deviceTransform().m11();
    const QColor ink = inkOn(darkGround_);
    painter.setFont(font());
    painter.setPen(ink);
    for (std::size_t i = 0; i < layout_.tiles.size(); ++i) {
        const StripTile& tile = layout_.tiles[i];
        const StripEntry& e = entries_[i];
        drawTile(painter, placement, tile.dark, e.picture, darkGround_);
        drawTile(painter, placement, tile.light, e.picture, lightGround());
        // Each line on its own, so that a long one is never wrapped into the other.
        const int line = fontMetrics().height();
        const QRect first(tile.caption.left(), tile.caption.top(), tile.caption.width(), line);
        painter.drawText(first, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, e.caption);
        if (!e.depthCaption.isEmpty())
            painter.drawText(first.translated(0, line),
                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, e.depthCaption);
        if (int(i) != selected_)
            continue;
        fillBand(painter, tile.ring(), kStripRingWidth, ink);
        if (hasFocus())
            drawFocusFrame(painter, tile.bounds, 0);
    }
    if (hasFocus() && selected_ < 0)
        drawFocusFrame(painter, all, 1);
}

bool SizeStrip::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Each entry has a hint of its own, shown while the pointer stays on that entry.
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = entryAt(help->pos());
        if (index >= 0 && !entries_[std::size_t(index)].hint.isEmpty())
            QToolTip::showText(help->globalPos(), entries_[std::size_t(index)].hint, this,
                               entryRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void SizeStrip::resizeEvent(QResizeEvent*) {
    layOut();
}

void SizeStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        measures_.clear();
        layOut();
    }
    QWidget::changeEvent(event);
}

void SizeStrip::mousePressEvent(QMouseEvent* event) {
    press(event);
}

// The second press of a double click chooses as the first did.
void SizeStrip::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event);
}

void SizeStrip::press(QMouseEvent* event) {
    // Other buttons are left to Qt, which makes the right one a context menu event.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    const int index = entryAt(pixelOf(exactPosition(*this, *event)));
    if (index >= 0)
        emit chosen(index);
}

void SizeStrip::chooseBy(int step) {
    if (entries_.empty())
        return;
    const int to = selected_ < 0 ? 0 : std::clamp(selected_ + step, 0, count() - 1);
    if (to != selected_)
        emit chosen(to);
}

void SizeStrip::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (isMenuKey(*event)) {
        event->accept();
        const bool answered = keyboardMenuAnswered_;
        keyboardMenuAnswered_ = false;
        if (!answered)
            keyboardMenu();
        return;
    }
    keyboardMenuAnswered_ = false;
    if (!plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        chooseBy(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        chooseBy(+1);
        break;
    case Qt::Key_Home:
        chooseBy(-count());
        break;
    case Qt::Key_End:
        chooseBy(count());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SizeStrip::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) {
        const int index = entryAt(event->pos());
        emit menuRequested(index >= 0 ? index : selected_, event->globalPos());
        return;
    }
    keyboardMenuAnswered_ = true;
    keyboardMenu();
}

void SizeStrip::keyboardMenu() {
    const QRect at = selected_ >= 0 ? layout_.tiles[std::size_t(selected_)].tiles() : rect();
    emit menuRequested(selected_, mapToGlobal(at.center()));
}

void SizeStrip::focusInEvent(QFocusEvent* event) {
    // Back from a menu, or come anew: no key of an earlier press is still on its way.
    keyboardMenuAnswered_ = false;
    update();
    QWidget::focusInEvent(event);
}

void SizeStrip::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace widgets
