// A full-colour 64 × 64 against the 16-colour 32 × 32: a pen stroke across the grid and a fill
// of the whole image, each with what the window does around it (the undo snapshot and its
// thumbnail before, the previews and the icon's mask and colour images after), each a ratio to
// the same on the 32 × 32 (BM_Sixteen32_*), and choosing between two full-colour sizes (their
// sheets swapped, the previews made again).
#include "grid/cell_layout.h"
#include "history/undo.h"
#include "icon/full_colour_preview.h"
#include "icon/full_colour_sheet.h"
#include "icon/preview.h"
#include "tools/fill.h"
#include "tools/pen.h"

#include <benchmark/benchmark.h>
#include <vector>

using surface::Raster;

namespace {

const grid::CellLayout k64 = *grid::fullColourLayoutOfSide(64);

// Soft pixels: every alpha and many colours, as a full-colour icon has them.
QImage softPixels(int side) {
    QImage p(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            p.setPixel(x, y, qRgba(x * 4, y * 4, 255 - x * 2, (x * 7 + y * 3) % 256));
    return p;
}

Raster fullColourGrid(int side) {
    Raster image1(grid::kSize, grid::kSize);
    icon::drawFullColourSheet(image1, softPixels(side));
    return image1;
}

Raster sixteenGrid() {
    Raster image1(grid::kSize, grid::kSize);
    grid::DrawGrid(image1);
    return image1;
}

struct Slots {
    std::vector<Raster> store{history::kUndoSlots, Raster(32, 33)};
    history::UndoSlots snapshots{};
    Slots() {
        for (int k = 0; k < history::kUndoSlots; ++k)
            snapshots[k] = &store[k];
    }
};

// The rasters a step writes besides the grid: the undo thumbnail and the previews, as large as
// the window makes them for the size.
struct Step {
    Slots h;
    Raster undoTo, pre, andMask, orColour;
    explicit Step(int side, int thumbnail)
        : undoTo(thumbnail, thumbnail), pre(side, side), andMask(side, side), orColour(side, side) {
    }
};

// Before a step: the snapshot and the thumbnail of what Undo brings back (SaveUndo).
void saveStep(Step& s, const Raster& image1, const grid::CellLayout& l) {
    history::SaveUndo(s.h.snapshots, image1);
    history::UpdateUndoTo(*s.h.snapshots[0], s.undoTo, l);
}

// After it: the preview, then the icon's mask and colour images (UpdatePreview, MakeIcon).
void refreshFull(const Raster& image1, const grid::CellLayout& l, Step& s) {
    icon::updateFullColourPreview(image1, s.pre, l);
    const icon::IconParts parts = icon::fullColourParts(icon::fullColourCells(image1, l));
    s.andMask.drawMask(parts.mask);
    s.orColour.draw(parts.color);
    benchmark::DoNotOptimize(parts);
}

void refreshSixteen(const Raster& image1, Step& s) {
    icon::UpdatePreview(image1, s.pre);
    auto parts = icon::composeIcon(s.pre, surface::clWhite);
    s.andMask.drawMask(parts.mask);
    s.orColour.draw(parts.color);
    benchmark::DoNotOptimize(parts);
}

// Press, a move through every cell of a row, release.
void BM_FullColour64_Stroke(benchmark::State& state) {
    Raster image1 = fullColourGrid(64);
    Step s(64, 64);
    image1.setBrushColor(surface::argb(200, 10, 10, 120));
    for (auto _ : state) {
        saveStep(s, image1, k64);
        tools::PenStroke stroke;
        stroke.press(image1, k64.centreOf(0), k64.centreOf(20), k64);
        for (int c = 1; c < 64; ++c)
            stroke.drag(image1, k64.centreOf(c), k64.centreOf(20), k64);
        refreshFull(image1, k64, s);
    }
}
BENCHMARK(BM_FullColour64_Stroke);

void BM_Sixteen32_Stroke(benchmark::State& state) {
    Raster image1 = sixteenGrid();
    Step s(32, 33);
    image1.setBrushColor(surface::clRed);
    for (auto _ : state) {
        saveStep(s, image1, grid::kIconLayout);
        tools::PenStroke stroke;
        stroke.press(image1, grid::centreOf(0), grid::centreOf(10), grid::kIconLayout);
        for (int c = 1; c < 32; ++c)
            stroke.drag(image1, grid::centreOf(c), grid::centreOf(10), grid::kIconLayout);
        refreshSixteen(image1, s);
    }
}
BENCHMARK(BM_Sixteen32_Stroke);

// The whole image of one colour filled with another, and back: a press on the overlay saves the
// step first, as the window's does.
void BM_FullColour64_Fill(benchmark::State& state) {
    Raster image1(grid::kSize, grid::kSize), ovr(grid::kOverlaySize, grid::kOverlaySize);
    Step s(64, 64);
    QImage flat(64, 64, QImage::Format_ARGB32);
    flat.fill(qRgba(1, 2, 3, 40));
    icon::drawFullColourSheet(image1, flat);
    ovr.fillRect(0, 0, grid::kOverlaySize, grid::kOverlaySize);
    bool other = false;
    for (auto _ : state) {
        image1.setBrushColor(other ? surface::argb(1, 2, 3, 40) : surface::argb(9, 8, 7, 41));
        other = !other;
        saveStep(s, image1, k64);
        tools::FillArea(image1, ovr, k64.centreOf(5), k64.centreOf(5), k64);
        refreshFull(image1, k64, s);
    }
}
BENCHMARK(BM_FullColour64_Fill);

void BM_Sixteen32_Fill(benchmark::State& state) {
    Raster image1 = sixteenGrid(), ovr(grid::kOverlaySize, grid::kOverlaySize);
    Step s(32, 33);
    image1.setBrushColor(surface::clWhite);
    ovr.fillRect(0, 0, grid::kOverlaySize, grid::kOverlaySize);
    bool red = false;
    for (auto _ : state) {
        image1.setBrushColor(red ? surface::clWhite : surface::clRed);
        red = !red;
        saveStep(s, image1, grid::kIconLayout);
        tools::FillArea(image1, ovr, 4, 4);
        refreshSixteen(image1, s);
    }
}
BENCHMARK(BM_Sixteen32_Fill);

// Choosing the other of two full-colour sizes: the grid's sheet kept, the other's put on the
// grid, its previews made again.
void BM_FullColourSwitch(benchmark::State& state) {
    Raster image1 = fullColourGrid(64);
    QImage other = fullColourGrid(48).image();
    const grid::CellLayout k48 = *grid::fullColourLayoutOfSide(48);
    bool on64 = true;
    for (auto _ : state) {
        const QImage kept = image1.image();
        image1.setImageKeepingAlpha(other);
        other = kept;
        on64 = !on64;
        const grid::CellLayout& l = on64 ? k64 : k48;
        Step s(l.cells, l.cells);
        refreshFull(image1, l, s);
    }
}
BENCHMARK(BM_FullColourSwitch);

} // namespace
