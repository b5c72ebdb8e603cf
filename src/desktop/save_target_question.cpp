/*
 * Builds two message boxes and translates the button clicked in them into an answer. Each choice
 * button gets an object name when it is made, and the answer functions look for that name
 * afterwards, so captions can be translated freely. Cancel is given no name here: it, a null
 * pointer and any unknown button all fall through to the answer that writes nothing.
 */
#include "desktop/save_target_question.h"

#include "desktop/identity.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace desktop {

namespace {

// The buttons are found again by their names, since the box owns them.
constexpr char kIntoProgram[] = "saveIntoProgram";
constexpr char kIconFile[] = "saveAsIconFile";
constexpr char kWithoutSignature[] = "saveWithoutSignature";

// The hint serves twice, as the tool tip and as the description read by assistive technology. The
// box owns the button returned.
QPushButton* addButton(QMessageBox& box, const char* name, const QString& caption,
                       const QString& hint, QMessageBox::ButtonRole role) {
    QPushButton* button = box.addButton(caption, role);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setAccessibleName(caption);
    button->setAccessibleDescription(hint);
    return button;
}

// Starts without standard buttons, so the callers decide which there are, which one Escape presses
// and which is the default.
std::unique_ptr<QMessageBox> makeBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    auto box = std::make_unique<QMessageBox>(icon, applicationTitle(), text, QMessageBox::NoButton,
                                             parent);
    box->setWindowModality(Qt::WindowModal);
    return box;
}

// A null `clicked` matches nothing, and neither does a button of the same name in another box. The
// cast only lets the pointer be compared with the list's non-const ones; the button is not
// changed.
bool isButton(const QMessageBox& box, const QAbstractButton* clicked, const char* name) {
    return clicked && clicked->objectName() == QLatin1String(name) &&
           box.buttons().contains(const_cast<QAbstractButton*>(clicked));
}

} // namespace

std::unique_ptr<QMessageBox> makeSaveTargetBox(QWidget* parent, const QString& program,
                                               const QString& iconName) {
    // Both names go into one arg() call, which replaces the markers in a single pass: an icon
    // called "%2" keeps its name instead of having the program's put into it.
    auto box =
        makeBox(parent, QMessageBox::Question,
                QCoreApplication::translate(
                    "Dialogs", "The icon %1 was opened from %2. Save it into the program, or as "
                               "an .ico file?")
                    .arg(iconName, program));
    QPushButton* into = addButton(
        *box, kIntoProgram, QCoreApplication::translate("Dialogs", "Save into the program"),
        QCoreApplication::translate("Dialogs", "Replace the icon inside the program"),
        QMessageBox::AcceptRole);
    addButton(*box, kIconFile, QCoreApplication::translate("Dialogs", "Save as an .ico file…"),
              QCoreApplication::translate("Dialogs", "Choose an .ico file to save the icon in"),
              QMessageBox::ActionRole);
    // The escape button is set explicitly, so that Escape or closing the window counts as Cancel
    // whatever roles the other buttons have.
    box->setEscapeButton(box->addButton(QMessageBox::Cancel));
    box->setDefaultButton(into);
    return box;
}

SaveTarget saveTargetAnswerOf(const QMessageBox& box, const QAbstractButton* clicked) {
    if (isButton(box, clicked, kIntoProgram))
        return SaveTarget::IntoProgram;
    if (isButton(box, clicked, kIconFile))
        return SaveTarget::IconFile;
    // Anything not recognised cancels, so a button added later saves nothing until it has a case
    // here.
    return SaveTarget::Cancel;
}

std::unique_ptr<QMessageBox> makeUnsignedBox(QWidget* parent, const QString& program) {
    auto box = makeBox(parent, QMessageBox::Warning,
                       QCoreApplication::translate(
                           "Dialogs", "%1 is signed, and a new icon breaks its signature. Save it "
                                      "without the signature? It must then be signed again.")
                           .arg(program));
    addButton(*box, kWithoutSignature,
              QCoreApplication::translate("Dialogs", "Save without the signature"),
              QCoreApplication::translate("Dialogs",
                                          "Write the program without its signature, to be signed "
                                          "again"),
              QMessageBox::DestructiveRole);
    // Cancel is also the default here, unlike in the box above: pressing Enter without reading
    // must not cost the program its signature.
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    box->setEscapeButton(cancel);
    box->setDefaultButton(cancel);
    return box;
}

bool unsignedAnswerOf(const QMessageBox& box, const QAbstractButton* clicked) {
    return isButton(box, clicked, kWithoutSignature);
}

} // namespace desktop
