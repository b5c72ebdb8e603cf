#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace app {

// The two file dialogs of the main window and what they remember between uses: the Open dialog's
// starting place and last chosen file, and the file name the Save dialog proposes.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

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

  protected:
    virtual std::optional<QString> runOpenDialog(const QString& initialDir) = 0;
    virtual std::optional<QString> runSaveDialog(const QString& proposedName) = 0;

  private:
    QString openInitialDir_;
    QString openFileName_;
    QString saveFileName_;
};

// The filters as the dialogs list them, in the "Name|pattern|Name|pattern" form.
inline constexpr const char* kSaveFilter = "Icons (*.ico)|*.ico|All Files (*.*)|*.*";
inline constexpr const char* kOpenFilter =
    "Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*";

// "Name|pattern|…" turned into Qt's name filters, "Name (pattern)". "*.*" matches every file, as
// it does on the system the filters were written for, so it becomes "*".
QStringList nameFiltersFrom(const QString& filter);

// The dialogs as QFileDialog shows them.
class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}

    // The dialogs configured for one use, not yet shown.
    static std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& initialDir);
    static std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent,
                                                       const QString& proposedName);

  protected:
    std::optional<QString> runOpenDialog(const QString& initialDir) override;
    std::optional<QString> runSaveDialog(const QString& proposedName) override;

  private:
    QWidget* parent_;
};

} // namespace app
