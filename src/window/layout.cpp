// The window's 66 components: where each lies, how it looks and what its hint says.
#include "window/layout.h"

#include "desktop/identity.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "widgets/ui_font.h"
#include "window/art.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace window {

namespace {

// How far beyond the client area an off-screen image lies, as it was laid out.
constexpr const char* kBeyondClient = "beyondClient";

using surface::Color;
using Style = TSpeedButton::Style;
using widgets::uiFont;

QImage glyph(const char* name) {
    return artImage(name);
}

// Returns the component with its own type, so the makers below can build, name and store it in one
// expression. The object name is a fixed Latin-1 identifier and stays untranslated; the hint is
// looked up in the "Window" context, the one its QT_TRANSLATE_NOOP marks at the call sites use. A
// new hint needs that mark too, or the translation tools do not collect it.
template <typename T> T* named(T* component, const char* name, const char* hint = nullptr) {
    component->setObjectName(QString::fromLatin1(name));
    // Without a hint the component keeps its empty tool tip.
    if (hint)
        component->setToolTip(QCoreApplication::translate("Window", hint));
    return component;
}

// Swatches are 17 pixels square but are laid 16 apart, so neighbours share a one-pixel black
// border: one at left 200 ends with column 216, where the next begins.
TShape* swatchShape(QWidget* parent, const char* name, int left, int top, Color color) {
    auto* shape = named(new TShape(parent, QRect(left, top, 17, 17)), name);
    shape->setPen(surface::clBlack, 1);
    shape->setBrushColor(color);
    return shape;
}

TImage* image(QWidget* parent, const char* name, const QRect& geometry,
              const char* hint = nullptr) {
    return named(new TImage(parent, geometry), name, hint);
}

// The command buttons share a row and a size, so only `left` places them. They step by 96 (16,
// 112, 208, 304), which leaves 15 pixels between buttons 81 wide.
TSpeedButton* commandButton(QWidget* parent, const char* name, int left, const char* art,
                            const char* caption, const char* hint) {
    return named(new TSpeedButton(parent, QRect(left, 8, 81, 33), Style::Command, glyph(art),
                                  QCoreApplication::translate("Window", caption)),
                 name, hint);
}

// For both tool columns; `top` is relative to the panel. The callers step it by 32 for buttons 33
// high, so neighbours overlap by one pixel row and their edges read as one line.
TSpeedButton* toolButton(QWidget* parent, const char* name, int top, const char* art,
                         const char* hint) {
    return named(new TSpeedButton(parent, QRect(8, top, 33, 33), Style::Tool, glyph(art)), name,
                 hint);
}

// Plain text starts at the left; Centred and Heading are centred across their width, and Heading
// also gets a gray bar behind it.
enum class LabelLook { Plain, Centred, Heading };

QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const char* caption,
              LabelLook look) {
    auto* text = named(new QLabel(QCoreApplication::translate("Window", caption), parent), name);
    text->setGeometry(geometry);
    text->setAlignment(look == LabelLook::Plain ? Qt::AlignLeft | Qt::AlignTop
                                                : Qt::AlignHCenter | Qt::AlignTop);
    // A click on a label stays there; it is no click on the panel beneath.
    text->setAttribute(Qt::WA_NoMousePropagation);
    // The palette colour alone would not show: a child widget paints its Window colour only once
    // autoFillBackground is on. The palette is copied from the label and changed, so its other
    // colours stay as they were.
    if (look == LabelLook::Heading) {
        QPalette p = text->palette();
        p.setColor(QPalette::Window, surface::toQColor(surface::clGray));
        text->setPalette(p);
        text->setAutoFillBackground(true);
    }
    return text;
}

QPushButton* scrollButton(QWidget* parent, const char* name, const QRect& geometry,
                          const char* hint) {
    auto* button = named(new QPushButton(parent), name, hint);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::ClickFocus); // no tab stop
    // A push button inside a QDialog is auto-default unless told otherwise, and Enter could then
    // press it.
    button->setAutoDefault(false);
    return button;
}

// The black set here is a starting colour: Panel1's is replaced by the brush colour when the user
// clicks it or ImPre.
TPanel* panel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* p = named(new TPanel(parent, geometry), name);
    p->setColor(surface::clBlack);
    return p;
}

} // namespace

// In creation order, which is also the stacking order among siblings. The panels and buttons
// come last, so they lie over the graphic components of the same parent.
void ZumbelComponents::createComponents(QWidget* window) {
    using namespace surface;

    // The frame around the grid. It starts 8 pixels, one pen width, left of and above Image1 (72 -
    // 64, 56 - 48); taking 8 off both sides of 273 leaves 257, the size of ImOvr. Move or resize
    // the three together.
    Shape17 = named(new TShape(window, QRect(64, 48, 273, 273)), "Shape17");
    Shape17->setHollow(true);
    Shape17->setPen(clGray, 8);
    // Lies one pixel outside the block of swatches on all sides: they cover 200 to 328 across and
    // 328 to 360 down. It is made before them so that they cover the inner part of its pen.
    ShPalet = named(new TShape(window, QRect(199, 327, 131, 35)), "ShPalet");
    ShPalet->setHollow(true);
    ShPalet->setPen(clWhite, 3);
    Image1 = image(window, "Image1", QRect(72, 56, 256, 256));
    Image1->setScaling(TImage::Scaling::Grid);

    // Addresses of the members, so that the loop below can fill them in. Entry number - 1 belongs
    // to Shape`number` here and in `colors`; reordering one list alone would give swatches the
    // wrong colours.
    const std::array<TShape**, 16> swatches{
        &Shape1, &Shape2,  &Shape3,  &Shape4,  &Shape5,  &Shape6,  &Shape7,  &Shape8,
        &Shape9, &Shape10, &Shape11, &Shape12, &Shape13, &Shape14, &Shape15, &Shape16};
    const std::array<Color, 16> colors{clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                       clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                       clBlue,  clFuchsia, clAqua,   clWhite};
    // The numbers run backwards across the palette: Shape1 (black) has cell (7, 1) and lands at
    // 312, 344, bottom right, while Shape16 (white) has cell (0, 0) and lands at 200, 328, top
    // left.
    for (int number = 1; number <= 16; ++number) {
        const QPoint at = paletteCell(number);
        // Kept in a variable because constData() points into it; the bytes must last until the
        // name has been copied into a QString.
        const QByteArray name = "Shape" + QByteArray::number(number);
        *swatches[number - 1] = swatchShape(window, name.constData(), 200 + 16 * at.x(),
                                            328 + 16 * at.y(), colors[number - 1]);
    }

    SaLMB = named(new TShape(window, QRect(72, 344, 57, 17)), "SaLMB",
                  QT_TRANSLATE_NOOP("Window", "Brush Color, Click a Color to Change"));
    SaLMB->setBrushColor(clBlack);
    SaLMB->setPen(clWhite, 1);
    // Shares Image1's origin and is made after it, so while visible it lies on top and takes the
    // mouse presses. It starts hidden, which leaves the grid to the pen; selectTool shows it for
    // the tools that draw on the overlay.
    ImOvr = image(window, "ImOvr", QRect(72, 56, 257, 257));
    ImOvr->setOverlay(true);
    ImOvr->setScaling(TImage::Scaling::Grid);
    ImOvr->hide();
    BuSave = commandButton(window, "BuSave", 16, "save", QT_TRANSLATE_NOOP("Window", "Save"),
                           QT_TRANSLATE_NOOP("Window", "Save Icon"));
    STransparent = named(new TShape(window, QRect(136, 344, 57, 17)), "STransparent",
                         QT_TRANSLATE_NOOP("Window", "Transparent Color, Click to Change"));
    STransparent->setBrushColor(clWhite);
    STransparent->setPen(clWhite, 1);
    BuOpen = commandButton(window, "BuOpen", 112, "open", QT_TRANSLATE_NOOP("Window", "Open"),
                           QT_TRANSLATE_NOOP("Window", "Open Icon"));
    // From here on, images placed at 441 or beyond lie right of the 403-pixel client area. They
    // serve as working rasters and are not meant to be seen.
    ImLoad = image(window, "ImLoad", QRect(441, 97, 32, 32));
    ImLoad->setStretched(true);
    ImTrans = image(window, "ImTrans", QRect(481, 97, 32, 32));
    ImTrans->setStretched(true);
    Label1 = label(window, "Label1", QRect(72, 328, 54, 13),
                   QT_TRANSLATE_NOOP("Window", "Brush Color"), LabelLook::Plain);
    Label2 = label(window, "Label2", QRect(136, 328, 57, 13),
                   QT_TRANSLATE_NOOP("Window", "Transparent"), LabelLook::Plain);
    ImOr =
        image(window, "ImOr", QRect(441, 153, 32, 32), QT_TRANSLATE_NOOP("Window", "'X-Or' Mask"));
    BuUndo = commandButton(window, "BuUndo", 208, "undo", QT_TRANSLATE_NOOP("Window", "Undo"),
                           QT_TRANSLATE_NOOP("Window", "Undo Last Change"));
    // The first of eight undo slots. BuUndoClick and UpdateUndoTo read ImUndo1 as the newest step.
    ImUndo1 = image(window, "ImUndo1", QRect(441, 216, 32, 33),
                    QT_TRANSLATE_NOOP("Window", "Bitmap Preview"));
    ImUndo2 = image(window, "ImUndo2", QRect(481, 216, 32, 33),
                    QT_TRANSLATE_NOOP("Window", "Bitmap Preview"));
    ImUndo3 = image(window, "ImUndo3", QRect(518, 216, 32, 33),
                    QT_TRANSLATE_NOOP("Window", "Bitmap Preview"));
    ImUndo4 = image(window, "ImUndo4", QRect(561, 216, 32, 33),
                    QT_TRANSLATE_NOOP("Window", "Bitmap Preview"));
    ImUndo5 = image(window, "ImUndo5", QRect(441, 256, 32, 33),
                    QT_TRANSLATE_NOOP("Window", "Bitmap Preview"));
    ImUndo6 = image(window, "ImUndo6", QRect(481, 256, 32, 33),
                    QT_TRANSLATE_NOOP("Window", "Bitmap Preview"));
    ImUndo7 = image(window, "ImUndo7", QRect(521, 256, 32, 33),
                    QT_TRANSLATE_NOOP("Window", "Bitmap Preview"));
    ImUndo8 = image(window, "ImUndo8", QRect(561, 256, 32, 33),
                    QT_TRANSLATE_NOOP("Window", "Bitmap Preview"));
    // Records the distance to the right edge of the original window, for example 441 - 403 = 38
    // for ImLoad and 158 for ImUndo8. This must come after all eleven images are made and before
    // one is moved, since keepOffScreen relies on the stored number.
    for (TImage* image : offScreenImages())
        image->setProperty(kBeyondClient, image->x() - kWindowSize.width());
    BuNew = commandButton(window, "BuNew", 304, "new", QT_TRANSLATE_NOOP("Window", "New"),
                          QT_TRANSLATE_NOOP("Window", "Erase Current Icon"));

    // Children of a panel are placed relative to it: ImTool at (10, 28) appears at (18, 76) in the
    // window.
    Panel2 = panel(window, "Panel2", QRect(8, 48, 49, 313));
    ImTool = image(Panel2, "ImTool", QRect(10, 28, 33, 33),
                   QT_TRANSLATE_NOOP("Window", "Click Tool Button to Change"));
    ImTool->setScaling(TImage::Scaling::Art);
    Label3 = label(Panel2, "Label3", QRect(1, 1, 47, 16), QT_TRANSLATE_NOOP("Window", "Tools"),
                   LabelLook::Heading);
    BuDraw = toolButton(Panel2, "BuDraw", 72, "pen", QT_TRANSLATE_NOOP("Window", "Pixel Pen"));
    BuLine = toolButton(Panel2, "BuLine", 104, "line", QT_TRANSLATE_NOOP("Window", "Line Tool"));
    BuRect =
        toolButton(Panel2, "BuRect", 136, "rect", QT_TRANSLATE_NOOP("Window", "Rectangle Outline"));
    BuBox = toolButton(Panel2, "BuBox", 168, "box", QT_TRANSLATE_NOOP("Window", "Rectangle Solid"));
    BuOval =
        toolButton(Panel2, "BuOval", 200, "oval", QT_TRANSLATE_NOOP("Window", "Ellipse Outline"));
    BuOval2 =
        toolButton(Panel2, "BuOval2", 232, "oval2", QT_TRANSLATE_NOOP("Window", "Ellipse Solid"));
    BuFill = toolButton(Panel2, "BuFill", 264, "fill", QT_TRANSLATE_NOOP("Window", "Flood Fill"));

    Panel1 = panel(window, "Panel1", QRect(344, 48, 49, 313));
    ImPre =
        image(Panel1, "ImPre", QRect(9, 49, 32, 32), QT_TRANSLATE_NOOP("Window", "Bitmap Preview"));
    ImAnd =
        image(Panel1, "ImAnd", QRect(9, 121, 32, 32), QT_TRANSLATE_NOOP("Window", "'And' Mask"));
    ImIcon =
        image(Panel1, "ImIcon", QRect(9, 193, 32, 32), QT_TRANSLATE_NOOP("Window", "Icon Preview"));
    Label4 = label(Panel1, "Label4", QRect(0, 32, 49, 17), QT_TRANSLATE_NOOP("Window", "Bitmap"),
                   LabelLook::Centred);
    Label5 = label(Panel1, "Label5", QRect(0, 104, 49, 17), QT_TRANSLATE_NOOP("Window", "Mask"),
                   LabelLook::Centred);
    Label6 = label(Panel1, "Label6", QRect(0, 176, 49, 17), QT_TRANSLATE_NOOP("Window", "Icon"),
                   LabelLook::Centred);
    Label7 = label(Panel1, "Label7", QRect(0, 248, 49, 17), QT_TRANSLATE_NOOP("Window", "Undo To"),
                   LabelLook::Centred);
    // Made 33 × 33, unlike the other previews in this column. placePreview takes this rectangle as
    // its place, so for an icon of 32 it stays 33 × 33.
    ImUndoTo = image(Panel1, "ImUndoTo", QRect(8, 264, 33, 33),
                     QT_TRANSLATE_NOOP("Window", "Undo Preview"));
    Label8 = label(Panel1, "Label8", QRect(2, 2, 45, 16), QT_TRANSLATE_NOOP("Window", "Preview"),
                   LabelLook::Heading);

    // The four scroll buttons lie over the gray band of Shape17, one on each side of the grid, and
    // so must be made after it.
    ButtonRoRight = scrollButton(window, "ButtonRoRight", QRect(330, 160, 9, 49),
                                 QT_TRANSLATE_NOOP("Window", "Scroll Right"));
    ButtonRoLeft = scrollButton(window, "ButtonRoLeft", QRect(63, 160, 9, 50),
                                QT_TRANSLATE_NOOP("Window", "Scroll Left"));
    ButtonRoUp = scrollButton(window, "ButtonRoUp", QRect(176, 47, 49, 9),
                              QT_TRANSLATE_NOOP("Window", "Scroll Up"));
    ButtonRoDown = scrollButton(window, "ButtonRoDown", QRect(176, 314, 50, 9),
                                QT_TRANSLATE_NOOP("Window", "Scroll Down"));

    // The wide bar at the foot of the window; a click on it opens the link its caption stands for.
    Panel3 = panel(window, "Panel3", QRect(8, 367, 387, 22));
    Panel3->setFont(uiFont(13));
    Panel3->setCaption(desktop::linkCaption());
}

// Builds the second tool column apart from createComponents. Panel4 doubles as the sign that it
// exists: keyboardStops tests the pointer before using the eight buttons.
void ZumbelComponents::createMoreTools(QWidget* window) {
    Panel4 = panel(window, "Panel4", QRect(kMoreToolsLeft, 48, 49, 313));
    // In rows of the first column's buttons, one more above them.
    BuPick =
        toolButton(Panel4, "BuPick", 40, "pick",
                   QT_TRANSLATE_NOOP("Window", "Color Picker (I): Click a Cell to Take Its Color"));
    BuSelect = toolButton(Panel4, "BuSelect", 72, "select",
                          QT_TRANSLATE_NOOP("Window", "Rectangle Selection (M): Drag to Select, "
                                                      "Drag Inside to Move"));
    BuReplace = toolButton(
        Panel4, "BuReplace", 104, "replace",
        QT_TRANSLATE_NOOP("Window",
                          "Replace Color (R): Click a Cell to Recolor Every Cell of Its Color"));
    BuMirror = toolButton(Panel4, "BuMirror", 136, "mirror",
                          QT_TRANSLATE_NOOP("Window", "Mirror Drawing (Shift+M): Every Tool Also "
                                                      "Draws Its Mirror Image About the Red Line"));
    // Mirroring is a mode that stays on beside the chosen tool, so its button holds a pressed
    // state.
    BuMirror->setCheckable(true);
    BuFlipH = toolButton(Panel4, "BuFlipH", 168, "fliph",
                         QT_TRANSLATE_NOOP("Window", "Flip Horizontally (Shift+H)"));
    BuFlipV = toolButton(Panel4, "BuFlipV", 200, "flipv",
                         QT_TRANSLATE_NOOP("Window", "Flip Vertically (Shift+V)"));
    BuRotRight = toolButton(Panel4, "BuRotRight", 232, "rotright",
                            QT_TRANSLATE_NOOP("Window", "Rotate Clockwise (Shift+R)"));
    BuRotLeft = toolButton(Panel4, "BuRotLeft", 264, "rotleft",
                           QT_TRANSLATE_NOOP("Window", "Rotate Counter-Clockwise (Ctrl+Shift+R)"));
    // At left 65 the panel would cover the left edge of the grid's frame, which starts at 64. It
    // stays hidden until the other components have moved right by kMoreToolsShift.
    Panel4->hide();
}

// Counts from 1, like the member names: 1 gives Shape1 and 16 gives Shape16, while 0 or 17 gives
// null. A caller that uses the result unchecked must keep to that range.
TShape* ZumbelComponents::swatch(int index) const {
    const std::array<TShape*, 16> palette{Shape1,  Shape2,  Shape3,  Shape4,  Shape5,  Shape6,
                                          Shape7,  Shape8,  Shape9,  Shape10, Shape11, Shape12,
                                          Shape13, Shape14, Shape15, Shape16};
    return index >= 1 && index <= 16 ? palette[index - 1] : nullptr;
}

// The order is that of the undo steps, newest first; SaveUndo and BuUndoClick hand it on through
// slotsOf.
std::array<TImage*, 8> ZumbelComponents::undoImages() const {
    return {ImUndo1, ImUndo2, ImUndo3, ImUndo4, ImUndo5, ImUndo6, ImUndo7, ImUndo8};
}

// The images createComponents lays beyond the client area. An image added there belongs in this
// list as well, or its distance is not recorded.
std::array<TImage*, 11> ZumbelComponents::offScreenImages() const {
    return {ImLoad,  ImTrans, ImOr,    ImUndo1, ImUndo2, ImUndo3,
            ImUndo4, ImUndo5, ImUndo6, ImUndo7, ImUndo8};
}

// Works from the stored distance, not the current position, so repeated calls do not drift: at a
// client width of 460, ImLoad goes to 460 + 38 = 498 every time. The height is left alone.
void keepOffScreen(TImage& image, int clientWidth) {
    image.move(clientWidth + image.property(kBeyondClient).toInt(), image.y());
}

void placePreview(TImage& preview, int side) {
    // Where createComponents put it, kept on the image the first time it is placed.
    constexpr const char* kPlace = "iconPlace";
    // An unset property reads as an invalid QVariant, which marks the first call. Later calls must
    // not store the geometry again, as it may by then be that of another size.
    if (!preview.property(kPlace).isValid())
        preview.setProperty(kPlace, preview.geometry());
    const QRect place = preview.property(kPlace).toRect();
    QRect rect = place;
    // Larger than the column holds: shown in the 32 × 32's place, every second pixel (at 200 %,
    // each pixel its own), so that the column's captions stay clear.
    const bool halved = side > 48;
    // A 64 × 64 takes the original rectangle, and its raster of 64 is squeezed into it by the
    // stretching set below.
    if (halved) {
        rect = place;
    } else if (side > 32) {
        // Wider than the preview column's inside: over its right edge, from the same top.
        const bool inColumn = preview.parentWidget() != preview.window();
        // In the column, a 48 starts at x = 1 and ends at the right edge of a panel 49 wide (1 +
        // 48). ImOr, whose parent is the window itself, keeps its own left.
        rect = QRect(inColumn ? 1 : place.left(), place.top(), side, side);
    } else if (side != 32) {
        // Half the difference goes on each side: ImPre at (9, 49) with a side of 16 moves by 8 to
        // (17, 57).
        rect = QRect(place.left() + (32 - side) / 2, place.top() + (32 - side) / 2, side, side);
    }
    // Returning here keeps the drawn raster when nothing changes, as when SaveUndo places ImUndoTo
    // again for the same size. Geometry alone is not enough: 32 and 64 share one rectangle and
    // differ in stretching.
    if (rect == preview.geometry() && preview.isStretched() == halved)
        return;
    preview.setGeometry(rect);
    preview.setStretched(halved);
    // The raster has the icon's own side, not the widget's, so a halved preview still holds its
    // full pixels.
    preview.raster() = surface::Raster(side, side);
    preview.update();
}

accessibility::KeyboardStops keyboardStops(const ZumbelComponents& c) {
    accessibility::KeyboardStops stops;
    // Positions matter: the seven tool buttons take 0 to 6 and Image1 takes 7. The second column
    // is inserted at 7 and pushes Image1 to 15, so the palette follows at 8 or at 16. A stop added
    // before the grid shifts all of these numbers.
    stops.chain = {c.BuDraw,        c.BuLine,       c.BuRect, c.BuBox,        c.BuOval,
                   c.BuOval2,       c.BuFill,       c.Image1, c.STransparent, c.BuSave,
                   c.BuOpen,        c.BuUndo,       c.BuNew,  c.ButtonRoUp,   c.ButtonRoLeft,
                   c.ButtonRoRight, c.ButtonRoDown, c.Panel1, c.Panel3};
    // The second column's after the first's, while it is shown (a hidden stop is none).
    if (c.Panel4)
        stops.chain.insert(stops.chain.begin() + 7,
                           {c.BuPick, c.BuSelect, c.BuReplace, c.BuMirror, c.BuFlipH, c.BuFlipV,
                            c.BuRotRight, c.BuRotLeft});
    // Right after the grid.
    stops.paletteAt = c.Panel4 ? 16 : 8;
    // Stored by row, then column, as the swatches lie on screen, so that neighbours in the table
    // are neighbours in the window: Shape16 goes to [0][0] and Shape1 to [1][7].
    for (int number = 1; number <= 16; ++number) {
        const QPoint at = paletteCell(number);
        stops.palette[at.y()][at.x()] = c.swatch(number);
    }
    stops.grid = c.Image1;
    stops.overlay = c.ImOvr;
    return stops;
}

} // namespace window
