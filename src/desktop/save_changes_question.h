#pragma once

#include "desktop/dialogs.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace desktop {

// The question's box, ready to be shown: titled with the program's title, "Save changes to the
// icon?", Save, Discard and Cancel, Escape cancelling.
std::unique_ptr<QMessageBox> makeSaveChangesBox(QWidget* parent);

// The answer a button of that box stands for; closing the box otherwise cancels.
SaveChangesAnswer saveChangesAnswerOf(int button);

} // namespace desktop
