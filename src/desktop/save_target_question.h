#pragma once

#include "desktop/dialogs.h"

#include <QString>
#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace desktop {

// The question before the first Save of an icon opened from a program, ready to be shown: titled
// with the program's title, naming the program and the icon, with "Save into the program"
// (the default), "Save as an .ico file…" and Cancel, Escape cancelling.
std::unique_ptr<QMessageBox> makeSaveTargetBox(QWidget* parent, const QString& program,
                                               const QString& iconName);
// The answer the button clicked in that box stands for; closing the box otherwise cancels.
SaveTarget saveTargetAnswerOf(const QMessageBox& box, const QAbstractButton* clicked);

// The question before a signed program is written without its signature, ready to be shown:
// it names the program and says that it must be signed again; "Save without the signature" and
// Cancel (the default, and Escape).
std::unique_ptr<QMessageBox> makeUnsignedBox(QWidget* parent, const QString& program);
// Whether the button clicked in that box lets the signature be left out.
bool unsignedAnswerOf(const QMessageBox& box, const QAbstractButton* clicked);

} // namespace desktop
