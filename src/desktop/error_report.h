#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace desktop {

// The text the report shows: a full stop is appended when the last character sorts after ".".
QString errorReportText(const QString& message);

// The report's box, ready to be shown: a modal box with the title, an error icon, an OK button
// and the text; no parent, so it keeps the application's own look.
std::unique_ptr<QMessageBox> makeErrorBox(const QString& title, const QString& text);

} // namespace desktop
