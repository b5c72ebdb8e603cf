#pragma once

#include "widgets/size_strip_layout.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <future>
#include <map>
#include <tuple>
#include <vector>

namespace view {
struct DevicePlacement;
}

namespace widgets {

// One member of an icon as the strip shows it.
struct StripEntry {
    // The member as composed, with its alpha (see-through pixels have none), at its own size.
    QImage picture;
    // Drawn below the pictures ("16 × 16").
    QString caption;
    // What assistive technology says of the entry ("16 × 16, 16 colours").
    QString spokenName;
    // Drawn as a second line below the caption ("16 colours"); none when empty.
    QString depthCaption;
    // The entry's tool tip; none when empty.
    QString hint;
};

// The strip of sizes: every member of an icon at 1:1, once on the previews' dark ground and
// once on a light one, the chosen member marked; large members shown smaller where the strip may
// be no wider than it is given (setMostWidth). It shows what it is given and reports presses
// and keys; choosing is the window's, which answers `chosen` with setSelected.
class SizeStrip : public QWidget {
    Q_OBJECT
  public:
    explicit SizeStrip(QWidget* parent = nullptr);

    // `selected` is the chosen entry's index, or -1 for none.
    void setEntries(std::vector<StripEntry> entries, int selected);
    // An index outside the entries marks none.
    void setSelected(int index);
    int selected() const { return selected_; }
    int count() const { return int(entries_.size()); }
    const StripEntry& entry(int index) const { return entries_.at(std::size_t(index)); }

    // The previews' background, behind the dark tiles and the strip itself; black at first.
    QColor darkGround() const { return darkGround_; }
    void setDarkGround(const QColor& color);
    // White, the lightest ground an icon meets (file managers, light desktops), where its light
    // edges are the hardest to read, as its dark ones are on black.
    static QColor lightGround() { return QColor(255, 255, 255); }

    // The widest the strip may be, its large pictures shown smaller to fit (layOutStripWithin);
    // 0, as at first, for no bound.
    void setMostWidth(int width);
    int mostWidth() const { return mostWidth_; }
    // How a picture is made smaller for the device pixels it is shown on: the window's own way of
    // shrinking. Without one, in whole-pixel steps (view::inPixelSteps). Each picture is made
    // smaller once for each size it is shown at.
    using Shrink = std::function<QImage(const QImage& picture, const QSize& size)>;
    void setShrink(Shrink shrink);
    // Begins making, on another thread, the smaller pictures the tiles as laid out at the strip's
    // present size and place show on the screen, so that the next paint finds them made rather
    // than making them itself. Nothing changes what is drawn: a picture not ready, or not
    // foreseen, is made at the paint as before.
    void prepareShrunk();
    // Entry `index`'s picture as laid out, in logical pixels: its own size, or smaller.
    QSize shownSize(int index) const;

    // The width the strip takes at a height; none without entries.
    int requiredWidth(int height) const;
    QSize sizeFor(int height) const { return QSize(requiredWidth(height), height); }
    QSize sizeHint() const override { return sizeFor(height()); }

    // Where entry `index` lies in the strip, caption and ring included; empty for no entry.
    QRect entryRect(int index) const;
    // The entry at a point of the strip; -1 on a gap.
    int entryAt(const QPoint& point) const { return widgets::entryAt(layout_, point); }

  signals:
    // A press on an entry, or a key asking for the previous or next one.
    void chosen(int index);
    // A menu asked for over entry `index` (-1 for none) by the pointer or the keyboard, to be
    // shown at `globalPos`.
    void menuRequested(int index, const QPoint& globalPos);
    // The entries were handed anew.
    void entriesChanged();
    // Another entry (or none, -1) is marked as chosen.
    void selectedChanged(int index);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    StripLayout layoutAt(int height) const;
    void layOut();
    void press(QMouseEvent* event);
    void chooseBy(int step);
    void keyboardMenu();
    QColor inkOn(const QColor& ground) const;
    // `picture` for `size` device pixels: as it is, in whole-pixel steps when larger, shrunk
    // (and kept) when smaller.
    QImage onDevicePixels(const QImage& picture, const QSize& size) const;
    // The pictures prepareShrunk began, waited for and kept with the others.
    void takePrepared() const;
    void drawTile(QPainter& painter, const view::DevicePlacement& strip, const QRect& tile,
                  const QImage& picture, const QColor& ground) const;
    // Lines of caption every entry has room for: two once any entry names its depth.
    int captionLines() const;

    std::vector<StripEntry> entries_;
    int selected_ = -1;
    QColor darkGround_ = QColor(0, 0, 0);
    StripLayout layout_;
    // The entries' measures in the font they were measured in; empty until measured, and again
    // when the entries or the font change.
    mutable std::vector<StripMeasure> measures_;
    mutable int captionHeight_ = 0;
    int mostWidth_ = 0;
    Shrink shrink_;
    // Pictures made smaller, by the picture's cache key and the size made.
    using ShrunkKey = std::tuple<qint64, int, int>;
    mutable std::map<ShrunkKey, QImage> shrunk_;
    // Those being made on another thread, each with its key.
    mutable std::future<std::vector<std::pair<ShrunkKey, QImage>>> prepared_;
    // A keyboard's menu key reaches the strip twice on some desktops: as a context menu event
    // first, then as the key itself. Set by the first, spent by the key.
    bool keyboardMenuAnswered_ = false;
};

} // namespace widgets
