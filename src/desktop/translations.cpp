#include "desktop/translations.h"

#include "text/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace desktop {

QString installTranslations(const QStringList& uiLanguages) {
    const QString language = text::installCatalogue(uiLanguages);
    if (language.isEmpty())
        return {};
    // Missing when the system lacks Qt's translations: Qt's own texts then stay English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

} // namespace desktop
