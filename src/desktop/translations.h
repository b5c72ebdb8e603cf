#pragma once

#include "text/language.h"

#include <QString>
#include <QStringList>

namespace desktop {

// Makes the program speak the user's language: its own catalogue and, for the same language,
// Qt's (the buttons and file dialogs Qt draws), from where the system keeps Qt's translations.
// A language the program lacks leaves everything English, Qt's dialogs too. Returns the
// language installed, empty for English.
QString installTranslations(const QStringList& uiLanguages = text::userLanguages());

} // namespace desktop
