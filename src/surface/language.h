#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace surface {

// Where the program's own catalogues lie: compiled into it, one per language it speaks.
inline constexpr const char* kCatalogueFolder = ":/i18n";

// The language of the program's catalogue for the first of the user's languages that has one,
// as "de" or "pt_BR". The system locale lists them as the desktop does: LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG.
// English coming first, or no language the program has, gives an empty string: the texts as
// they are written.
QString catalogueLanguage(const QStringList& uiLanguages = QLocale::system().uiLanguages());

// Installs the program's catalogue of that language for the whole program, once; returns the
// language, empty when none was installed.
QString installCatalogue(const QStringList& uiLanguages = QLocale::system().uiLanguages());

} // namespace surface
