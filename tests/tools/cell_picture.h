#pragma once

#include "grid/cell_layout.h"
#include "surface/raster.h"
#include "tools/cell_range.h"

#include <QImage>
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <vector>

// An editing raster showing one size with a random colour in every cell, written cell by cell,
// and the colours it was given: what the cell operations' results are worked out from.
struct CellPicture {
    grid::CellLayout layout;
    surface::Raster image1{grid::kSize, grid::kSize};
    std::vector<surface::Color> colours; // by column and row, as at(c, r) reads them
    QImage before;                       // every pixel as it was made

    CellPicture(int side, unsigned seed) : layout(*grid::layoutOfSide(side)) {
        grid::drawGridOf(image1, layout);
        std::mt19937 random(seed);
        colours.resize(std::size_t(layout.cellCount()));
        for (int n = 0; n < layout.cellCount(); ++n) {
            const std::uint32_t bits = random();
            colours[std::size_t(n)] = surface::rgb(bits & 0xFF, (bits >> 8) & 0xFF, bits >> 24);
            image1.setBrushColor(colours[std::size_t(n)]);
            grid::fillCellOf(image1, layout, n);
        }
        // A brush no operation below may take or leave changed.
        image1.setBrushColor(surface::clFuchsia);
        before = image1.image().copy();
    }

    int cells() const { return layout.cells; }
    surface::Color at(int c, int r) const { return colours[std::size_t(r * layout.cells + c)]; }
};

// The cell whose inside holds each pixel of the raster, -1 on grid lines and the frame.
inline std::vector<int> cellOfEveryPixel(const grid::CellLayout& layout) {
    std::vector<int> owner(std::size_t(grid::kSize) * grid::kSize, -1);
    int n = 0;
    for (const grid::Rect& r : grid::cellRects(layout)) {
        for (int y = r.top; y < std::min(r.bottom, grid::kSize); ++y)
            for (int x = r.left; x < std::min(r.right, grid::kSize); ++x)
                owner[std::size_t(y * grid::kSize + x)] = n;
        ++n;
    }
    return owner;
}

// Every pixel inside a cell is that cell's expected colour (by column and row); every other pixel
// is as it was before.
inline ::testing::AssertionResult picturesMatch(const surface::Raster& image1,
                                                const grid::CellLayout& layout,
                                                const std::vector<surface::Color>& expected,
                                                const QImage& before) {
    const std::vector<int> owner = cellOfEveryPixel(layout);
    for (int y = 0; y < grid::kSize; ++y)
        for (int x = 0; x < grid::kSize; ++x) {
            const int n = owner[std::size_t(y * grid::kSize + x)];
            const surface::Color want =
                n >= 0 ? expected[std::size_t(n)] : surface::fromQRgb(before.pixel(x, y));
            if (image1.pixel(x, y) != want)
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << (n >= 0 ? " of cell " : " off the cells ")
                       << (n >= 0 ? n % layout.cells : 0) << "," << (n >= 0 ? n / layout.cells : 0)
                       << " is " << std::hex << image1.pixel(x, y) << ", not " << want;
        }
    return ::testing::AssertionSuccess();
}

// A position on one side or the other of a size: `far` counts from the size's far edge.
struct Place {
    bool far;
    int offset;
    int in(int cells) const { return (far ? cells : 0) + offset; }
};
constexpr Place nearBy(int offset) {
    return {false, offset};
}
constexpr Place farBy(int offset) {
    return {true, offset};
}

// The part of a range on a size of `cells`, found cell by cell: the smallest range holding every
// cell of it that lies on the size; all zero when none does.
inline tools::CellRange partOnTheSize(const tools::CellRange& range, int cells) {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int r = range.row; r < range.row + range.rows; ++r)
        for (int c = range.column; c < range.column + range.columns; ++c)
            if (c >= 0 && r >= 0 && c < cells && r < cells) {
                left = std::min(left, c);
                top = std::min(top, r);
                right = std::max(right, c);
                bottom = std::max(bottom, r);
            }
    if (left > right)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

namespace tools {
inline std::ostream& operator<<(std::ostream& out, const CellRange& r) {
    return out << "{" << r.column << ", " << r.row << ", " << r.columns << " x " << r.rows << "}";
}
} // namespace tools
