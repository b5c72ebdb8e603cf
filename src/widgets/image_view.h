#pragma once

#include "grid/cell_layout.h"
#include "surface/icon_image.h"
#include "surface/raster.h"
#include "tools/shift_state.h"
#include "view/grid_picture.h"

#include <QWidget>
#include <vector>

namespace widgets {

class GridDecoration;

// An image of the main window: shows its raster 1:1 at its top left corner, or an icon, and
// reports the pointer. The raster has the component's size and stays empty, showing nothing,
// until it is first drawn on.
class TImage : public QWidget {
    Q_OBJECT
  public:
    TImage(QWidget* parent, const QRect& geometry);

    surface::Raster& raster() { return raster_; }
    const surface::Raster& raster() const { return raster_; }

    // The overlay shows only the non-white pixels of its raster: white is its empty colour, so
    // whatever lies beneath shows through, even where a shape covers the bottom left corner.
    bool isOverlay() const { return overlay_; }
    void setOverlay(bool overlay);

    // Shows the icon through its mask over the parent's colour; the raster is let go. A null
    // icon shows nothing.
    const surface::IconImage& icon() const { return icon_; }
    void setIcon(const surface::IconImage& icon);

    // Shows a copy of the picture unscaled at the top left, as the raster; the icon is let go.
    void setPicture(const QImage& picture);
    // Shows a picture with alpha, blended over the parent's colour; the icon is let go.
    void showWithAlpha(const QImage& picture);

    // A stretched image fills its bounds with its raster, whatever the raster's size.
    bool isStretched() const { return stretched_; }
    void setStretched(bool stretched);

    // How the raster reaches the screen when the display scale is not 100 %.
    enum class Scaling {
        // Pixel for pixel, stretched by the painter: the 32 x 32 previews.
        Pixels,
        // The grid raster laid out on device pixels (view::GridAxis): equally wide lines, whole
        // cells, and presses mapped back through the same layout.
        Grid,
        // A glyph, scaled crisply (view::crispScaled).
        Art,
    };
    Scaling scaling() const { return scaling_; }
    void setScaling(Scaling scaling);

    // Where the cells of the size shown lie on a grid raster (the 32 x 32's by default): the
    // grid is laid out on device pixels cell by cell, and presses mapped back, by this layout.
    const grid::CellLayout& cellLayout() const { return cellLayout_; }
    void setCellLayout(const grid::CellLayout& layout);

    // The raster pixel a pointer event lies in: the one drawn under the pointer.
    QPoint pixelAt(const QMouseEvent& event) const;
    // Drawn over what a grid image shows, never into its raster; none by default. setDecoration
    // makes it the only one; addDecoration puts one more over those it has, drawn in that order.
    void setDecoration(const GridDecoration* decoration) { decorations_ = {decoration}; }
    void addDecoration(const GridDecoration* decoration) { decorations_.push_back(decoration); }

  signals:
    void mouseDown(tools::MouseButton button, int shift, int x, int y);
    void mouseMove(int shift, int x, int y);
    void mouseUp(tools::MouseButton button, int shift, int x, int y);
    // A left press and release over this image.
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void press(QMouseEvent* event, bool doubleClick);
    // Only a left press holds the mouse; without it, what happens outside belongs elsewhere.
    bool reaches(const QPoint& pixel) const;

    surface::Raster raster_;
    surface::IconImage icon_;
    bool overlay_ = false;
    bool stretched_ = false;
    Scaling scaling_ = Scaling::Pixels;
    grid::CellLayout cellLayout_ = grid::kIconLayout;
    bool leftHeld_ = false;
    bool clickPending_ = false;
    std::vector<const GridDecoration*> decorations_;
    // The grid laid out on device pixels, kept between paints.
    view::GridPicture gridPicture_;
};

} // namespace widgets
