#pragma once

#include <QtGlobal>
#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace widgets {
class TImage;
class TPanel;
class TShape;
class TSpeedButton;
} // namespace widgets

namespace window {

using widgets::TImage;
using widgets::TPanel;
using widgets::TShape;
using widgets::TSpeedButton;

// The main window's components, named as the program knows them, in creation order (see
// createComponents).
struct ZumbelComponents {
    // The editing raster's image and the grid's frame, scroll buttons and overlay.
    TImage* Image1 = nullptr;
    // The palette; Shape1 … Shape16 (see swatch()).
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    TShape* Shape5 = nullptr;
    TShape* Shape6 = nullptr;
    TShape* Shape7 = nullptr;
    TShape* Shape8 = nullptr;
    TShape* Shape9 = nullptr;
    TShape* Shape10 = nullptr;
    TShape* Shape11 = nullptr;
    TShape* Shape12 = nullptr;
    TShape* Shape13 = nullptr;
    TShape* Shape14 = nullptr;
    TShape* Shape15 = nullptr;
    TShape* Shape16 = nullptr;
    // The current-colour swatch.
    TShape* SaLMB = nullptr;
    // The preview column; its colour is the previews' background.
    TPanel* Panel1 = nullptr;
    TImage* ImOvr = nullptr;
    TSpeedButton* BuSave = nullptr;
    TImage* ImPre = nullptr;
    TImage* ImAnd = nullptr;
    TImage* ImIcon = nullptr;
    // The transparent-colour swatch.
    TShape* STransparent = nullptr;
    TSpeedButton* BuOpen = nullptr;
    // Off screen: the loaded icon and the 32 x 32 transfer raster.
    TImage* ImLoad = nullptr;
    TImage* ImTrans = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    // Off screen: the icon's colour image.
    TImage* ImOr = nullptr;
    TSpeedButton* BuUndo = nullptr;
    // Off screen: the undo snapshots (see undoImages()).
    TImage* ImUndo1 = nullptr;
    TImage* ImUndo2 = nullptr;
    TImage* ImUndo3 = nullptr;
    TImage* ImUndo4 = nullptr;
    TImage* ImUndo5 = nullptr;
    TImage* ImUndo6 = nullptr;
    TImage* ImUndo7 = nullptr;
    TImage* ImUndo8 = nullptr;
    TSpeedButton* BuNew = nullptr;
    // The tool column and its indicator of the current tool.
    TPanel* Panel2 = nullptr;
    TImage* ImTool = nullptr;
    TSpeedButton* BuDraw = nullptr;
    TSpeedButton* BuLine = nullptr;
    TSpeedButton* BuRect = nullptr;
    TSpeedButton* BuBox = nullptr;
    TSpeedButton* BuOval = nullptr;
    TSpeedButton* BuOval2 = nullptr;
    TSpeedButton* BuFill = nullptr;
    TImage* ImUndoTo = nullptr;
    QPushButton* ButtonRoRight = nullptr;
    QPushButton* ButtonRoLeft = nullptr;
    QPushButton* ButtonRoUp = nullptr;
    QPushButton* ButtonRoDown = nullptr;
    // The link bar.
    TPanel* Panel3 = nullptr;
    TShape* Shape17 = nullptr;
    TShape* ShPalet = nullptr;

    // The second tool column, right of the first, hidden until first asked for (more_tools.cpp).
    TPanel* Panel4 = nullptr;
    TSpeedButton* BuPick = nullptr;
    TSpeedButton* BuSelect = nullptr;
    TSpeedButton* BuReplace = nullptr;
    TSpeedButton* BuMirror = nullptr;
    TSpeedButton* BuFlipH = nullptr;
    TSpeedButton* BuFlipV = nullptr;
    TSpeedButton* BuRotRight = nullptr;
    TSpeedButton* BuRotLeft = nullptr;
    // Creates the second column on `window`, hidden.
    void createMoreTools(QWidget* window);

    // Creates every component on `window` (layout.cpp), in creation order, which is also the
    // stacking order among siblings.
    void createComponents(QWidget* window);

    // Shape1 … Shape16 by number, 1 to 16.
    TShape* swatch(int index) const;
    // ImUndo1 … ImUndo8.
    std::array<TImage*, 8> undoImages() const;
    // ImLoad, ImTrans, ImOr and the undo images: the rasters that lie beyond the client width.
    std::array<TImage*, 11> offScreenImages() const;
};

} // namespace window
