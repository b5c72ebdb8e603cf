#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace desktop {

// What the user answers when closing would lose changes.
enum class SaveChangesAnswer { Save, Discard, Cancel };
// What Save does with the other depths of a size where only some of its images changed.
enum class OtherDepthsAnswer { Update, Keep, LeaveOut, Cancel };

// Where the user saves an icon that was opened from a program or library.
enum class SaveTarget { IntoProgram, IconFile, Cancel };

// One icon of a file that holds several, as the icon chooser shows it: the picture it opens
// as, and its name in the file (a resource name or number).
struct IconChoice {
    QImage picture;
    QString name;
};

// Everything the main window asks or tells the user in a dialog of its own: the Open and Save
// dialogs with what they remember between uses (the Open dialog's starting place and last chosen
// file, the file name the Save dialog proposes), the error report, the question about unsaved
// changes, the icon chooser and the choice of how a picture's colours are reduced. The window is
// given one; tests give it one that answers from a script.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The window the dialogs belong to; they are shown over it.
    virtual void setParentWindow(QWidget* window) { (void)window; }

    // Shows the Open dialog; the chosen path, or nothing when the user cancels. A chosen path
    // becomes openFileName().
    std::optional<QString> openFile();
    // Shows the Save dialog proposing saveFileName(); the chosen path, or nothing when the user
    // cancels. A chosen path becomes the next proposal.
    std::optional<QString> saveFile();

    // Where the Open dialog starts: a folder or a file's full path.
    const QString& openInitialDir() const { return openInitialDir_; }
    void setOpenInitialDir(const QString& path) { openInitialDir_ = path; }
    // The file last chosen in the Open dialog; empty until one is.
    const QString& openFileName() const { return openFileName_; }
    void setOpenFileName(const QString& path) { openFileName_ = path; }
    const QString& saveFileName() const { return saveFileName_; }
    void setSaveFileName(const QString& path) { saveFileName_ = path; }

    // Shows an error to the user under the program's title, worded as errorReportText() words it.
    void showError(const QString& message);
    // Asks "Save changes to the icon?" and waits for the answer.
    SaveChangesAnswer askSaveChanges() { return runSaveChangesQuestion(); }
    // Shows the icons of a file, the first selected, and waits for a choice: the index of the
    // icon to open, or nothing when the user cancels.
    std::optional<std::size_t> chooseIcon(const std::vector<IconChoice>& icons) {
        return runIconChooser(icons);
    }
    // Shows a picture reduced to the 16 colours in each of the ways the program offers (nearest
    // colours, ordered dithering, error diffusion, in that order), `selected` selected, and waits
    // for a choice: the index of the way taken, or nothing when the user cancels. A `note`, when
    // given, is shown under the question.
    std::optional<std::size_t> chooseReduction(const std::vector<QImage>& results,
                                               std::size_t selected, const QString& note = {}) {
        return runReductionChooser(results, selected, note);
    }
    // Asks whether the icon `iconName` opened from `program` is saved into the program or as an
    // .ico file, and waits for the answer.
    SaveTarget askSaveTarget(const QString& program, const QString& iconName) {
        return runSaveTargetQuestion(program, iconName);
    }
    // Asks whether the signed `program` is written without its signature (which must then be
    // signed again); true when the user agrees.
    bool askLeaveSignatureOut(const QString& program) { return runUnsignedQuestion(program); }

    // Qt's colour dialog starting at `initial`, with an alpha channel when `alpha`: the colour
    // chosen, or nothing when the user cancels.
    std::optional<QColor> chooseColour(const QColor& initial, bool alpha) {
        return runColourDialog(initial, alpha);
    }
    // Says `text` (which sizes show an old picture at other depths) and waits for the answer.
    OtherDepthsAnswer askOtherDepths(const QString& text) { return runOtherDepthsQuestion(text); }
    // Says `text` (an image is about to lose colours) and waits: false when the user cancels.
    bool confirmReduction(const QString& text) { return runReductionNotice(text); }

  protected:
    // Without a dialog of its own, a colour is never chosen, the other depths of a changed size
    // are left out and a reduction goes ahead.
    virtual std::optional<QColor> runColourDialog(const QColor& initial, bool alpha) {
        (void)initial;
        (void)alpha;
        return std::nullopt;
    }
    virtual OtherDepthsAnswer runOtherDepthsQuestion(const QString& text) {
        (void)text;
        return OtherDepthsAnswer::LeaveOut;
    }
    virtual bool runReductionNotice(const QString& text) {
        (void)text;
        return true;
    }
    virtual std::optional<QString> runOpenDialog(const QString& initialDir) = 0;
    virtual std::optional<QString> runSaveDialog(const QString& proposedName) = 0;
    virtual void report(const QString& title, const QString& text) = 0;
    virtual SaveChangesAnswer runSaveChangesQuestion() = 0;
    virtual std::optional<std::size_t> runIconChooser(const std::vector<IconChoice>& icons) = 0;
    virtual std::optional<std::size_t> runReductionChooser(const std::vector<QImage>& results,
                                                           std::size_t selected,
                                                           const QString& note) = 0;
    virtual SaveTarget runSaveTargetQuestion(const QString& program, const QString& iconName) = 0;
    virtual bool runUnsignedQuestion(const QString& program) = 0;

  private:
    QString openInitialDir_;
    QString openFileName_;
    QString saveFileName_;
};

} // namespace desktop
