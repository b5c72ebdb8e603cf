#pragma once

#include "access/keyboard_stops.h"
#include "window/components.h"

#include <QPoint>
#include <QSize>

namespace window {

// The window's size with the 32 × 32 alone; the strip of sizes widens it.
inline constexpr QSize kWindowSize{403, 394};
// The widest the strip of sizes may make the window, in logical pixels: the smallest screen the
// window is made for is 1,920 × 1,080 at 200 %, 960 logical pixels across, and the window's frame
// takes some of them. Large pictures are shown smaller in the strip to keep within it.
inline constexpr int kMostWindowWidth = 960 - 24;

// Where the second tool column lies while shown, and how far it moves every other component of
// the window (the first tool column stays) and widens the window.
inline constexpr int kMoreToolsLeft = 65;
inline constexpr int kMoreToolsShift = 57;

// Where palette swatch `number` (1 to 16) lies among the two rows of eight, as (column, row):
// Shape16 … Shape9 on the top row and Shape8 … Shape1 below, left to right.
constexpr QPoint paletteCell(int number) {
    return number <= 8 ? QPoint(8 - number, 1) : QPoint(16 - number, 0);
}

// Lays a preview image (ImPre, ImAnd, ImIcon, ImOr, ImUndoTo) out for an icon of `side`: the
// 32 × 32 exactly where it always lies; a smaller size centred in that place; the 48 × 48 at
// 1:1 across the preview column from the same top; a larger one (the 64 × 64) in the 32 × 32's
// place at half its size. A preview that moves or changes size starts again with an empty raster
// of its new size.
void placePreview(TImage& preview, int side);

// Keeps an off-screen image beyond a client area `clientWidth` wide, as far beyond it as it lies
// beyond the 403 pixels of the window it was laid out in: a window widened for the strip of
// sizes never shows it.
void keepOffScreen(TImage& image, int clientWidth);

// The components the keyboard reaches, in Tab order, and the palette as it lies.
accessibility::KeyboardStops keyboardStops(const ZumbelComponents& components);

} // namespace window
