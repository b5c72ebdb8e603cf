#include "surface/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace surface {

namespace {

const QString kCatalogueName = QStringLiteral("iconedit");

bool isEnglish(const QLocale& language) {
    return language.language() == QLocale::English || language.language() == QLocale::C;
}

// ":/i18n/iconedit_pt_BR.qm" holds "pt_BR".
QString languageOfFile(const QString& path) {
    const QString file = path.section(u'/', -1);
    return file.mid(kCatalogueName.size() + 1).section(u'.', 0, 0);
}

// The language of a catalogue for the same language as `language`, any country; empty if none.
QString kinOf(const QLocale& language) {
    const QDir folder(QString::fromLatin1(kCatalogueFolder));
    for (const QString& file : folder.entryList({kCatalogueName + QStringLiteral("_*.qm")})) {
        const QString kin = languageOfFile(file);
        if (QLocale(kin).language() == language.language())
            return kin;
    }
    return {};
}

} // namespace

QStringList userLanguages() {
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C."))
        return {};
    return QLocale::system().uiLanguages();
}

QString catalogueLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale language(name);
        // The texts are written in English: a user who puts English first reads them as they
        // are, whatever else follows.
        if (isEnglish(language))
            return {};
        QTranslator catalogue;
        if (catalogue.load(language, kCatalogueName, QStringLiteral("_"),
                           QString::fromLatin1(kCatalogueFolder)))
            return languageOfFile(catalogue.filePath());
        // Another country's form of the language beats English: Portuguese from Brazil for a
        // reader in Portugal.
        if (const QString kin = kinOf(language); !kin.isEmpty())
            return kin;
    }
    return {};
}

QString installCatalogue(const QStringList& uiLanguages) {
    const QString language = catalogueLanguage(uiLanguages);
    if (language.isEmpty())
        return {};
    // Lives as long as the program; the application keeps a pointer to it.
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(kCatalogueName + u'_' + language, QString::fromLatin1(kCatalogueFolder))) {
        delete catalogue;
        return {};
    }
    // Installed even when it reports that it holds nothing: the application keeps it then too.
    QCoreApplication::installTranslator(catalogue);
    return language;
}

} // namespace surface
