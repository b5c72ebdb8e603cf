#pragma once

#include "grid/cell_layout.h"
#include "widgets/grid_decoration.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QKeyEvent;
class QPainter;

namespace widgets {
class TImage;
}

namespace accessibility {

// The keyboard's way onto the grid: a cursor on one cell that the arrow keys move, and Space or
// Enter pressing and releasing the left button at the centre of its cell. Every press, move and
// release goes out as the pointer signals of the image the mouse would reach there (the overlay
// while it is shown, else the grid), so the same handlers act as for the mouse.
class CellCursor : public QObject, public widgets::GridDecoration {
    Q_OBJECT
  public:
    // Watches `grid` for keys and focus, and decorates it and the overlay.
    CellCursor(widgets::TImage* grid, widgets::TImage* overlay);

    // The cells the cursor moves over: those of the size the grid shows (the 32 x 32's until
    // told). A new layout keeps the cursor's column and row where they fit and clamps them
    // into the last cell where they do not. A press held is released first, where the cursor
    // stands in the old layout, so no stroke runs across two sizes: call this before the grid
    // shows the new size.
    const grid::CellLayout& cellLayout() const { return layout_; }
    void setCellLayout(const grid::CellLayout& layout);

    int column() const { return column_; }
    int row() const { return row_; }
    // Between the press and the release.
    bool isPressed() const { return !held_.isNull(); }
    // The frame shows while the grid has the keyboard focus.
    bool isShown() const override;

    // Draws the frame, when shown, on a painter in the pixels that `axes` lay the grid out on
    // (the raster's own at 100 %, device pixels otherwise); its rings are as wide as the lines.
    void paint(QPainter& painter, const view::GridAxes& axes) const override;

    // What assistive technology reads for the grid: the cell under the cursor, as it is now.
    void describe();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool keyPressed(const QKeyEvent& key);
    void moveBy(int columns, int rows);
    void press();
    void release();
    // The image the mouse would reach over the grid now.
    widgets::TImage* target() const;
    void refresh();

    widgets::TImage* grid_;
    widgets::TImage* overlay_;
    // The image that took the press keeps the moves and the release, as the mouse's would.
    QPointer<widgets::TImage> held_;
    grid::CellLayout layout_ = grid::kIconLayout;
    int column_ = 0;
    int row_ = 0;
};

// A frame around one cell: white over the grid lines around it, black just inside them, so that
// it shows on any colour. `outer` runs from the cell's own grid lines to the far side of the next
// ones; each ring is `thickness` pixels wide.
void drawCellCursor(QPainter& painter, const QRect& outer, int thickness);

} // namespace accessibility
