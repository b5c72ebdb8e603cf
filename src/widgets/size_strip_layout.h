#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace widgets {

// How the strip of sizes lays its entries out, in logical pixels of the strip: each entry shows
// its picture twice side by side, on the dark ground and on the light one, inside the ring that
// marks the chosen entry, its caption centred below. Entries run top to bottom; one that would
// reach past the strip's height starts a new column to the right.
inline constexpr int kStripBevel = 1;
// From the bevel to the outermost entries.
inline constexpr int kStripMargin = 4;
// Between entries, and between columns.
inline constexpr int kStripSpacing = 4;
// Between the dark and the light tile of one entry.
inline constexpr int kStripTileGap = 4;
// Around the tiles: one pixel of ground, the two-pixel ring of the chosen entry, one pixel for
// the focus frame.
inline constexpr int kStripRingGap = 1;
inline constexpr int kStripRingWidth = 2;
inline constexpr int kStripTileInset = kStripRingGap + kStripRingWidth + 1;

// What the layout needs to know of an entry.
struct StripMeasure {
    QSize picture;
    int captionWidth = 0;
};

struct StripTile {
    // All the entry takes: a press anywhere in it chooses the entry; the focus frame runs along
    // its edge.
    QRect bounds;
    // The picture on the dark ground, and on the light ground; each as large as the picture.
    QRect dark;
    QRect light;
    QRect caption;
    int column = 0;

    QRect tiles() const { return dark.united(light); }
    // The outer edge of the ring that marks the chosen entry.
    QRect ring() const {
        constexpr int k = kStripRingGap + kStripRingWidth;
        return tiles().adjusted(-k, -k, k, k);
    }
};

struct StripLayout {
    std::vector<StripTile> tiles;
    // Bevel to bevel; none without entries.
    int width = 0;
};

// Entries laid out in a strip `height` pixels high; a column holds at least one entry, however
// tall.
StripLayout layOutStrip(const std::vector<StripMeasure>& entries, int captionHeight, int height);

// The sides a large picture may be shown at, largest first, when the strip would otherwise be
// wider than it may be: sides of icons, so that a 256 × 256 is shown at a half, a quarter or an
// eighth of its side before sides between them.
inline constexpr int kStripShownSides[] = {192, 128, 96, 64, 48, 32, 24, 16};

// A picture shown no larger than `largest` either way, keeping its proportions (at least one
// pixel a side); as it is when it fits, or when `largest` is 0.
QSize shownWithin(const QSize& picture, int largest);

// Entries laid out as layOutStrip does, no wider than `mostWidth` where the pictures allow: each
// picture at its own size when all fit, else the larger ones shown smaller, down to the first of
// kStripShownSides at which the strip fits (the last when none does). A tile is as large as its
// picture is shown. No `mostWidth` (0) lays out as layOutStrip.
StripLayout layOutStripWithin(const std::vector<StripMeasure>& entries, int captionHeight,
                              int height, int mostWidth);

// The entry whose bounds hold `point`; -1 on a gap, a margin or outside.
int entryAt(const StripLayout& layout, const QPoint& point);

} // namespace widgets
