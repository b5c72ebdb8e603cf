// The grid's repaint at 100 % and 200 %: what the window does to bring the editing raster to the
// screen, against copying a raster of the device size. At 200 % the window keeps the laid-out
// grid between paints (view::GridPicture): a repaint with nothing changed, one after a cell was
// painted, and a first layout (the first paint, or a change of scale) are measured apart.
#include "grid/geometry.h"
#include "surface/raster.h"
#include "view/device_picture.h"
#include "view/grid_axis.h"
#include "view/grid_picture.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

QImage painted() {
    surface::Raster image1(grid::kSize, grid::kSize);
    grid::DrawGrid(image1);
    for (int i = 0; i < grid::kCellCount; i += 3) {
        image1.setBrushColor(static_cast<surface::Color>(i * 0x10203u) & 0xFFFFFFu);
        grid::fillCell(image1, i);
    }
    return image1.image();
}

void floorCopy(benchmark::State& state, int scale) {
    const int side = grid::kSize * scale;
    QImage a(side, side, QImage::Format_RGB32), b(side, side, QImage::Format_RGB32);
    a.fill(Qt::white);
    for (auto _ : state) {
        std::memcpy(b.bits(), a.constBits(), static_cast<std::size_t>(a.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}

// At 100 % the raster is drawn as it is; at other scales it is laid out on device pixels first,
// kept from one paint to the next. With `edit`, one cell changes colour before every paint.
void repaint(benchmark::State& state, int scale, bool edit = false) {
    surface::Raster image1(grid::kSize, grid::kSize);
    image1.setImage(painted());
    const int side = grid::kSize * scale;
    QImage screen(side, side, QImage::Format_RGB32);
    view::GridPicture kept;
    bool red = false;
    for (auto _ : state) {
        if (edit) {
            image1.setBrushColor((red = !red) ? surface::clRed : surface::clBlue);
            grid::fillCell(image1, grid::cellIndexOf(17, 9));
        }
        QPainter painter(&screen);
        if (scale == 1) {
            painter.drawImage(0, 0, image1.image());
        } else {
            const view::GridAxis axis(side, view::lineWidthFor(scale), grid::kSize);
            painter.drawImage(0, 0, kept.picture(image1.image(), axis, axis));
        }
        painter.end();
        benchmark::ClobberMemory();
    }
}

// The first paint at a scale: the whole grid laid out afresh.
void layout(benchmark::State& state, int scale) {
    const QImage raster = painted();
    const int side = grid::kSize * scale;
    QImage screen(side, side, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        const view::GridAxis axis(side, view::lineWidthFor(scale), grid::kSize);
        painter.drawImage(0, 0, view::gridPicture(raster, axis, axis));
        painter.end();
        benchmark::ClobberMemory();
    }
}

// The layout of both axes, which a pointer event at 200 % is mapped through and which a paint with
// the cell cursor shown needs at 100 % too.
void gridAxes(benchmark::State& state, int scale) {
    const int side = grid::kSize * scale;
    for (auto _ : state) {
        const view::GridAxis across(side, view::lineWidthFor(scale), grid::kSize);
        const view::GridAxis down(side, view::lineWidthFor(scale), grid::kSize);
        benchmark::DoNotOptimize(across.pixelAt(side - 1) + down.pixelAt(side - 1));
    }
}

void BM_Floor_DeviceCopy_100(benchmark::State& state) {
    floorCopy(state, 1);
}
BENCHMARK(BM_Floor_DeviceCopy_100);
void BM_Floor_DeviceCopy_200(benchmark::State& state) {
    floorCopy(state, 2);
}
BENCHMARK(BM_Floor_DeviceCopy_200);
void BM_GridRepaint_100(benchmark::State& state) {
    repaint(state, 1);
}
BENCHMARK(BM_GridRepaint_100);
void BM_GridRepaint_200(benchmark::State& state) {
    repaint(state, 2);
}
BENCHMARK(BM_GridRepaint_200);
void BM_GridRepaint_200_OneCell(benchmark::State& state) {
    repaint(state, 2, true);
}
BENCHMARK(BM_GridRepaint_200_OneCell);
void BM_GridLayout_200(benchmark::State& state) {
    layout(state, 2);
}
BENCHMARK(BM_GridLayout_200);
void BM_GridAxes_100(benchmark::State& state) {
    gridAxes(state, 1);
}
BENCHMARK(BM_GridAxes_100);
void BM_GridAxes_200(benchmark::State& state) {
    gridAxes(state, 2);
}
BENCHMARK(BM_GridAxes_200);

} // namespace
