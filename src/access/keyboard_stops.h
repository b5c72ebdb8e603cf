#pragma once

#include <array>
#include <vector>

class QWidget;

namespace widgets {
class TImage;
class TShape;
} // namespace widgets

namespace accessibility {

// The components the keyboard reaches, as the window lays them out.
struct KeyboardStops {
    // The chain in Tab order; the palette is one stop in it, at `paletteAt`.
    std::vector<QWidget*> chain;
    std::size_t paletteAt = 0;
    // The palette as it lies: two rows of eight, left to right, top row first.
    std::array<std::array<widgets::TShape*, 8>, 2> palette{};
    // The grid, which is also a stop of the chain, and the overlay that takes the pointer over
    // it while a shape tool is chosen.
    widgets::TImage* grid = nullptr;
    widgets::TImage* overlay = nullptr;
};

} // namespace accessibility
