#pragma once

#include "desktop/dialogs.h"
#include "grid/cell_layout.h"
#include "history/redo.h"
#include "history/undo_states.h"
#include "icon/edited_family.h"
#include "icon/full_colour_sheet.h"
#include "icon/icon_family.h"
#include "surface/color.h"
#include "tools/cell_range.h"
#include "tools/floating_cells.h"
#include "tools/gesture.h"
#include "tools/pen.h"
#include "tools/shift_state.h"
#include "tools/tool_codes.h"
#include "widgets/grid_decoration.h"
#include "window/components.h"
#include "window/held_buttons.h"
#include "window/program_origin.h"

#include <QByteArray>
#include <QPointer>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

class QMenu;
#include <array>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace history {
enum class ScrollDirection;
}
namespace icon {
struct OpenedPicture;
}
namespace accessibility {
class KeyboardAccess;
}
namespace widgets {
class GridFrame;
class SizeStrip;
} // namespace widgets

namespace window {

// The editor's one window. Its components are public fields named as the program knows them
// (ZumbelComponents); each event of a component reaches the handler named after the component
// and the event.
class TZumbel : public QWidget, public ZumbelComponents {
    Q_OBJECT
  public:
    // Creates every component, then runs FormCreate. Without dialogs of its own the window uses
    // the system's (desktop::QtDialogs).
    // `arguments` are the program's own, the program first; a file named after it is opened.
    explicit TZumbel(std::unique_ptr<desktop::Dialogs> dialogs = nullptr, QWidget* parent = nullptr,
                     QStringList arguments = {});
    ~TZumbel() override;

    // Drawing state: the tool code, the anchor and last end point of a shape gesture (StartX,
    // StartY, EndX, EndY), the transparent colour.
    int Tool = 0;
    tools::Gesture Shape;
    // The pen's stroke while the button is held: its line from the last painted cell.
    tools::PenStroke penStroke_;
    surface::Color TransColor = 0;
    // 1 after a file has been loaded: the next accepted move over Image1 is swallowed. It stands
    // for the open dialog's Tag.
    int OpenDialogTag = 0;

    // Whether the window system reports the window's position (see windowSystemKnowsPositions);
    // where it does not, closing leaves the stored position as it is.
    bool windowPositionKnown = true;

    // The Open and Save dialogs with their file names (OpenDialog1, SaveDialog1), the error
    // report and the question about unsaved changes.
    desktop::Dialogs& dialogs() { return *dialogs_; }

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
    // A press on the brush colour: in a full-colour image, Qt's colour dialog for any colour.
    void SaLMBMouseDown();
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

    // The second tool column and the keys of its tools (cell_tools.cpp).
    // The colour picker: a press takes the cell's colour as the current one, then the tool
    // chosen before it comes back.
    void BuPickClick();
    // Rectangle selection: a drag selects cells, a drag inside it moves them.
    void BuSelectClick();
    // A press gives every cell of the pressed cell's colour the current colour.
    void BuReplaceClick();
    // Mirror drawing on and off: every tool draws its mirror image about the centre line too.
    void BuMirrorClick();
    // Flips and quarter turns of the selection, or of the whole size on the grid without one;
    // one step of the undo history each.
    void BuFlipHClick();
    void BuFlipVClick();
    void BuRotateRightClick();
    void BuRotateLeftClick();
    // Ctrl+A: the whole size on the grid becomes the selection.
    void selectAll();
    // Escape: the selection ends, its content put down where it lies.
    void endSelection();
    // Delete: the selection's cells take the transparent colour.
    void clearSelection();
    // Ctrl+X: the selection's cells to the clipboard, then cleared.
    void cutSelection();
    // The arrow keys while the selection tool is chosen: the selection moves by one cell.
    void moveSelectionBy(int columns, int rows);
    // The selection, while there is one: cells of the size on the grid.
    std::optional<tools::CellRange> selection() const { return selection_; }
    bool mirrorDrawing() const { return mirror_; }
    // The second tool column is shown (the first time any of its tools is asked for) or hidden
    // again; remembered in the settings.
    bool moreToolsShown() const;
    void showMoreTools(bool shown);
    // The menu of the tool columns, at a screen position.
    void showToolMenu(const QPoint& globalPos);
    // Runs once, when the window has been created.
    void FormCreate();
    // Writes the settings when the window closes.
    void FormClose();

    // Shared steps of the handlers.
    // The refresh: the bitmap preview from the cells (UpdatePreview), then the mask, colour
    // image and icon (MakeIcon), the strip, and the title's mark of unsaved changes. Every change
    // ends with it.
    void refresh();
    void UpdatePreview();
    void MakeIcon();
    // The current colour: the grid's brush, shown by SaLMB.
    void setCurrentColor(surface::Color color);
    // The transparent colour (TransColor), shown by STransparent.
    void setTransparentColor(surface::Color color);
    // Pushes the picture onto the undo history.
    void SaveUndo();
    void UpdateUndoTo();
    // Wipes the picture to white cells with fresh grid lines, and refreshes.
    void ClearIcon();
    // The transfer raster into the cells; then black, the pen and a swallowed first move.
    void TransToCells();

    // How the pause after committing a shape waits; tests replace it.
    std::function<void(int ms)> sleep;
    // The strip of sizes, right of the preview column; shown while the icon has more than the
    // 32 × 32.
    widgets::SizeStrip* Strip = nullptr;
    // The frame around the sizes whose cells leave a frame on the grid (24 × 24, 48 × 48), shown
    // instead of Shape17 while one of them is on the grid.
    widgets::GridFrame* Frame = nullptr;
    // How the menu of sizes pops up and waits for a choice; tests replace it.
    std::function<void(QMenu& menu, const QPoint& globalPos)> popUpMenu;

    // Commands beside the buttons: keys, the clipboard and dropped files.
    // Brings back what the last Undo took back, while nothing new was drawn, opened or cleared.
    void redo();
    // The icon to the clipboard as an image with transparency.
    void copyIcon();
    // An image on the clipboard into the cells, as one step of the undo history.
    void pasteIcon();
    // A picture pasted into the whole size on the grid, reduced as the user chooses where that
    // is a 16-colour size; one step of the undo history.
    void pasteIntoSize(const QImage& pasted);
    // A dropped file, opened as Open opens it, as one step of the undo history.
    void openDroppedFile(const QString& path);
    // Whether the icon Save would write now differs from the one last saved or opened.
    bool hasUnsavedChanges() const;

    // The sizes of the icon (sizes.cpp). The grid draws one of 16, 24, 32 and 48 at a time.
    int chosenSide() const { return edited_.chosen; }
    grid::CellLayout layout() const;
    const icon::EditedFamily& editedFamily() const { return edited_; }
    // The grid shows another drawn size; not a step of the undo history.
    void chooseSize(int side);
    // The grid shows a full-colour image (EditedFamily::full) at its own depth.
    void chooseFullColour(std::size_t index);
    // Every full-colour image as it would be saved now.
    std::vector<icon::FullColourIcon> fullIconsNow() const;
    // The next larger (or smaller) entry of the strip of sizes.
    void chooseNextSize(bool larger);
    void chooseLargerSize();
    void chooseSmallerSize();
    // A drawn size made from the nearest drawn one (16, 24 or 48), or a size enlarged from one
    // (64, 96, 128, 256); a step of the undo history. Nothing for a size the icon has.
    void addSize(int side);
    // Adds a 32-bit image of `side` made from the nearest drawn image, and puts it on the grid.
    void addFullColourSize(int side);
    // Makes the 16-colour image of the size of full-colour image `index` (in the family's
    // full-colour images) from it, reduced as the user chooses, and puts it on the grid.
    void makeSixteenColours(std::size_t index);
    // Replaces the strip's entry `index` by a picture the user chooses: a full-colour image takes
    // its pixels at its side, a size the grid does not draw becomes a PNG image of it, a 16-colour
    // size comes on the grid and takes it as a paste does.
    void replaceByPicture(std::size_t index);
    // The same with the picture on the clipboard; nothing when it holds none.
    void replaceByPasted(std::size_t index);
    // Replaces entry `index` by `picture` as those two do; one step of the undo history.
    void replaceEntryBy(std::size_t index, const QImage& picture);
    // The menu of sizes' entries for other depths, `entry` the one it was opened on (entry `at` of
    // the strip).
    void addDepthEntries(QMenu& menu, const icon::SizeEntry* entry, std::size_t at);
    // Takes the strip's entry out of the icon (never the 32 × 32); a step of the undo history.
    void removeSizeEntry(std::size_t index);
    // The strip's entries as they are now.
    std::vector<icon::SizeEntry> sizeEntries() const;
    // Every drawn size's icon as it would be saved now.
    std::vector<icon::DrawnIcon> drawnIconsNow() const;
    // The strip's marked entry among `entries`: the size on the grid, or a kept image chosen.
    std::optional<std::size_t> markedEntry(const std::vector<icon::SizeEntry>& entries) const;
    // The menu of sizes for a strip entry (nothing: the size on the grid), at a screen position.
    void showSizeMenu(std::optional<std::size_t> entry, const QPoint& globalPos);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab follow the keyboard's chain of components.
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void connectEditingCommands();
    void connectCellTools();
    // A flip or turn of the selection or the whole size, as one undo step.
    enum class CellTurn { FlipH, FlipV, Clockwise, CounterClockwise };
    void turnCells(CellTurn turn);
    // Presses, moves and releases of the second column's tools on the grid.
    void cellToolPress(int x, int y);
    void cellToolMove(int shift, int x, int y);
    void cellToolRelease();
    // A selection drag under way ends where it is (Undo in the middle of one ends it first).
    void finishSelectionDrag();
    // The selection and its frame go, the cells as they are.
    void dropSelection();
    // The selection's content floats above the cells it came from, which hold the transparent
    // colour beneath it, until it is put down (a selection ends, or the picture changes in any
    // other way): moving it over other cells does not take them away.
    void liftSelection();
    // The floating content placed with its top left at (column, row); what lies off the size is
    // kept while it floats, so a drag past the edge and back brings it back.
    void placeFloating(int column, int row);
    // After a move is done: only what stays inside the size floats on.
    void clipFloating();
    // The cells of a range take the transparent colour.
    void clearCells(const tools::CellRange& range);
    // The keys that act on a selection are on while there is one and no button is held; the
    // frame and the mirror axis follow.
    void updateSelectionKeys();
    // The tool columns' menu from a right click, Shift+F10 or the menu key; true when taken.
    bool toolMenuEvent(QObject* watched, QEvent* event);
    // How far the second column moves the other components: 0 while it is hidden.
    int columnShift() const;
    // Shows or hides the second column and moves the rest; `remember`: in the settings too.
    void layOutMoreTools(bool shown, bool remember);
    TSpeedButton* toolButtonOf(int code) const;
    // The selection's cells as an image, the transparent colour's see-through.
    QImage selectionImage() const;
    // Ctrl+C and Ctrl+V with a selection; false without one.
    bool copySelection();
    bool pasteIntoSelection(const QImage& pasted);
    // The read picture into the cells by the steps of Open.
    void placePicture(const icon::OpenedPicture& picture);
    // The same as one step of the undo history (a paste, a drop), with the previews refreshed.
    void placeAsStep(const icon::OpenedPicture& picture);
    // The icon bytes Save would write for the cells as they are now.
    QByteArray cellsIconBytes() const;
    // The icon file Save writes, with `chosen` as the icon of the size on the grid.
    QByteArray familyBytes(const surface::IconImage& chosen) const;
    // Every drawn size's icon as it would be saved, `chosen` standing for the grid's.
    std::vector<icon::DrawnIcon> drawnIcons(const surface::IconImage& chosen) const;
    // The icon's sizes with the grid's sheet taken from the grid, as an undo step keeps them.
    icon::EditedFamily editedNow() const;
    // A kept state of the sizes becomes the icon's; the grid already shows its chosen sheet.
    void takeEdited(icon::EditedFamily edited);
    // Before Save: an image about to lose colours is named, and where other depths of a changed
    // size still show the old picture, the user decides (update, keep, leave out); false when the
    // save is cancelled.
    bool settleDepthsBeforeSave();
    // Whether the transparent swatch paints alpha 0: while a 32-bit image is on the grid.
    bool erasesWithTransparent() const;
    // What cells left or cleared by the selection take.
    surface::Color clearColour() const;
    // The swatches' hints say what a press does for the image on the grid.
    void showColourHints();
    // A picture from outside into the full-colour image on the grid, alpha kept.
    void pasteFullColour(const QImage& pasted);
    // The grid's raster goes back to the sheet of the image it shows.
    void keepGridSheet();
    // Lays the grid, the previews and the strip out for the chosen size.
    void showChosenSize();
    // The grid, its overlay and the cell cursor take the chosen size's cells.
    void applyLayout();
    // Creates the strip and connects it.
    void createSizeStrip();
    // Creates the frame of the framed sizes, hidden, under the grid.
    void createGridFrame();
    // A strip entry chosen by a click or a key.
    void stripChosen(int index);
    // The strip's entries and the window's width.
    void updateStrip();
    // The off-screen rasters beyond the window's width, however wide the strip made it.
    void keepRastersOffScreen();
    // A strip entry's picture, made once for the pixels it shows.
    QImage stripPicture(const icon::SizeEntry& entry) const;
    // Makes the pictures of `entries` not made yet, side by side with measuring their captions,
    // when there are several (a family just opened); one is left to stripPicture.
    void makeStripPictures(const std::vector<icon::SizeEntry>& entries) const;
    // A picture from outside into the cells of a size other than the 32 × 32.
    void placeInSize(const icon::OpenedPicture& picture);
    // After a file was opened: its family becomes the icon's (a bitmap or picture gives a family
    // of the 32 × 32 alone), and images it had to leave out are reported.
    void adoptFamily(const icon::OpenedPicture& picture);
    // After a file was opened or saved: what counts as unchanged, and where Open starts.
    void noteFileInUse(const QString& path, const QByteArray& iconBytes);
    // What counts as unchanged from now on (as Save would write it), and the title's mark.
    void noteUnchanged(const QByteArray& iconBytes);
    // The title marks unsaved changes (windowModified) exactly while hasUnsavedChanges().
    void markUnsavedChanges();
    // Asks about unsaved changes before they would be lost; false when the user keeps them (a
    // Cancel, or a Save that was cancelled or failed).
    bool mayDiscardChanges();
    // The icon of the file to open, read in full, chosen by the user where the file holds
    // several; nothing when the choice is cancelled. With `bringsTransparent`, a picture that
    // needs the transparent colour for opaque pixels brings the one it needs least, set once it is
    // taken (what replaces the drawing without an undo step: an undone step would keep it).
    std::optional<icon::OpenedPicture> pictureToOpen(const QString& path,
                                                     bool bringsTransparent = false);
    // How a picture's colours come down to the table's with `transColor` as the transparent
    // colour, as the user chooses it (the choice of last time selected, and remembered); false
    // when the choice is cancelled. Anything but a picture, and a picture that every way reduces
    // alike, is left as it is without a question. A transparent colour other than TransColor is
    // named in the question.
    bool chooseReduction(icon::OpenedPicture& picture, surface::Color transColor);
    void connectHandlers();
    void selectTool(int code, TSpeedButton* button);
    void scroll(history::ScrollDirection direction);
    void openStartupFile();
    void readSettings();
    // Save for an icon opened from a program (program_save.cpp): asks the first time whether it
    // goes into the program or into an .ico file, and writes it into the program when so; false
    // when Save goes on to the Save dialog.
    bool saveIntoProgram();

    QStringList arguments_;

    // Mirror drawing is on; the pen's mirrored stroke.
    bool mirror_ = false;
    tools::PenStroke mirrorStroke_;
    // The tool the colour picker hands back to after its press.
    int toolBeforePick_ = tools::kPen;
    // The selection, and a drag of it or of a new one under way: the cell it started in and the
    // selection then.
    std::optional<tools::CellRange> selection_;
    struct SelectionDrag {
        bool moving = false; // moves the selection's content, else spans a new selection
        int column = 0;
        int row = 0;
        tools::CellRange from;
    };
    std::optional<SelectionDrag> selectionDrag_;
    std::optional<tools::FloatingCells> floating_;
    std::unique_ptr<widgets::GridDecoration> selectionFrame_;
    std::unique_ptr<widgets::GridDecoration> mirrorAxis_;
    std::vector<QPointer<QShortcut>> selectionKeys_;
    std::vector<QPointer<QShortcut>> arrowKeys_;
    bool toolMenuAnswered_ = false;

    std::unique_ptr<desktop::Dialogs> dialogs_;
    accessibility::KeyboardAccess* keyboard_ = nullptr;
    history::RedoHistory redo_;
    // Buttons held on the grid: a stroke or shape is under way, and commands wait for it.
    HeldButtons gridHeld_;
    // The icon last saved or opened, or the fresh window's.
    QByteArray savedIcon_;
    // Where the icon came from when it was opened from a program or library; the origin of the
    // icon pictureToOpen chose, until adoptFamily takes it.
    std::optional<ProgramIconOrigin> programOrigin_;
    std::optional<ProgramIconOrigin> chosenOrigin_;
    // Every size of the icon; the grid shows the chosen one, whose sheet is Image1's raster.
    icon::EditedFamily edited_;
    // What each undo snapshot came with, in step with the snapshot slots.
    history::UndoStates<icon::EditedFamily> undoStates_;
    // The strip's entry marked, when it is no drawn size (an image the grid cannot draw).
    std::optional<std::size_t> stripMark_;
    // The other depths of a changed size are kept when saved (the user's last answer), rather than
    // left out.
    bool keepOtherDepths_ = false;
    // The preview column's menu came from the keyboard as a context menu event: the menu key
    // that may follow it is no second request.
    bool panelMenuAnswered_ = false;
    // What the strip shows of the sizes not on the grid, worked out once: the icons of the sheets
    // (by sheet and transparent colour) and the entries' pictures (by what they are made from).
    mutable std::map<std::pair<qint64, surface::Color>, surface::IconImage> sheetIcons_;
    using StripKey = std::tuple<int, int, qint64, qint64>;
    mutable std::map<StripKey, QImage> stripPictures_;
    StripKey stripKey(const icon::SizeEntry& entry) const;
    // The pictures of a family's images that no size of the grid draws, begun as it opens.
    struct KeptPictures {
        std::vector<StripKey> keys;
        std::future<std::vector<QImage>> pictures;
    };
    mutable KeptPictures keptPictures_;
    void beginKeptPictures(const icon::IconFamily& family);
    void takeKeptPictures(const std::vector<icon::SizeEntry>& entries) const;
};

} // namespace window
