/*
 * Turns the sizes of pictures and captions into rectangles for the strip, with no state and no
 * painting of its own. layOutStrip measures each entry, breaks the entries into columns, then
 * places them. layOutStripWithin runs that again with ever smaller pictures until the width fits.
 * Tiles come out in the order of the entries, so a tile's index is its entry's index, which
 * entryAt relies on.
 */
#include "widgets/size_strip_layout.h"

#include <algorithm>

namespace widgets {

namespace {

constexpr int kEdge = kStripBevel + kStripMargin;

// A 16 × 16 picture with a caption 40 wide and 13 high takes 48 × 37: max(36, 40) + 8 across, 4 +
// 16 + 3 + 13 + 1 down. An empty picture counts as one pixel.
QSize boundsOf(const StripMeasure& entry, int captionHeight) {
    const QSize picture = entry.picture.expandedTo(QSize(1, 1));
    const int tilesWidth = 2 * picture.width() + kStripTileGap;
    // The caption lies below the ring, with one pixel left for the focus frame.
    const int ringBelow = kStripRingGap + kStripRingWidth;
    return QSize(std::max(tilesWidth, entry.captionWidth) + 2 * kStripTileInset,
                 kStripTileInset + picture.height() + ringBelow + captionHeight + 1);
}

StripTile placed(const StripMeasure& entry, const QRect& bounds, int column) {
    const QSize picture = entry.picture.expandedTo(QSize(1, 1));
    const int tilesWidth = 2 * picture.width() + kStripTileGap;
    StripTile tile;
    tile.bounds = bounds;
    tile.column = column;
    tile.dark = QRect(
        QPoint(bounds.left() + (bounds.width() - tilesWidth) / 2, bounds.top() + kStripTileInset),
        picture);
    tile.light = tile.dark.translated(picture.width() + kStripTileGap, 0);
    // QRect::bottom() is the last row inside, hence the + 1. The caption's height below comes out
    // as captionHeight again, as boundsOf reserved it.
    const int captionTop = tile.ring().bottom() + 1;
    tile.caption = QRect(bounds.left() + 1, captionTop, bounds.width() - 2,
                         bounds.bottom() - captionTop); // up to the focus frame's pixel
    return tile;
}

} // namespace

StripLayout layOutStrip(const std::vector<StripMeasure>& entries, int captionHeight, int height) {
    StripLayout layout;
    if (entries.empty())
        return layout;
    std::vector<QSize> sizes;
    sizes.reserve(entries.size());
    for (const StripMeasure& entry : entries)
        sizes.push_back(boundsOf(entry, captionHeight));

    // First the columns: which entries each holds, and how wide it is.
    std::vector<int> columnOf(entries.size());
    std::vector<int> columnWidths;
    int y = kEdge;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool first = columnWidths.empty();
        // The test on y keeps an entry taller than the strip from leaving an empty column before
        // it. With entries 37 high in a strip of 100, two end at row 83, within 95; a third would
        // reach 124 and starts a new column.
        if (first || (y > kEdge && y + sizes[i].height() > height - kEdge)) {
            columnWidths.push_back(0);
            y = kEdge;
        }
        columnOf[i] = int(columnWidths.size()) - 1;
        columnWidths.back() = std::max(columnWidths.back(), sizes[i].width());
        y += sizes[i].height() + kStripSpacing;
    }

    // Then each entry centred in its column.
    std::vector<int> columnLeft(columnWidths.size());
    int x = kEdge;
    for (std::size_t c = 0; c < columnWidths.size(); ++c) {
        columnLeft[c] = x;
        x += columnWidths[c] + kStripSpacing;
    }
    // The loop added a spacing after the last column too; it is taken off again.
    layout.width = x - kStripSpacing + kEdge;
    int column = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Column numbers only grow along the entries, so a change means a new column, and y
        // repeats the steps of the first pass.
        if (columnOf[i] != column) {
            column = columnOf[i];
            y = kEdge;
        }
        const int left = columnLeft[std::size_t(column)] +
                         (columnWidths[std::size_t(column)] - sizes[i].width()) / 2;
        layout.tiles.push_back(placed(entries[i], QRect(QPoint(left, y), sizes[i]), column));
        y += sizes[i].height() + kStripSpacing;
    }
    return layout;
}

QSize shownWithin(const QSize& picture, int largest) {
    if (largest <= 0 || (picture.width() <= largest && picture.height() <= largest))
        return picture;
    // Scaling can round a side to nothing: 256 × 1 within 64 gives 64 × 0, made 64 × 1.
    return picture.scaled(largest, largest, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

StripLayout layOutStripWithin(const std::vector<StripMeasure>& entries, int captionHeight,
                              int height, int mostWidth) {
    StripLayout layout = layOutStrip(entries, captionHeight, height);
    if (mostWidth <= 0 || layout.width <= mostWidth)
        return layout;
    int largest = 0;
    for (const StripMeasure& entry : entries)
        largest = std::max({largest, entry.picture.width(), entry.picture.height()});
    std::vector<StripMeasure> shown = entries;
    for (const int side : kStripShownSides) {
        // Such a side would shrink nothing and give the same layout again.
        if (side >= largest)
            continue;
        // Always from the entry's own size, so that rounding does not add up from one side to the
        // next.
        for (std::size_t i = 0; i < entries.size(); ++i)
            shown[i].picture = shownWithin(entries[i].picture, side);
        layout = layOutStrip(shown, captionHeight, height);
        if (layout.width <= mostWidth)
            break;
    }
    return layout;
}

int entryAt(const StripLayout& layout, const QPoint& point) {
    for (std::size_t i = 0; i < layout.tiles.size(); ++i)
        if (layout.tiles[i].bounds.contains(point))
            return int(i);
    return -1;
}

} // namespace widgets
