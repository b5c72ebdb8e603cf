/*
 * Words an error message and hands it, with the program's title, to the current presenter, which
 * is a modal message box unless setErrorPresenter() has put another in its place.
 */
#include "app/error_report.h"

#include "app/app_title.h"

#include <QMessageBox>
#include <utility>

namespace app {

namespace {

void showMessageBox(const QString& title, const QString& text) {
    // exec() returns once the box is closed; the temporary pointer then deletes it.
    makeErrorBox(title, text)->exec();
}

ErrorPresenter& presenter() {
    static ErrorPresenter current = showMessageBox;
    return current;
}

} // namespace

std::unique_ptr<QMessageBox> makeErrorBox(const QString& title, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

QString errorReportText(const QString& message) {
    // Letters and digits sort after the full stop and get one; "!" and ")" sort before it and do
    // not.
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void showErrorReport(const QString& message) {
    presenter()(applicationTitle(), errorReportText(message));
}

ErrorPresenter setErrorPresenter(ErrorPresenter replacement) {
    if (!replacement)
        replacement = showMessageBox;
    return std::exchange(presenter(), std::move(replacement));
}

} // namespace app
