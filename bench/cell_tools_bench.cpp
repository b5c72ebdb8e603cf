// The second tool column's cell operations on the 48 x 48, against a repaint of the grid at
// 100 % (BM_GridRepaint_100): a selection of 24 x 24 moved by a cell as the window moves a
// floating selection (the cells it leaves given back what lies beneath, the block written at its
// new place), the same through moveCells (the cells it leaves cleared), and a flip and a quarter
// turn of the whole size.
#include "grid/cell_layout.h"
#include "surface/raster.h"
#include "tools/cell_blocks.h"
#include "tools/cell_move.h"
#include "tools/flip_rotate.h"
#include "tools/floating_cells.h"

#include <benchmark/benchmark.h>

namespace {

const grid::CellLayout kLayout48 = *grid::layoutOfSide(48);

surface::Raster painted48() {
    surface::Raster image1(grid::kSize, grid::kSize);
    grid::drawGridOf(image1, kLayout48);
    for (int n = 0; n < kLayout48.cellCount(); ++n) {
        image1.setBrushColor(static_cast<surface::Color>(n * 0x10203u) & 0xFFFFFFu);
        grid::fillCellOf(image1, kLayout48, n);
    }
    return image1;
}

void BM_CellTools_FloatingMove24On48(benchmark::State& state) {
    surface::Raster image1 = painted48();
    tools::FloatingCells block =
        tools::FloatingCells::lifted(image1, kLayout48, {12, 12, 24, 24}, surface::clWhite);
    int column = 12;
    for (auto _ : state) {
        // Back and forth by a cell, as a drag or the arrow keys move it.
        column = column == 12 ? 13 : 12;
        benchmark::DoNotOptimize(block.place(image1, kLayout48, column, 12));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CellTools_FloatingMove24On48);

void BM_CellTools_MoveCells24On48(benchmark::State& state) {
    surface::Raster image1 = painted48();
    int dc = 1;
    for (auto _ : state) {
        // Back and forth, so the block stays on the size.
        benchmark::DoNotOptimize(tools::moveCells(image1, kLayout48, {12 + (dc < 0), 12, 24, 24},
                                                  dc, 0, surface::clWhite));
        dc = -dc;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CellTools_MoveCells24On48);

void BM_CellTools_FlipWhole48(benchmark::State& state) {
    surface::Raster image1 = painted48();
    for (auto _ : state) {
        tools::flipHorizontally(image1, kLayout48);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CellTools_FlipWhole48);

void BM_CellTools_RotateWhole48(benchmark::State& state) {
    surface::Raster image1 = painted48();
    for (auto _ : state) {
        tools::rotateClockwise(image1, kLayout48);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CellTools_RotateWhole48);

} // namespace
