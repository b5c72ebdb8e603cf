/*
 * Turns a cell layout into pixel rectangles on the editing raster, paints grid lines and cells
 * through them, and reads cell colours back from cell centres. The 32 x 32 layout goes to the
 * existing CellRect, OvrRect and DrawGrid, while the other sizes share tables built once and
 * looked up by comparing layouts. The filling functions take their rectangles from cellRects, so a
 * layout without a table paints no cells. Reading needs no table: it works from the layout's
 * arithmetic alone. Rectangles and colour lists all run row by row, so one cell index serves for
 * both.
 */
#include "grid/cell_layout.h"

#include "surface/pixel_loops.h"

#include <array>
#include <atomic>

namespace grid {

namespace {

template <typename MakeRect> std::vector<Rect> buildRects(const CellLayout& layout, MakeRect make) {
    std::vector<Rect> rects;
    rects.reserve(static_cast<std::size_t>(layout.cellCount()));
    // Rows are the outer loop so that a rectangle's position in the vector equals
    // cellIndexOf(column, row); callers index the table with cell indices directly.
    for (int row = 0; row < layout.cells; ++row)
        for (int column = 0; column < layout.cells; ++column)
            rects.push_back(make(layout.lineOf(column), layout.lineOf(row), layout.pitch));
    return rects;
}

// The tables of every drawable side, built on first use.
struct Tables {
    std::vector<Rect> cells, blocks;
};

// Finds the tables by comparing whole layouts, not just the cell count. The returned reference is
// to static storage, so spans made from it stay valid after the call.
const Tables& tablesOf(const CellLayout& layout) {
    static const std::array<Tables, std::size(kFullColourSides)> all = [] {
        std::array<Tables, std::size(kFullColourSides)> made;
        for (std::size_t k = 0; k < made.size(); ++k) {
            // The optional is dereferenced unchecked, so every side in kFullColourSides must have
            // a layout in fullColourLayoutOfSide.
            const CellLayout l = *fullColourLayoutOfSide(kFullColourSides[k]);
            // Right and bottom are exclusive. The first cell of the 24 layout (pitch 10, origin 8)
            // becomes 9, 9, 18, 18: nine pixels a side, leaving the grid line at 8 untouched.
            made[k].cells = buildRects(l, [](int x, int y, int p) {
                return Rect{x + 1, y + 1, x + p, y + p};
            });
            made[k].blocks = buildRects(l, [](int x, int y, int p) {
                return Rect{x, y + 1, x + p, y + p + 1};
            });
        }
        return made;
    }();
    for (std::size_t k = 0; k < all.size(); ++k)
        if (*fullColourLayoutOfSide(kFullColourSides[k]) == layout)
            return all[k];
    // An unknown layout gets empty tables, which callers see as an empty span.
    static const Tables none;
    return none;
}

} // namespace

std::span<const Rect> cellRects(const CellLayout& layout) {
    if (layout == kIconLayout)
        return CellRect();
    return tablesOf(layout).cells;
}

std::span<const Rect> ovrRects(const CellLayout& layout) {
    if (layout == kIconLayout)
        return OvrRect();
    return tablesOf(layout).blocks;
}

void drawGridOf(surface::Raster& image1, const CellLayout& layout) {
    if (layout == kIconLayout) {
        DrawGrid(image1);
        return;
    }
    const int first = layout.origin;
    const int last = layout.origin + layout.span(); // the closing line, where there is one
    // The grey goes over the whole raster first and the white over the cell area after it, so only
    // the frame stays grey.
    if (layout.framed()) {
        image1.setBrushColor(surface::clGray);
        image1.fillRect(0, 0, image1.width(), image1.height());
        image1.setBrushColor(surface::clWhite);
        image1.fillRect(first, first, last, last);
    } else {
        image1.setBrushColor(surface::clWhite);
        image1.fillRect(0, 0, image1.width(), image1.height());
    }
    image1.setBrushColor(surface::clBlack);
    const int end = layout.closed() ? last + 1 : last;
    for (int k = 0; k <= layout.cells; ++k) {
        const int at = layout.lineOf(k);
        if (at >= end || at >= image1.width())
            break;
        image1.fillRect(at, first, at + 1, end);
        image1.fillRect(first, at, end, at + 1);
    }
}

void fillCellsOf(surface::Raster& image1, const CellLayout& layout, std::span<const int> indices) {
    const std::span<const Rect> table = cellRects(layout);
    std::vector<Rect> rects;
    rects.reserve(indices.size());
    for (int index : indices)
        if (index >= 0 && static_cast<std::size_t>(index) < table.size())
            rects.push_back(table[static_cast<std::size_t>(index)]);
    image1.fillRects(rects);
}

void fillCellOf(surface::Raster& image1, const CellLayout& layout, int index) {
    const std::span<const Rect> table = cellRects(layout);
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return;
    const Rect& r = table[static_cast<std::size_t>(index)];
    image1.fillRect(r.left, r.top, r.right, r.bottom);
}

void fillEveryCell(surface::Raster& image1, const CellLayout& layout,
                   std::span<const surface::Color> colours) {
    const std::span<const Rect> table = cellRects(layout);
    // Too few colours paint nothing at all, not a partial grid; surplus colours are ignored.
    if (colours.size() < table.size() || table.empty())
        return;
    // Row by row where the insides are equal tiles a pitch apart, as the drawn sizes' are.
    const Rect& first = table.front();
    const auto isTiled = [&] {
        // Compares each rectangle with the first one moved by whole pitches. In the 24 layout,
        // cell 25 is column 1, row 1, so it must lie 10 pixels right and 10 down.
        for (std::size_t n = 0; n < table.size(); ++n) {
            const int dx = int(n % std::size_t(layout.cells)) * layout.pitch;
            const int dy = int(n / std::size_t(layout.cells)) * layout.pitch;
            const Rect& r = table[n];
            if (r.left != first.left + dx || r.top != first.top + dy ||
                r.right != first.right + dx || r.bottom != first.bottom + dy)
                return false;
        }
        return true;
    };
    // The tables never change: each layout is looked at once (0 not yet, 1 not tiled, 2 tiled),
    // whichever thread draws it first.
    static std::array<std::atomic<int>, std::size(kDrawnSides)> known{};
    // Stays null for a layout outside kDrawnSides, such as the 64; its table is then measured on
    // each call.
    std::atomic<int>* memo = nullptr;
    for (std::size_t k = 0; k < known.size(); ++k)
        if (*layoutOfSide(kDrawnSides[k]) == layout)
            memo = &known[k];
    bool tiled = false;
    // Relaxed order is enough because the number guards no other data: threads that meet here at
    // once work out the same answer from the same constant table.
    if (const int seen = memo ? memo->load(std::memory_order_relaxed) : 0; seen != 0) {
        tiled = seen == 2;
    } else {
        tiled = isTiled();
        if (memo)
            memo->store(tiled ? 2 : 1, std::memory_order_relaxed);
    }
    if (tiled)
        image1.fillTiles(first.left, first.top, first.right - first.left, first.bottom - first.top,
                         layout.pitch, layout.cells, layout.cells, colours);
    else
        image1.fillRectsWith(table, colours.first(table.size()));
}

std::vector<surface::Color> cellColoursOf(const surface::Raster& picture,
                                          const CellLayout& layout) {
    std::vector<surface::Color> colours(static_cast<std::size_t>(layout.cellCount()));
    const QImage& image = picture.image();
    // Read a row at a time where every centre lies on the picture; pixel by pixel otherwise.
    const int last = layout.centreOf(layout.cells - 1);
    const bool full = picture.isFullColour();
    const bool whole = !picture.isEmpty() && (image.format() == QImage::Format_RGB32 || full) &&
                       image.width() > last && image.height() > last;
    for (int r = 0; r < layout.cells; ++r) {
        const auto* line =
            whole ? reinterpret_cast<const QRgb*>(image.constScanLine(layout.centreOf(r)))
                  : nullptr;
        for (int c = 0; c < layout.cells; ++c)
            colours[static_cast<std::size_t>(layout.cellIndexOf(c, r))] =
                !line  ? picture.pixel(layout.centreOf(c), layout.centreOf(r))
                : full ? surface::fromArgb(line[layout.centreOf(c)])
                       : surface::fromQRgb(line[layout.centreOf(c)]);
    }
    return colours;
}

namespace {

// A cell row's centres, `pitch` pixels apart on a line.
ICONEDIT_PIXEL_LOOP void readCentresOfRow(const QRgb* from, int pitch, QRgb* to, int cells) {
    if (pitch == 4) { // the 64 × 64: a stride the compiler knows
        for (int c = 0; c < cells; ++c)
            to[c] = from[c * 4];
    } else {
        for (int c = 0; c < cells; ++c)
            to[c] = from[c * pitch];
    }
}

} // namespace

// `outStride` counts pixels, not bytes, and `out` needs room for `cells` pixels in each row. All
// checks come before the first write, so a false result leaves `out` unchanged.
bool readCellCentres(const QImage& picture, const CellLayout& layout, QRgb* out,
                     qsizetype outStride) {
    const int last = layout.centreOf(layout.cells - 1);
    if (picture.isNull() || picture.depth() != 32 || picture.width() <= last ||
        picture.height() <= last || layout.cells <= 0 || layout.centreOf(0) < 0)
        return false;
    const int cells = layout.cells, pitch = layout.pitch, first = layout.centreOf(0);
    const uchar* bits = picture.constBits();
    const qsizetype stride = picture.bytesPerLine();
    for (int r = 0; r < cells; ++r)
        readCentresOfRow(reinterpret_cast<const QRgb*>(bits + (first + r * pitch) * stride) + first,
                         pitch, out + r * outStride, cells);
    return true;
}

QImage cellsPicture(const surface::Raster& picture, const CellLayout& layout) {
    // RGB32 carries no alpha, so the result is opaque even for a full-colour raster.
    QImage out(layout.cells, layout.cells, QImage::Format_RGB32);
    const std::vector<surface::Color> colours = cellColoursOf(picture, layout);
    for (int r = 0; r < layout.cells; ++r)
        for (int c = 0; c < layout.cells; ++c)
            out.setPixel(
                c, r, surface::toQRgb(colours[static_cast<std::size_t>(layout.cellIndexOf(c, r))]));
    return out;
}

} // namespace grid
