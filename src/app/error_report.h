#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;

namespace app {

// The text the report shows: a full stop is appended when the last character sorts after ".".
QString errorReportText(const QString& message);

// Shows an error to the user: a modal box titled with the program's title, an error icon, an OK
// button and the message as errorReportText() words it.
void showErrorReport(const QString& message);

// The report's box, ready to be shown: no parent, so it keeps the application's own look.
std::unique_ptr<QMessageBox> makeErrorBox(const QString& title, const QString& text);

// Whatever puts the report on screen; tests replace it to see what the user would read.
using ErrorPresenter = std::function<void(const QString& title, const QString& text)>;
// Installs a presenter (an empty one restores the message box) and returns the previous one.
ErrorPresenter setErrorPresenter(ErrorPresenter presenter);

} // namespace app
