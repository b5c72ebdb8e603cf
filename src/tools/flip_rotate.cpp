#include "tools/flip_rotate.h"

#include <utility>
#include <vector>

namespace tools {

using surface::Color;

namespace {

enum class Turn { FlipH, FlipV, Clockwise, CounterClockwise };

constexpr bool isQuarter(Turn turn) {
    return turn == Turn::Clockwise || turn == Turn::CounterClockwise;
}

// Where the cell (i, j) of a range w x h, counted from its top left, lands in the range it turns
// into, counted from that one's top left.
constexpr std::pair<int, int> landing(Turn turn, int i, int j, int w, int h) {
    switch (turn) {
    case Turn::FlipH:
        return {w - 1 - i, j};
    case Turn::FlipV:
        return {i, h - 1 - j};
    case Turn::Clockwise:
        return {h - 1 - j, i};
    case Turn::CounterClockwise:
        return {j, w - 1 - i};
    }
    return {i, j};
}

CellRange turn(surface::Raster& image1, const grid::CellLayout& layout, const CellRange& range,
               Turn how, Color clearColor) {
    const CellRange from = clipRange(range, layout);
    if (from.empty())
        return {};
    const CellRange to = isQuarter(how) ? turnedRange(from) : from;
    if (image1.isEmpty())
        return clipRange(to, layout);
    const std::vector<Color> colours = grid::cellColoursOf(image1, layout);
    if (from == wholeRange(layout)) {
        // The whole size turns into itself: every cell is written, row by row.
        std::vector<Color> out(colours.size());
        for (int j = 0; j < from.rows; ++j)
            for (int i = 0; i < from.columns; ++i) {
                const auto [a, b] = landing(how, i, j, from.columns, from.rows);
                out[std::size_t(layout.cellIndexOf(a, b))] =
                    colours[std::size_t(layout.cellIndexOf(i, j))];
            }
        grid::fillEveryCell(image1, layout, out);
        return from;
    }
    // Straight into the cells' rectangles: a whole size is thousands of cells.
    const std::span<const grid::Rect> table = grid::cellRects(layout);
    std::vector<grid::Rect> rects;
    std::vector<Color> fills;
    rects.reserve(2 * std::size_t(from.columns) * std::size_t(from.rows));
    fills.reserve(rects.capacity());
    const auto put = [&](int c, int r, Color colour) {
        if (c < 0 || r < 0 || c >= layout.cells || r >= layout.cells)
            return; // turned off the layout
        rects.push_back(table[std::size_t(layout.cellIndexOf(c, r))]);
        fills.push_back(colour);
    };
    // First what the turned range leaves uncovered, then every cell where it lands: the two never
    // meet.
    if (isQuarter(how))
        for (int j = 0; j < from.rows; ++j)
            for (int i = 0; i < from.columns; ++i)
                if (!to.contains(from.column + i, from.row + j))
                    put(from.column + i, from.row + j, clearColor);
    for (int j = 0; j < from.rows; ++j)
        for (int i = 0; i < from.columns; ++i) {
            const auto [a, b] = landing(how, i, j, from.columns, from.rows);
            const int source = layout.cellIndexOf(from.column + i, from.row + j);
            put(to.column + a, to.row + b, colours[std::size_t(source)]);
        }
    image1.fillRectsWith(rects, fills);
    return clipRange(to, layout);
}

} // namespace

void flipHorizontally(surface::Raster& image1, const grid::CellLayout& layout,
                      const CellRange& range) {
    turn(image1, layout, range, Turn::FlipH, surface::clWhite);
}

void flipVertically(surface::Raster& image1, const grid::CellLayout& layout,
                    const CellRange& range) {
    turn(image1, layout, range, Turn::FlipV, surface::clWhite);
}

CellRange rotateClockwise(surface::Raster& image1, const grid::CellLayout& layout,
                          const CellRange& range, Color clearColor) {
    return turn(image1, layout, range, Turn::Clockwise, clearColor);
}

CellRange rotateCounterClockwise(surface::Raster& image1, const grid::CellLayout& layout,
                                 const CellRange& range, Color clearColor) {
    return turn(image1, layout, range, Turn::CounterClockwise, clearColor);
}

// The whole size turns into itself, so the clearing colour is never used.
void flipHorizontally(surface::Raster& image1, const grid::CellLayout& layout) {
    turn(image1, layout, wholeRange(layout), Turn::FlipH, surface::clWhite);
}

void flipVertically(surface::Raster& image1, const grid::CellLayout& layout) {
    turn(image1, layout, wholeRange(layout), Turn::FlipV, surface::clWhite);
}

void rotateClockwise(surface::Raster& image1, const grid::CellLayout& layout) {
    turn(image1, layout, wholeRange(layout), Turn::Clockwise, surface::clWhite);
}

void rotateCounterClockwise(surface::Raster& image1, const grid::CellLayout& layout) {
    turn(image1, layout, wholeRange(layout), Turn::CounterClockwise, surface::clWhite);
}

} // namespace tools
