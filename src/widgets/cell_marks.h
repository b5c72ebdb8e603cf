#pragma once

#include "grid/cell_layout.h"
#include "tools/cell_range.h"
#include "widgets/grid_decoration.h"

#include <optional>

namespace widgets {

// The frame around a selection of cells: from the grid line left of and above its first cell to
// the far side of the grid line after its last one, in dashes of white and black so that it shows
// on any colour. Shown while there is a selection.
class SelectionFrame : public GridDecoration {
  public:
    void setSelection(const std::optional<tools::CellRange>& range, const grid::CellLayout& layout);
    bool isShown() const override { return range_.has_value(); }
    void paint(QPainter& painter, const view::GridAxes& axes) const override;

  private:
    std::optional<tools::CellRange> range_;
    grid::CellLayout layout_;
};

// The centre line mirror drawing mirrors about: on the grid line between the two middle columns
// (through the middle of the middle column of an odd size), over the cells' whole height, in red.
// Shown while mirror drawing is on.
class MirrorAxis : public GridDecoration {
  public:
    void setShown(bool shown, const grid::CellLayout& layout) {
        shown_ = shown;
        layout_ = layout;
    }
    bool isShown() const override { return shown_; }
    void paint(QPainter& painter, const view::GridAxes& axes) const override;

  private:
    bool shown_ = false;
    grid::CellLayout layout_;
};

} // namespace widgets
