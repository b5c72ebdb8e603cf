#pragma once

#include "app/file_dialogs.h"
#include "app/held_buttons.h"
#include "history/redo.h"
#include "surface/color.h"
#include "tools/gesture.h"
#include "tools/shift_state.h"

#include <QByteArray>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace history {
enum class ScrollDirection;
}
namespace icon {
struct OpenedPicture;
}

namespace app {

class KeyboardAccess;
class TImage;
class TPanel;
class TShape;
class TSpeedButton;

// The editor's one window. Its components are public fields named as the program knows them;
// each event of a component reaches the handler named after the component and the event.
class TZumbel : public QWidget {
    Q_OBJECT
  public:
    // Creates every component, then runs FormCreate. Without dialogs of its own the window uses
    // the system's file dialogs.
    // `arguments` are the program's own, the program first; a file named after it is opened.
    explicit TZumbel(std::unique_ptr<FileDialogs> dialogs = nullptr, QWidget* parent = nullptr,
                     QStringList arguments = {});
    ~TZumbel() override;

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

    // Drawing state: the tool code, the anchor and last end point of a shape gesture (StartX,
    // StartY, EndX, EndY), the transparent colour.
    int Tool = 0;
    tools::Gesture Shape;
    surface::Color TransColor = 0;
    // 1 after a file has been loaded: the next accepted move over Image1 is swallowed. It stands
    // for the open dialog's Tag.
    int OpenDialogTag = 0;

    // Whether the window system reports the window's position (see windowSystemKnowsPositions);
    // where it does not, closing leaves the stored position as it is.
    bool windowPositionKnown = true;

    // The Open and Save dialogs with their file names (OpenDialog1, SaveDialog1).
    FileDialogs& dialogs() { return *dialogs_; }
    // Shape1 … Shape16 by number, 1 to 16.
    TShape* swatch(int index) const;
    // ImUndo1 … ImUndo8.
    std::array<TImage*, 8> undoImages() const;

    // Runs one handler. An error it raises goes no further: the error report shows it. The
    // window is repainted afterwards, since the rasters that handlers draw on do not know their
    // widgets. Returns false when the handler failed.
    bool dispatch(const std::function<void()>& handler);

    // Event handlers, each named after its component and event.
    void Image1MouseDown(tools::MouseButton button, int shift, int x, int y);
    void Image1MouseMove(int shift, int x, int y);
    void Image1MouseUp(tools::MouseButton button, int shift, int x, int y);
    void ImOvrMouseDown(tools::MouseButton button, int shift, int x, int y);
    void ImOvrMouseMove(int shift, int x, int y);
    void ImOvrMouseUp(tools::MouseButton button, int shift, int x, int y);
    // Shape1MouseDown … Shape16MouseDown: one handler for the sixteen palette swatches, given the
    // number of the swatch pressed (1 to 16).
    void ShapeMouseDown(int index);
    void STransparentMouseDown();
    void Panel1Click();
    // Clicks on ImPre, ImAnd and ImIcon, and on the off-screen images.
    void ImPreClick();
    void BuSaveClick();
    void BuOpenClick();
    void BuUndoClick();
    void BuNewClick();
    void BuDrawClick();
    void BuLineClick();
    void BuRectClick();
    void BuBoxClick();
    void BuOvalClick();
    void BuOval2Click();
    void BuFillClick();
    void ButtonRoRightClick();
    void ButtonRoLeftClick();
    void ButtonRoUpClick();
    void ButtonRoDownClick();
    void Panel3Click();
    // Runs once, when the window has been created.
    void FormCreate();
    // Writes the settings when the window closes.
    void FormClose();

    // Shared steps of the handlers.
    // The refresh: the bitmap preview from the cells, then the mask, colour image and icon.
    void UpdatePreview();
    void MakeIcon();
    // Pushes the picture onto the undo history.
    void SaveUndo();
    void UpdateUndoTo();
    // Wipes the picture to white cells with fresh grid lines, and refreshes.
    void ClearIcon();
    // The transfer raster into the cells; then black, the pen and a swallowed first move.
    void TransToCells();

    // How the pause after committing a shape waits; tests replace it.
    std::function<void(int ms)> sleep;

    // Commands beside the buttons: keys, the clipboard and dropped files.
    // Brings back what the last Undo took back, while nothing new was drawn, opened or cleared.
    void redo();
    // The icon to the clipboard as an image with transparency.
    void copyIcon();
    // An image on the clipboard into the cells, as one step of the undo history.
    void pasteIcon();
    // A dropped file, opened as Open opens it, as one step of the undo history.
    void openDroppedFile(const QString& path);
    // Whether the icon Save would write now differs from the one last saved or opened.
    bool hasUnsavedChanges() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab follow the keyboard's chain of components.
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void connectEditingCommands();
    // The read picture into the cells by the steps of Open.
    void placePicture(const icon::OpenedPicture& picture);
    // The same as one step of the undo history (a paste, a drop), with the previews refreshed.
    void placeAsStep(const icon::OpenedPicture& picture);
    // The icon bytes Save would write for the cells as they are now.
    QByteArray cellsIconBytes() const;
    // After a file was opened or saved: what counts as unchanged, and where Open starts.
    void noteFileInUse(const QString& path, const QByteArray& iconBytes);
    // Asks about unsaved changes; false keeps the window open.
    bool mayClose();
    void createComponents();
    void connectHandlers();
    void selectTool(int code, TSpeedButton* button);
    void scroll(history::ScrollDirection direction);
    void openStartupFile();
    void readSettings();

    QStringList arguments_;

    std::unique_ptr<FileDialogs> dialogs_;
    KeyboardAccess* keyboard_ = nullptr;
    history::RedoHistory redo_;
    // Buttons held on the grid: a stroke or shape is under way, and commands wait for it.
    HeldButtons gridHeld_;
    // The icon last saved or opened, or the fresh window's.
    QByteArray savedIcon_;
};

} // namespace app
