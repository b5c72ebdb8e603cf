#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace app {

// What the user answers when closing would lose changes.
enum class SaveChangesAnswer { Save, Discard, Cancel };

// The question's box, ready to be shown: titled with the program's title, Save, Discard and
// Cancel, Escape cancelling.
std::unique_ptr<QMessageBox> makeSaveChangesBox(QWidget* parent);

// Asks "Save changes to the icon?" and waits for the answer.
SaveChangesAnswer askSaveChanges(QWidget* parent);

// Whatever asks; tests replace it to answer without a box on screen.
using SaveChangesQuestion = std::function<SaveChangesAnswer(QWidget* parent)>;
// Installs a question (an empty one restores the message box) and returns the previous one.
SaveChangesQuestion setSaveChangesQuestion(SaveChangesQuestion question);

} // namespace app
