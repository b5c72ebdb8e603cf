// The sizes of an icon on the grid, against the editing benchmarks' floors: choosing another size
// (its sheet on the grid, its previews and the strip of every size made again), the first paint
// of the 48 × 48 grid at 200 %, a pen stroke and a one-colour fill at 48 × 48.
#include "formats/ico_writer.h"
#include "grid/cell_layout.h"
#include "history/undo.h"
#include "icon/edited_family.h"
#include "icon/family_sizes.h"
#include "icon/preview.h"
#include "tools/fill.h"
#include "tools/pen.h"
#include "view/device_picture.h"
#include "view/grid_axis.h"

#include <QPainter>
#include <array>
#include <benchmark/benchmark.h>

using surface::Raster;

namespace {

const grid::CellLayout k48 = *grid::layoutOfSide(48);

// A drawing of the table colours at 32 × 32, and an icon of every drawn size and a 256 × 256
// made from it, opened as the window opens it.
icon::EditedFamily everySize() {
    QImage color(32, 32, QImage::Format_RGB32), mask(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            color.setPixel(x, y, surface::toQRgb(surface::kPalette[std::size_t((x / 4 + y) % 16)]));
            mask.setPixel(x, y, surface::toQRgb(x + y < 6 ? surface::clWhite : surface::clBlack));
        }
    const surface::IconImage grid(color, mask);
    const int sides[] = {16, 24, 32, 48, 256};
    const icon::IconFamily family =
        icon::readIcoFamily(icon::encodeFamilyOfSizes(icon::familyOfGrid(grid), grid, sides));
    return icon::editedFamilyOf(family, grid, surface::clWhite);
}

Raster sheetOf(const icon::EditedFamily& e, int side) {
    Raster sheet(grid::kSize, grid::kSize);
    if (const icon::DrawnSize* d = e.drawnOf(side); d && !d->sheet.isNull())
        sheet.setImage(d->sheet);
    else
        grid::drawGridOf(sheet, *grid::layoutOfSide(side));
    return sheet;
}

// What the window works out again for a refresh after a switch: the previews of the size on the
// grid and its picture in the strip. The other sizes' pictures are kept from before: their sheets
// did not change.
void refreshChosen(const icon::EditedFamily& e, const Raster& image1, int side) {
    const grid::CellLayout l = *grid::layoutOfSide(side);
    Raster pre(side, side);
    icon::UpdatePreview(image1, pre, l);
    const icon::IconParts parts = icon::composeIcon(pre, surface::clWhite, side);
    icon::SizeEntry entry;
    entry.width = entry.height = side;
    entry.icon = parts.icon();
    benchmark::DoNotOptimize(icon::entryPicture(e, entry));
}

// Every size's picture for the strip, as the window makes them when the icon is opened.
void BM_SizeStripAll(benchmark::State& state) {
    const icon::EditedFamily e = everySize();
    std::vector<icon::DrawnIcon> drawn;
    for (const icon::DrawnSize& d : e.drawn)
        drawn.push_back(
            {d.side,
             icon::iconOfCells(sheetOf(e, d.side), surface::clWhite, *grid::layoutOfSide(d.side)),
             false, d.member});
    for (auto _ : state)
        for (const icon::SizeEntry& entry : icon::sizeEntriesOf(e, drawn))
            benchmark::DoNotOptimize(icon::entryPicture(e, entry));
}
BENCHMARK(BM_SizeStripAll)->Unit(benchmark::kMicrosecond);

// From the 32 × 32 to the 48 × 48 and back: each sheet onto the grid, and the refresh.
void BM_SizeSwitch(benchmark::State& state) {
    const icon::EditedFamily e = everySize();
    Raster image1 = sheetOf(e, 32);
    const QImage sheets[] = {sheetOf(e, 48).image(), sheetOf(e, 32).image()};
    int k = 0;
    for (auto _ : state) {
        image1.setImage(sheets[k]);
        refreshChosen(e, image1, k == 0 ? 48 : 32);
        k = 1 - k;
    }
}
BENCHMARK(BM_SizeSwitch)->Unit(benchmark::kMicrosecond);

// The 48 × 48 grid laid out on device pixels at 200 %, as its first paint after a switch does.
void BM_SizeFirstPaint48_200(benchmark::State& state) {
    const icon::EditedFamily e = everySize();
    const QImage raster = sheetOf(e, 48).image();
    const int side = grid::kSize * 2;
    QImage screen(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        const view::GridAxis axis(side, view::lineWidthFor(2), grid::kSize, k48);
        painter.drawImage(0, 0, view::gridPicture(raster, axis, axis));
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SizeFirstPaint48_200);

// One press, 48 moves along a row and the release at 48 × 48, with its snapshot and previews.
void BM_SizePenStroke48(benchmark::State& state) {
    Raster image1(grid::kSize, grid::kSize);
    grid::drawGridOf(image1, k48);
    std::array<Raster, history::kUndoSlots> rasters{
        Raster(256, 256), Raster(256, 256), Raster(256, 256), Raster(256, 256),
        Raster(256, 256), Raster(256, 256), Raster(256, 256), Raster(256, 256)};
    history::UndoSlots undo{};
    for (std::size_t i = 0; i < undo.size(); ++i)
        undo[i] = &rasters[i];
    Raster pre(48, 48);
    image1.setBrushColor(surface::clRed);
    for (auto _ : state) {
        history::SaveUndo(undo, image1);
        tools::paintCellAt(image1, k48.centreOf(0), k48.centreOf(0), k48);
        for (int i = 0; i < 48; ++i)
            tools::paintCellAt(image1, k48.centreOf(i), k48.centreOf(20), k48);
        icon::UpdatePreview(image1, pre, k48);
        benchmark::DoNotOptimize(icon::composeIcon(pre, surface::clWhite, 48));
    }
}
BENCHMARK(BM_SizePenStroke48);

// A fill of a 48 × 48 of one colour: every cell, alternating colours so each fill repaints all.
void BM_SizeFillOneColour48(benchmark::State& state) {
    Raster image1(grid::kSize, grid::kSize), ovr(grid::kOverlaySize, grid::kOverlaySize);
    grid::drawGridOf(image1, k48);
    ovr.fillRect(0, 0, grid::kOverlaySize, grid::kOverlaySize);
    bool red = false;
    for (auto _ : state) {
        image1.setBrushColor((red = !red) ? surface::clRed : surface::clWhite);
        tools::FillArea(image1, ovr, k48.centreOf(0), k48.centreOf(0), k48);
    }
}
BENCHMARK(BM_SizeFillOneColour48);

} // namespace
