#pragma once

#include "grid/geometry.h"
#include "surface/raster.h"

#include <set>
#include <utility>

// An editing raster with its grid and a white overlay, as the window has them at start.
struct GridFixture {
    surface::Raster image1{grid::kSize, grid::kSize};
    surface::Raster ovr{grid::kOverlaySize, grid::kOverlaySize};

    GridFixture() {
        grid::DrawGrid(image1);
        ovr.setBrushColor(surface::clWhite);
        ovr.fillRect(0, 0, grid::kOverlaySize, grid::kOverlaySize);
    }

    surface::Color cell(int c, int r) const {
        return image1.pixel(grid::centreOf(c), grid::centreOf(r));
    }
    void paint(int c, int r, surface::Color color) {
        const surface::Color brush = image1.brushColor();
        image1.setBrushColor(color);
        grid::fillCell(image1, grid::cellIndexOf(c, r));
        image1.setBrushColor(brush);
    }
    void paintAll(surface::Color color) {
        for (int r = 0; r < grid::kCells; ++r)
            for (int c = 0; c < grid::kCells; ++c)
                paint(c, r, color);
    }
    // The cells of one colour, as (column, row).
    std::set<std::pair<int, int>> cellsOf(surface::Color color) const {
        std::set<std::pair<int, int>> cells;
        for (int r = 0; r < grid::kCells; ++r)
            for (int c = 0; c < grid::kCells; ++c)
                if (cell(c, r) == color)
                    cells.insert({c, r});
        return cells;
    }
    // Every overlay pixel white, except perhaps the transfer's reference pixel.
    bool overlayClear(bool allowReference) const {
        for (int y = 0; y < grid::kOverlaySize; ++y)
            for (int x = 0; x < grid::kOverlaySize; ++x)
                if (ovr.pixel(x, y) != surface::clWhite && !(allowReference && x == 1 && y == 1))
                    return false;
        return true;
    }
};
