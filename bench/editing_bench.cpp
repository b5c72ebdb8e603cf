/*
 * Times the editor's operations on pictures held in memory: refresh, undo, drawing, filling,
 * scrolling, encoding and opening. Each benchmark prepares its rasters first and times only its
 * loop, and what one pass leaves in them is what the next pass starts from. The two floors measure
 * a plain copy of the grid raster and one read per cell. The BENCHMARK lines register the
 * functions before main starts, and main runs them through a reporter that is given pairs of
 * benchmark names.
 */
#include "formats/bmp_reader.h"
#include "formats/ico_reader.h"
#include "formats/ico_writer.h"
#include "grid/geometry.h"
#include "history/scroll.h"
#include "history/undo.h"
#include "icon/preview.h"
#include "icon/transfer.h"
#include "ratio_reporter.h"
#include "tools/fill.h"
#include "tools/gesture.h"
#include "tools/pen.h"
#include "tools/shapes.h"
#include "tools/tool_codes.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstring>
#include <vector>

using surface::Raster;

namespace {

Raster freshGrid() {
    Raster image1(grid::kSize, grid::kSize);
    grid::DrawGrid(image1);
    return image1;
}

// The shape and fill benchmarks start from this overlay. It relies on the brush a new Raster has,
// since no colour is set before fillRect.
Raster whiteOverlay() {
    Raster ovr(grid::kOverlaySize, grid::kOverlaySize);
    ovr.fillRect(0, 0, grid::kOverlaySize, grid::kOverlaySize);
    return ovr;
}

// Floors: the least any operation on the whole picture or on every cell can cost.
void BM_Floor_RasterCopy(benchmark::State& state) {
    Raster a = freshGrid(), b = freshGrid();
    for (auto _ : state) {
        // constBits is used for the target too because bits() may detach a shared QImage, which
        // would add an allocation and a second copy to the floor.
        std::memcpy(const_cast<uchar*>(b.image().constBits()), a.image().constBits(),
                    a.image().sizeInBytes());
        // Makes the compiler treat the copied bytes as read, so that it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor_RasterCopy);

void BM_Floor_ReadCentres(benchmark::State& state) {
    const Raster image1 = freshGrid();
    for (auto _ : state) {
        // The sum means nothing as a colour; it only gives the reads a result that DoNotOptimize
        // can keep alive.
        surface::Color sum = 0;
        for (int r = 0; r < grid::kCells; ++r)
            for (int c = 0; c < grid::kCells; ++c)
                sum += image1.pixel(grid::centreOf(c), grid::centreOf(r));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Floor_ReadCentres);

void BM_Refresh(benchmark::State& state) {
    const Raster image1 = freshGrid();
    Raster pre(32, 32);
    for (auto _ : state) {
        // The order matters: composeIcon works from the small raster that UpdatePreview has just
        // written from the grid.
        icon::UpdatePreview(image1, pre);
        auto parts = icon::composeIcon(pre, surface::clWhite);
        benchmark::DoNotOptimize(parts);
    }
}
BENCHMARK(BM_Refresh);

// Owns the snapshot rasters and the table of pointers to them that the history functions take. The
// pointers lead into store, so store must not be resized, and a copied History would still point
// into the one it was copied from.
struct History {
    std::vector<Raster> store{history::kUndoSlots, Raster(32, 33)};
    history::UndoSlots snapshots{};
    explicit History(const Raster& image1) {
        for (int k = 0; k < history::kUndoSlots; ++k)
            snapshots[k] = &store[k];
        // One save for each slot before any timing, so the timed loops start with a history
        // already in use rather than an empty one.
        for (int k = 0; k < history::kUndoSlots; ++k)
            history::SaveUndo(snapshots, image1);
    }
};

void BM_SaveUndo(benchmark::State& state) {
    Raster image1 = freshGrid();
    History h(image1);
    for (auto _ : state)
        history::SaveUndo(h.snapshots, image1);
}
BENCHMARK(BM_SaveUndo);

// Nothing is saved between the restores, and every save in the history was of this same grid, so
// the picture stays the same while the work is repeated.
void BM_Undo(benchmark::State& state) {
    Raster image1 = freshGrid();
    History h(image1);
    for (auto _ : state)
        history::restoreNewest(h.snapshots, image1);
}
BENCHMARK(BM_Undo);

// One press, 32 moves and the release, with its snapshot and refresh.
void BM_PenStroke(benchmark::State& state) {
    Raster image1 = freshGrid();
    History h(image1);
    Raster pre(32, 32);
    image1.setBrushColor(surface::clRed);
    for (auto _ : state) {
        // The snapshot comes before the first cell is painted, as Undo has to bring back the
        // picture from before the stroke.
        history::SaveUndo(h.snapshots, image1);
        tools::paintCellAt(image1, 4, 4);
        // The moves run along y = 100 from x = 3 to x = 251 in steps of 8 pixels. From the second
        // pass on, these cells are already red and are painted again all the same.
        for (int i = 0; i < 32; ++i)
            tools::paintCellAt(image1, 8 * i + 3, 100);
        icon::UpdatePreview(image1, pre);
        auto parts = icon::composeIcon(pre, surface::clWhite);
        benchmark::DoNotOptimize(parts);
    }
}
BENCHMARK(BM_PenStroke);

void BM_RubberBandEllipse(benchmark::State& state) {
    Raster ovr = whiteOverlay();
    ovr.setPenWidth(tools::kShapePenWidth);
    for (auto _ : state) {
        // One step of dragging: the outline left by the pass before is drawn over in the overlay's
        // white, then drawn again in silver. Both calls need the same box and pen width, or parts
        // of the old outline would stay behind.
        tools::drawShapeIn(ovr, surface::clWhite, tools::kEllipseOutline, 4, 4, 252, 252);
        tools::drawShapeIn(ovr, surface::clSilver, tools::kEllipseOutline, 4, 4, 252, 252);
    }
}
BENCHMARK(BM_RubberBandEllipse);

void BM_OvrToCells(benchmark::State& state) {
    Raster image1 = freshGrid(), ovr = whiteOverlay();
    ovr.setPenWidth(tools::kShapePenWidth);
    // Drawn once, outside the loop, so that only the transfer from the overlay to the cells is
    // timed.
    tools::drawShapeIn(ovr, surface::clSilver, tools::kEllipseSolid, 4, 4, 252, 252);
    for (auto _ : state)
        tools::OvrToCells(ovr, image1);
}
BENCHMARK(BM_OvrToCells);

// Shared by both fill benchmarks. The picture is either all white or a checkerboard of white and
// blue, and the fill starts at the first cell, which is white in both.
void fillBench(benchmark::State& state, bool checker) {
    Raster image1 = freshGrid(), ovr = whiteOverlay();
    for (int n = 0; n < grid::kCellCount; ++n) {
        // Adding the row number n / 32 shifts the pattern by one cell on each row. Cell 1 gives 1
        // and is blue; cell 32, which starts the second row, gives 32 + 1 = 33 and is blue too,
        // under the white cell 0. With n alone the rows would be alike and form stripes.
        image1.setBrushColor(checker && (n + n / 32) % 2 ? surface::clBlue : surface::clWhite);
        grid::fillCell(image1, n);
    }
    bool red = false;
    for (auto _ : state) {
        // Alternate the colour so that every fill repaints the whole area.
        image1.setBrushColor(red ? surface::clWhite : surface::clRed);
        red = !red;
        tools::FillArea(image1, ovr, 4, 4);
    }
}
void BM_FillArea_OneColour(benchmark::State& state) {
    fillBench(state, false);
}
BENCHMARK(BM_FillArea_OneColour);
void BM_FillArea_Checkerboard(benchmark::State& state) {
    fillBench(state, true);
}
BENCHMARK(BM_FillArea_Checkerboard);

// The picture is not reset, so each pass scrolls the result of the one before.
void BM_Scroll(benchmark::State& state) {
    Raster image1 = freshGrid();
    for (auto _ : state)
        history::scroll(image1, history::ScrollDirection::Right);
}
BENCHMARK(BM_Scroll);

// A picture with every palette colour, as the editor saves it.
icon::IconParts paletteIcon() {
    Raster pre(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pre.setPixel(x, y, surface::kPalette[(x + y) % 16]);
    return icon::composeIcon(pre, surface::clWhite);
}

void BM_EncodeIco(benchmark::State& state) {
    // Composed once before the loop, which leaves only the encoding to be timed.
    const surface::IconImage icon = paletteIcon().icon();
    for (auto _ : state)
        benchmark::DoNotOptimize(formats::encodeIco(icon));
}
BENCHMARK(BM_EncodeIco);

// Opening from memory: decode, place on the transfer raster, copy into the cells.
void openBench(benchmark::State& state, const QByteArray& bytes, bool isIcon) {
    Raster image1 = freshGrid(), imTrans(32, 32);
    for (auto _ : state) {
        // A new picture for each pass, so nothing decoded earlier is reused. The kind must match
        // the member that is filled, as it is what tells the two apart.
        icon::OpenedPicture picture;
        if (isIcon) {
            picture.kind = icon::OpenedPicture::Kind::Icon;
            picture.icon = icon::decodeIco(bytes);
        } else {
            picture.kind = icon::OpenedPicture::Kind::Bitmap;
            picture.bitmap = formats::decodeBmp(bytes);
        }
        icon::placeOnTransfer(picture, imTrans, surface::clWhite);
        icon::transferToCells(imTrans, image1);
    }
}

void BM_OpenIcon(benchmark::State& state) {
    openBench(state, formats::encodeIco(paletteIcon().icon()), true);
}
BENCHMARK(BM_OpenIcon);

void BM_OpenBitmap(benchmark::State& state) {
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes is declared first and outlives it. The BMP
    // is made by Qt's own writer, before timing starts.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(paletteIcon().color.image());
    openBench(state, bytes, false);
}
BENCHMARK(BM_OpenBitmap);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Each pair names a benchmark and the one it is set against. Several of the names, such as
    // BM_GridRepaint_100 and BM_FamilyOpenSave, are not defined in this source. The broad BM_
    // entry comes last, after the more specific names.
    RatioReporter reporter({{"BM_Refresh", "BM_Floor_ReadCentres"},
                            {"BM_Floor_ReadCentres", "BM_Floor_RasterCopy"},
                            {"BM_GridRepaint_100", "BM_Floor_DeviceCopy_100"},
                            {"BM_GridRepaint_200", "BM_Floor_DeviceCopy_200"},
                            {"BM_GridLayout_200", "BM_Floor_DeviceCopy_200"},
                            {"BM_SizeFirstPaint48_200", "BM_Floor_DeviceCopy_200"},
                            {"BM_CellTools", "BM_GridRepaint_100"},
                            {"BM_Floor_DeviceCopy", ""},
                            {"BM_FamilyOpenSave", "BM_Floor_FamilyBytes"},
                            {"BM_Floor_FamilyBytes", ""},
                            {"BM_FullColour64_Stroke", "BM_Sixteen32_Stroke"},
                            {"BM_FullColour64_Fill", "BM_Sixteen32_Fill"},
                            {"BM_", "BM_Floor_RasterCopy"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
