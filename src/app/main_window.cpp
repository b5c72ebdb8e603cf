/*
 * Builds the editor window, wires its components to their handlers and brings it to its starting
 * state. The constructor runs createComponents, connectHandlers and FormCreate in that order,
 * because the later steps use component pointers that the first one fills in. The signals
 * connected here reach their handlers through dispatch, which turns exceptions into an error
 * report, lets the keyboard helper refresh and repaints the window. Components are created with
 * the window or one of its panels as parent.
 */
#include "app/main_window.h"

#include "app/art.h"
#include "app/component_access.h"
#include "app/error_report.h"
#include "app/exact_pointer.h"
#include "app/image_view.h"
#include "app/keyboard_access.h"
#include "app/maker_link.h"
#include "app/panel.h"
#include "app/shape.h"
#include "app/shell_registration.h"
#include "app/speed_button.h"
#include "app/ui_font.h"
#include "app/window_position.h"
#include "grid/geometry.h"
#include "surface/editor_error.h"
#include "view/crisp_icon_engine.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <exception>

namespace app {

namespace {

using surface::Color;
using Style = TSpeedButton::Style;

QImage glyph(const char* name) {
    return artImage(name);
}

// Returns the component with its own type, so a creation can be wrapped in the call.
template <typename T> T* named(T* component, const char* name, const char* hint = nullptr) {
    component->setObjectName(QString::fromLatin1(name));
    if (hint)
        component->setToolTip(QString::fromLatin1(hint));
    return component;
}

// A swatch is 17 pixels wide and high, but the palette places them 16 apart, so neighbours share
// one line of pixels: the swatch at left 296 covers columns 296 to 312, and the next starts at
// 312.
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

TSpeedButton* commandButton(QWidget* parent, const char* name, int left, const char* art,
                            const char* caption, const char* hint) {
    return named(new TSpeedButton(parent, QRect(left, 8, 81, 33), Style::Command, glyph(art),
                                  QString::fromLatin1(caption)),
                 name, hint);
}

// Tops are relative to the tool panel. The buttons are 33 pixels high but 32 apart, so neighbours
// overlap by one row: 72 + 33 = 105, while the next top is 104.
TSpeedButton* toolButton(QWidget* parent, const char* name, int top, const char* art,
                         const char* hint) {
    return named(new TSpeedButton(parent, QRect(8, top, 33, 33), Style::Tool, glyph(art)), name,
                 hint);
}

enum class LabelLook { Plain, Centred, Heading };

QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const char* caption,
              LabelLook look) {
    auto* text = named(new QLabel(QString::fromLatin1(caption), parent), name);
    text->setGeometry(geometry);
    text->setAlignment(look == LabelLook::Plain ? Qt::AlignLeft | Qt::AlignTop
                                                : Qt::AlignHCenter | Qt::AlignTop);
    // A click on a label stays there; it is no click on the panel beneath.
    text->setAttribute(Qt::WA_NoMousePropagation);
    // A child label normally lets its parent's background show through, so the gray needs
    // autoFillBackground as well as the palette entry. Starting from the label's own palette
    // leaves its text colour alone.
    if (look == LabelLook::Heading) {
        QPalette p = text->palette();
        p.setColor(QPalette::Window, QColor::fromRgb(surface::toQRgb(surface::clGray)));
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
    button->setAutoDefault(false);
    return button;
}

TPanel* panel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* p = named(new TPanel(parent, geometry), name);
    p->setColor(surface::clBlack);
    return p;
}

} // namespace

// CustomizeWindowHint drops the default title bar controls, so just the listed ones are asked for;
// there is no maximize button, in keeping with the fixed size below. QtFileDialogs is created when
// no dialogs are given.
TZumbel::TZumbel(std::unique_ptr<FileDialogs> dialogs, QWidget* parent, QStringList arguments)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      sleep([](int ms) { QThread::msleep(ms); }), arguments_(std::move(arguments)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtFileDialogs>(this)) {
    installComponentAccessibility();
    setWindowTitle(QStringLiteral("Veldo's Icon Editor 1.5"));
    setWindowIcon(view::crispIcon(artImage("window_icon")));
    setFixedSize(403, 394);
    // Child widgets inherit the palette and font unless they set their own, which is how the
    // labels placed directly on the window get white text.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(surface::toQRgb(surface::clNavy)));
    p.setColor(QPalette::WindowText, QColor::fromRgb(surface::toQRgb(surface::clWhite)));
    setPalette(p);
    setFont(uiFont(11));

    windowPositionKnown = windowSystemKnowsPositions(QGuiApplication::platformName());
    createComponents();
    new ExactPointer(this);
    connectHandlers();
    // Comes after createComponents, since it works on the finished components, and before
    // FormCreate, so the first dispatch can already call pictureChanged on it.
    keyboard_ = new KeyboardAccess(*this);
    describeComponents(*this);
    // Start-up goes through dispatch, so a start-up file that cannot be opened produces an error
    // report and the window still comes up.
    dispatch([this] { FormCreate(); });
    // Taken after FormCreate, so the picture present at the start, blank or from a start-up file,
    // is the one later changes are measured against.
    savedIcon_ = cellsIconBytes();
}

TZumbel::~TZumbel() = default;

// In creation order, which is also the stacking order among siblings. The panels and buttons
// come last, so they lie over the graphic components of the same parent.
void TZumbel::createComponents() {
    using namespace surface;

    // The frame leaves 8 pixels around the overlay: it runs from 64 to 337, and ImOvr from 72 to
    // 329. ImOvr is one pixel wider and higher than Image1, which ends at 328.
    Shape17 = named(new TShape(this, QRect(64, 48, 273, 273)), "Shape17");
    Shape17->setHollow(true);
    Shape17->setPen(clGray, 8);
    ShPalet = named(new TShape(this, QRect(199, 327, 131, 35)), "ShPalet");
    ShPalet->setHollow(true);
    ShPalet->setPen(clWhite, 3);
    Image1 = image(this, "Image1", QRect(72, 56, 256, 256));
    Image1->setScaling(TImage::Scaling::Grid);

    // Numbers run from right to left, bottom row first: Shape1 is at the lower right, Shape8 at
    // the lower left and Shape9 above Shape1. ShapeMouseDown receives this number, not a position.
    Shape1 = swatchShape(this, "Shape1", 312, 344, clBlack);
    Shape2 = swatchShape(this, "Shape2", 296, 344, clMaroon);
    Shape3 = swatchShape(this, "Shape3", 280, 344, clGreen);
    Shape4 = swatchShape(this, "Shape4", 264, 344, clOlive);
    Shape5 = swatchShape(this, "Shape5", 248, 344, clNavy);
    Shape6 = swatchShape(this, "Shape6", 232, 344, clPurple);
    Shape7 = swatchShape(this, "Shape7", 216, 344, clTeal);
    Shape8 = swatchShape(this, "Shape8", 200, 344, clGray);
    Shape9 = swatchShape(this, "Shape9", 312, 328, clSilver);
    Shape10 = swatchShape(this, "Shape10", 296, 328, clRed);
    Shape11 = swatchShape(this, "Shape11", 280, 328, clLime);
    Shape12 = swatchShape(this, "Shape12", 264, 328, clYellow);
    Shape13 = swatchShape(this, "Shape13", 248, 328, clBlue);
    Shape14 = swatchShape(this, "Shape14", 232, 328, clFuchsia);
    Shape15 = swatchShape(this, "Shape15", 216, 328, clAqua);
    Shape16 = swatchShape(this, "Shape16", 200, 328, clWhite);

    SaLMB = named(new TShape(this, QRect(72, 344, 57, 17)), "SaLMB",
                  "Brush Color, Click a Color to Change");
    // Black matches the brush that the first grid drawing leaves current in FormCreate; the two
    // must start alike.
    SaLMB->setBrushColor(clBlack);
    SaLMB->setPen(clWhite, 1);
    // Created after Image1 so that it lies above it when shown. While it is hidden it receives no
    // mouse events, and presses on the grid go to Image1.
    ImOvr = image(this, "ImOvr", QRect(72, 56, 257, 257));
    ImOvr->setOverlay(true);
    ImOvr->setScaling(TImage::Scaling::Grid);
    ImOvr->hide();
    BuSave = commandButton(this, "BuSave", 16, "save", "Save", "Save Icon");
    STransparent = named(new TShape(this, QRect(136, 344, 57, 17)), "STransparent",
                         "Transparent Color, Click to Change");
    // Must agree with the TransColor that FormCreate sets.
    STransparent->setBrushColor(clWhite);
    STransparent->setPen(clWhite, 1);
    BuOpen = commandButton(this, "BuOpen", 112, "open", "Open", "Open Icon");
    // The window is 403 pixels wide, so images placed from 441 onwards lie outside it and stay out
    // of sight.
    ImLoad = image(this, "ImLoad", QRect(441, 97, 32, 32));
    ImLoad->setStretched(true);
    ImTrans = image(this, "ImTrans", QRect(481, 97, 32, 32));
    ImTrans->setStretched(true);
    Label1 = label(this, "Label1", QRect(72, 328, 54, 13), "Brush Color", LabelLook::Plain);
    Label2 = label(this, "Label2", QRect(136, 328, 57, 13), "Transparent", LabelLook::Plain);
    ImOr = image(this, "ImOr", QRect(441, 153, 32, 32), "'X-Or' Mask");
    BuUndo = commandButton(this, "BuUndo", 208, "undo", "Undo", "Undo Last Change");
    ImUndo1 = image(this, "ImUndo1", QRect(441, 216, 32, 33), "Bitmap Preview");
    ImUndo2 = image(this, "ImUndo2", QRect(481, 216, 32, 33), "Bitmap Preview");
    ImUndo3 = image(this, "ImUndo3", QRect(518, 216, 32, 33), "Bitmap Preview");
    ImUndo4 = image(this, "ImUndo4", QRect(561, 216, 32, 33), "Bitmap Preview");
    ImUndo5 = image(this, "ImUndo5", QRect(441, 256, 32, 33), "Bitmap Preview");
    ImUndo6 = image(this, "ImUndo6", QRect(481, 256, 32, 33), "Bitmap Preview");
    ImUndo7 = image(this, "ImUndo7", QRect(521, 256, 32, 33), "Bitmap Preview");
    ImUndo8 = image(this, "ImUndo8", QRect(561, 256, 32, 33), "Bitmap Preview");
    BuNew = commandButton(this, "BuNew", 304, "new", "New", "Erase Current Icon");

    // Children of a panel are placed relative to it: ImTool at 10, 28 appears at 18, 76 in the
    // window.
    Panel2 = panel(this, "Panel2", QRect(8, 48, 49, 313));
    ImTool = image(Panel2, "ImTool", QRect(10, 28, 33, 33), "Click Tool Button to Change");
    ImTool->setScaling(TImage::Scaling::Art);
    Label3 = label(Panel2, "Label3", QRect(1, 1, 47, 16), "Tools", LabelLook::Heading);
    BuDraw = toolButton(Panel2, "BuDraw", 72, "pen", "Pixel Pen");
    BuLine = toolButton(Panel2, "BuLine", 104, "line", "Line Tool");
    BuRect = toolButton(Panel2, "BuRect", 136, "rect", "Rectangle Outline");
    BuBox = toolButton(Panel2, "BuBox", 168, "box", "Rectangle Solid");
    BuOval = toolButton(Panel2, "BuOval", 200, "oval", "Ellipse Outline");
    BuOval2 = toolButton(Panel2, "BuOval2", 232, "oval2", "Ellipse Solid");
    BuFill = toolButton(Panel2, "BuFill", 264, "fill", "Flood Fill");

    Panel1 = panel(this, "Panel1", QRect(344, 48, 49, 313));
    ImPre = image(Panel1, "ImPre", QRect(9, 49, 32, 32), "Bitmap Preview");
    ImAnd = image(Panel1, "ImAnd", QRect(9, 121, 32, 32), "'And' Mask");
    ImIcon = image(Panel1, "ImIcon", QRect(9, 193, 32, 32), "Icon Preview");
    Label4 = label(Panel1, "Label4", QRect(0, 32, 49, 17), "Bitmap", LabelLook::Centred);
    Label5 = label(Panel1, "Label5", QRect(0, 104, 49, 17), "Mask", LabelLook::Centred);
    Label6 = label(Panel1, "Label6", QRect(0, 176, 49, 17), "Icon", LabelLook::Centred);
    Label7 = label(Panel1, "Label7", QRect(0, 248, 49, 17), "Undo To", LabelLook::Centred);
    ImUndoTo = image(Panel1, "ImUndoTo", QRect(8, 264, 33, 33), "Undo Preview");
    Label8 = label(Panel1, "Label8", QRect(2, 2, 45, 16), "Preview", LabelLook::Heading);

    // Created after the frame and the grid images, so they lie on top of the frame, one on each
    // side.
    ButtonRoRight = scrollButton(this, "ButtonRoRight", QRect(330, 160, 9, 49), "Scroll Right");
    ButtonRoLeft = scrollButton(this, "ButtonRoLeft", QRect(63, 160, 9, 50), "Scroll Left");
    ButtonRoUp = scrollButton(this, "ButtonRoUp", QRect(176, 47, 49, 9), "Scroll Up");
    ButtonRoDown = scrollButton(this, "ButtonRoDown", QRect(176, 314, 50, 9), "Scroll Down");

    Panel3 = panel(this, "Panel3", QRect(8, 367, 387, 22));
    Panel3->setFont(uiFont(13));
    Panel3->setCaption(linkCaption());
}

void TZumbel::connectHandlers() {
    // Copies the member pointers into the connected lambdas, which outlive this call. The inner
    // lambdas may capture by reference because dispatch runs them before it returns. With the
    // window as context, the connections end when it is destroyed.
    const auto mouse = [this](TImage* source, auto down, auto move, auto up) {
        connect(source, &TImage::mouseDown, this,
                [this, down](tools::MouseButton b, int shift, int x, int y) {
                    dispatch([&] { (this->*down)(b, shift, x, y); });
                });
        connect(source, &TImage::mouseMove, this, [this, move](int shift, int x, int y) {
            dispatch([&] { (this->*move)(shift, x, y); });
        });
        connect(source, &TImage::mouseUp, this,
                [this, up](tools::MouseButton b, int shift, int x, int y) {
                    dispatch([&] { (this->*up)(b, shift, x, y); });
                });
    };
    mouse(Image1, &TZumbel::Image1MouseDown, &TZumbel::Image1MouseMove, &TZumbel::Image1MouseUp);
    mouse(ImOvr, &TZumbel::ImOvrMouseDown, &TZumbel::ImOvrMouseMove, &TZumbel::ImOvrMouseUp);

    // The index is captured by value, since the loop variable is gone by the time a swatch is
    // pressed. Swatches act on the press, not on a completed click.
    for (int index = 1; index <= 16; ++index)
        connect(swatch(index), &TShape::mouseDown, this,
                [this, index] { dispatch([&] { ShapeMouseDown(index); }); });
    connect(STransparent, &TShape::mouseDown, this,
            [this] { dispatch([this] { STransparentMouseDown(); }); });

    // Source is deduced from the pointer, so one helper serves panels, images, speed buttons and
    // QPushButton. The lambda takes no arguments, so the checked flag of QPushButton::clicked is
    // dropped.
    const auto click = [this](auto* source, void (TZumbel::*handler)()) {
        using Source = std::remove_pointer_t<decltype(source)>;
        connect(source, &Source::clicked, this,
                [this, handler] { dispatch([&] { (this->*handler)(); }); });
    };
    click(Panel1, &TZumbel::Panel1Click);
    for (TImage* preview : {ImPre, ImAnd, ImIcon, ImLoad, ImTrans, ImOr})
        click(preview, &TZumbel::ImPreClick);
    for (TImage* snapshot : undoImages())
        click(snapshot, &TZumbel::ImPreClick);
    click(BuSave, &TZumbel::BuSaveClick);
    click(BuOpen, &TZumbel::BuOpenClick);
    click(BuUndo, &TZumbel::BuUndoClick);
    click(BuNew, &TZumbel::BuNewClick);
    click(BuDraw, &TZumbel::BuDrawClick);
    click(BuLine, &TZumbel::BuLineClick);
    click(BuRect, &TZumbel::BuRectClick);
    click(BuBox, &TZumbel::BuBoxClick);
    click(BuOval, &TZumbel::BuOvalClick);
    click(BuOval2, &TZumbel::BuOval2Click);
    click(BuFill, &TZumbel::BuFillClick);
    click(ButtonRoRight, &TZumbel::ButtonRoRightClick);
    click(ButtonRoLeft, &TZumbel::ButtonRoLeftClick);
    click(ButtonRoUp, &TZumbel::ButtonRoUpClick);
    click(ButtonRoDown, &TZumbel::ButtonRoDownClick);
    click(Panel3, &TZumbel::Panel3Click);

    connectEditingCommands();
}

// Useful only once createComponents has run; before that the fields are null. Number 9 gives
// palette[8], which is Shape9; 0 or 17 gives null.
TShape* TZumbel::swatch(int index) const {
    const std::array<TShape*, 16> palette{Shape1,  Shape2,  Shape3,  Shape4,  Shape5,  Shape6,
                                          Shape7,  Shape8,  Shape9,  Shape10, Shape11, Shape12,
                                          Shape13, Shape14, Shape15, Shape16};
    return index >= 1 && index <= 16 ? palette[index - 1] : nullptr;
}

std::array<TImage*, 8> TZumbel::undoImages() const {
    return {ImUndo1, ImUndo2, ImUndo3, ImUndo4, ImUndo5, ImUndo6, ImUndo7, ImUndo8};
}

// An EditorError is reported with its own message(), another std::exception with what() read as
// UTF-8. Something thrown that is neither passes through to the caller.
bool TZumbel::dispatch(const std::function<void()>& handler) {
    bool ok = true;
    try {
        handler();
    } catch (const surface::EditorError& error) {
        ok = false;
        showErrorReport(error.message());
    } catch (const std::exception& error) {
        ok = false;
        showErrorReport(QString::fromUtf8(error.what()));
    }
    // Runs after a failure too, because a handler may have changed part of the picture before it
    // threw. The pointer is null until the constructor has created the keyboard helper.
    if (keyboard_)
        keyboard_->pictureChanged();
    update();
    return ok;
}

// Qt passes Tab from a child widget up to its window, so this also decides for the tool buttons
// inside Panel2. Until the keyboard helper exists, Qt's own order applies.
bool TZumbel::focusNextPrevChild(bool next) {
    return keyboard_ ? keyboard_->focusNext(next) : QWidget::focusNextPrevChild(next);
}

void TZumbel::FormCreate() {
    Tool = 1;
    // The first drawing makes Image1's raster, white; the grid leaves the brush black, which is
    // the current colour the program starts with.
    grid::DrawGrid(Image1->raster());
    grid::CellRect();
    grid::OvrRect();
    TransColor = surface::clWhite;
    ImTool->setPicture(BuDraw->glyph());
    // Qt paints every widget through an off-screen buffer already.

    // A start-up file that fails to open is reported, but the registration and the settings
    // still follow: without them the next close would overwrite the stored position and file.
    std::optional<surface::EditorError> startupError;
    try {
        openStartupFile();
    } catch (const surface::EditorError& error) {
        startupError = error;
    }
    if (auto classes = openClassesRoot())
        registerThumbnailExtractor(*classes);
    readSettings();
    // Rethrown last, so that the constructor's dispatch reports it once the remaining steps are
    // done.
    if (startupError)
        throw *startupError;
}

} // namespace app
