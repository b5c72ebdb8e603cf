#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace text {

// Where the program's own catalogues lie: compiled into it, one per language it speaks.
inline constexpr const char* kCatalogueFolder = ":/i18n";

// The user's languages, first preferred, as the desktop finds them: LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG. None when the messages locale is C or POSIX (or not set): scripts that ask
// for it get the texts as they are written, whatever LANGUAGE says.
QStringList userLanguages();

// The language of the program's catalogue for the first of the user's languages that has one,
// as "de" or "pt_BR"; a code that names no language is passed over, as gettext passes it over.
// English (or C) coming first, or no language the program has, gives an empty string: the texts as
// they are written.
QString catalogueLanguage(const QStringList& uiLanguages = userLanguages());

// Installs the program's catalogue of that language for the whole program, once; returns the
// language, empty when none was installed.
QString installCatalogue(const QStringList& uiLanguages = userLanguages());

} // namespace text
