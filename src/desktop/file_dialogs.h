#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QFileDialog;
class QWidget;

namespace desktop {

// The filters as the dialogs list them, in the "Name|pattern|Name|pattern" form.
inline constexpr const char* kSaveFilter = "Icons (*.ico)|*.ico|All Files (*.*)|*.*";
inline constexpr const char* kOpenFilter =
    "Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*";
// The Open dialog's further entries, after those: the other files that hold icons.
inline constexpr const char* kMoreOpenFilters =
    "Programs and Icon Libraries|*.exe;*.dll;*.cpl;*.ocx;*.scr;*.icl|Cursors|*.cur|"
    "Pictures|*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg";

// "Name|pattern|…" turned into Qt's name filters, "Name (pattern)". "*.*" matches every file, as
// it does on the system the filters were written for, so it becomes "*".
QStringList nameFiltersFrom(const QString& filter);

// The Open and Save dialogs as QFileDialog shows them, configured for one use, not yet shown.
std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& initialDir);
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& proposedName);

} // namespace desktop
