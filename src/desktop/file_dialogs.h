#pragma once

#include <QByteArray>
#include <QList>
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

// The Open dialog's further entries, after those, in the same form: the other files that hold
// icons, the pictures among PNG, GIF, JPEG, WebP and SVG whose format is in `readableFormats`
// (as QImageReader names them), and last "All Icons and Pictures" with every pattern before it
// but "*.*".
QString moreOpenFilters(const QList<QByteArray>& readableFormats);

// "Name|pattern|…" turned into Qt's name filters, "Name (pattern)". "*.*" matches every file, as
// it does on the system the filters were written for, so it becomes "*".
QStringList nameFiltersFrom(const QString& filter);

// The Open and Save dialogs as QFileDialog shows them, configured for one use, not yet shown.
std::unique_ptr<QFileDialog> makeOpenDialog(QWidget* parent, const QString& initialDir);
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget* parent, const QString& proposedName);

} // namespace desktop
