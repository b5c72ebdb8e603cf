/*
 * Two marks are painted over a grid here, a dashed selection frame and a red centre line, from
 * state that their setters only store. Cell numbers become raster grid lines through the stored
 * CellLayout, then painter pixels through the axes handed in at each paint, so nothing kept
 * depends on the display scale. The setters request no repaint; the widget that draws the marks
 * has to be updated separately.
 */
#include "widgets/cell_marks.h"

#include "view/device_placement.h"
#include "view/grid_axis.h"

#include <QPainter>
#include <algorithm>

namespace widgets {

namespace {

// The device pixels from the grid line before `first` to the far side of the one after `last`.
std::pair<int, int> spanOf(const view::GridAxis& axis, const grid::CellLayout& layout, int first,
                           int last) {
    // The clamp stops a range that reaches past the raster at its edge, pixels() itself included.
    const int from = axis.start(std::clamp(layout.lineOf(first), 0, axis.pixels()));
    const int to = axis.start(std::clamp(layout.lineOf(last + 1), 0, axis.pixels()));
    return {from, to + axis.lineWidth() - from};
}

} // namespace

void SelectionFrame::setSelection(const std::optional<tools::CellRange>& range,
                                  const grid::CellLayout& layout) {
    range_ = range;
    layout_ = layout;
}

void SelectionFrame::paint(QPainter& painter, const view::GridAxes& axes) const {
    if (!range_ || range_->empty())
        return;
    const auto [left, width] =
        spanOf(axes.across, layout_, range_->column, range_->column + range_->columns - 1);
    const auto [top, height] =
        spanOf(axes.down, layout_, range_->row, range_->row + range_->rows - 1);
    const int line = axes.across.lineWidth();
    // Dashes of four lines' widths, white then black, round the frame.
    const int dash = 4 * line;
    const auto band = [&](int x, int y, int w, int h, bool across) {
        for (int at = 0; at < (across ? w : h); at += dash) {
            const int length = std::min(dash, (across ? w : h) - at);
            const QColor colour = (at / dash) % 2 ? Qt::black : Qt::white;
            if (across)
                painter.fillRect(QRect(x + at, y, length, h), colour);
            else
                painter.fillRect(QRect(x, y + at, w, length), colour);
        }
    };
    band(left, top, width, line, true);
    band(left, top + height - line, width, line, true);
    band(left, top, line, height, false);
    band(left + width - line, top, line, height, false);
}

void MirrorAxis::paint(QPainter& painter, const view::GridAxes& axes) const {
    if (!shown_)
        return;
    const int line = axes.across.lineWidth();
    const auto [top, height] = spanOf(axes.down, layout_, 0, layout_.cells - 1);
    int x = 0;
    if (layout_.cells % 2 == 0) {
        x = axes.across.start(std::min(layout_.lineOf(layout_.cells / 2), axes.across.pixels()));
    } else {
        // Through the middle of the middle column.
        const int middle = layout_.cells / 2;
        const int from = axes.across.start(layout_.lineOf(middle) + 1);
        const int to =
            axes.across.start(std::min(layout_.lineOf(middle + 1), axes.across.pixels()));
        x = (from + to - line) / 2;
    }
    painter.fillRect(QRect(x, top, line, height), QColor(0xFF, 0, 0));
}

} // namespace widgets
