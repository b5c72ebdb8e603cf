#include "window/main_window.h"

#include "access/component_access.h"
#include "access/keyboard_access.h"
#include "access/size_strip_access.h"
#include "desktop/identity.h"
#include "desktop/qt_dialogs.h"
#include "desktop/shell_registration.h"
#include "desktop/window_position.h"
#include "grid/geometry.h"
#include "surface/editor_error.h"
#include "view/crisp_icon_engine.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/pointer.h"
#include "widgets/shape.h"
#include "widgets/size_strip.h"
#include "widgets/speed_button.h"
#include "widgets/ui_font.h"
#include "window/art.h"
#include "window/layout.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <exception>
#include <utility>

namespace window {

TZumbel::TZumbel(std::unique_ptr<desktop::Dialogs> dialogs, QWidget* parent, QStringList arguments)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      sleep([](int ms) { QThread::msleep(ms); }),
      popUpMenu([](QMenu& menu, const QPoint& at) { menu.exec(at); }),
      arguments_(std::move(arguments)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<desktop::QtDialogs>()) {
    accessibility::installComponentAccessibility(*this);
    accessibility::installSizeStripAccessibility();
    dialogs_->setParentWindow(this);
    // Unsaved changes are marked before the caption, as desktop editors mark them.
    setWindowTitle(QStringLiteral("[*]") + desktop::windowCaption());
    setWindowIcon(view::crispIcon(artImage("window_icon")));
    setFixedSize(kWindowSize);
    QPalette p = palette();
    p.setColor(QPalette::Window, surface::toQColor(surface::clNavy));
    p.setColor(QPalette::WindowText, surface::toQColor(surface::clWhite));
    setPalette(p);
    setFont(widgets::uiFont(11));

    windowPositionKnown = desktop::windowSystemKnowsPositions(QGuiApplication::platformName());
    createComponents(this);
    createMoreTools(this);
    createSizeStrip();
    createGridFrame();
    new widgets::ExactPointer(this);
    connectHandlers();
    accessibility::KeyboardStops stops = keyboardStops(*this);
    // The strip of sizes right after the preview column, while it is shown.
    stops.chain.insert(std::find(stops.chain.begin(), stops.chain.end(), Panel1) + 1,
                       static_cast<QWidget*>(Strip));
    keyboard_ = new accessibility::KeyboardAccess(*this, stops);
    accessibility::describeComponents(*this, *Panel3, desktop::makerAddress());
    dispatch([this] { FormCreate(); });
    noteUnchanged(cellsIconBytes());
}

TZumbel::~TZumbel() {
    // The focus moves while the components go: the window no longer follows it.
    disconnect(qApp, nullptr, this, nullptr);
}

void TZumbel::connectHandlers() {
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

    for (int index = 1; index <= 16; ++index)
        connect(swatch(index), &TShape::mouseDown, this,
                [this, index] { dispatch([&] { ShapeMouseDown(index); }); });
    connect(STransparent, &TShape::mouseDown, this,
            [this] { dispatch([this] { STransparentMouseDown(); }); });
    connect(SaLMB, &TShape::mouseDown, this, [this] { dispatch([this] { SaLMBMouseDown(); }); });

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
    click(BuPick, &TZumbel::BuPickClick);
    click(BuSelect, &TZumbel::BuSelectClick);
    click(BuReplace, &TZumbel::BuReplaceClick);
    click(BuMirror, &TZumbel::BuMirrorClick);
    click(BuFlipH, &TZumbel::BuFlipHClick);
    click(BuFlipV, &TZumbel::BuFlipVClick);
    click(BuRotRight, &TZumbel::BuRotateRightClick);
    click(BuRotLeft, &TZumbel::BuRotateLeftClick);

    connectEditingCommands();
    connectCellTools();

    // The menu of sizes on the icon preview, and on the preview column from the keyboard.
    ImIcon->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ImIcon, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        dispatch([&] { showSizeMenu(std::nullopt, ImIcon->mapToGlobal(at)); });
    });
    Panel1->installEventFilter(this);
}

bool TZumbel::eventFilter(QObject* watched, QEvent* event) {
    // The preview column holds the focus for the icon preview: the menu key and Shift+F10 there
    // open its menu. A right click on the column elsewhere stays what it always was.
    if (toolMenuEvent(watched, event))
        return true;
    if (watched != Panel1)
        return QWidget::eventFilter(watched, event);
    const auto menu = [this] {
        dispatch([&] { showSizeMenu(std::nullopt, ImIcon->mapToGlobal(ImIcon->rect().center())); });
    };
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        // Some window systems send the menu key as a key as well, right after: once is enough.
        panelMenuAnswered_ = true;
        menu();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool menuKey = key->key() == Qt::Key_Menu ||
                             (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        const bool answered = std::exchange(panelMenuAnswered_, false);
        if (menuKey) {
            if (!answered)
                menu();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Qt does not support exceptions passing from a slot through its event loop, so they are caught
// here.
bool TZumbel::dispatch(const std::function<void()>& handler) {
    bool ok = true;
    try {
        handler();
    } catch (const surface::EditorError& error) {
        ok = false;
        dialogs_->showError(error.message());
    } catch (const std::exception& error) {
        ok = false;
        dialogs_->showError(QString::fromUtf8(error.what()));
    }
    // Runs after a failure too, as the handler may have changed the picture before it threw. The
    // pointer is null until the constructor has made the keyboard access.
    if (keyboard_)
        keyboard_->pictureChanged();
    update();
    return ok;
}

// Falls back to Qt's own order until the keyboard chain exists.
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
    setTransparentColor(surface::clWhite);
    // Matches the tool code 1 set above, which is assigned directly rather than through a click on
    // BuDraw.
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
    if (auto classes = desktop::openClassesRoot())
        desktop::registerThumbnailExtractor(*classes);
    readSettings();
    // Thrown last, so that dispatch reports it once the remaining start-up steps are done.
    if (startupError)
        throw *startupError;
}

} // namespace window
