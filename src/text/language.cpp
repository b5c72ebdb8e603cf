#include "text/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

namespace text {

namespace {

const QString kCatalogueName = QStringLiteral("iconedit");

// "C" and "POSIX" ask for the texts as they are written.
bool isCLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// ":/i18n/iconedit_pt_BR.qm" holds "pt_BR".
QString languageOfFile(const QString& path) {
    const QString file = path.section(u'/', -1);
    return file.mid(kCatalogueName.size() + 1).section(u'.', 0, 0);
}

// A catalogue for the same language as `language`, any country's; null if none.
std::unique_ptr<QTranslator> kinOf(const QLocale& language) {
    const QDir folder(QString::fromLatin1(kCatalogueFolder));
    for (const QString& file : folder.entryList({kCatalogueName + QStringLiteral("_*.qm")})) {
        if (QLocale(languageOfFile(file)).language() != language.language())
            continue;
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(folder.filePath(file)))
            return catalogue;
    }
    return nullptr;
}

// The program's catalogue for the first of the user's languages that has one, loaded; null for
// English.
std::unique_ptr<QTranslator> catalogueFor(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        if (isCLocale(name))
            return nullptr;
        const QLocale language(name);
        // A code that names no language Qt knows is passed over, as gettext passes over a
        // language it has no catalogue for: the next one counts.
        if (language.language() == QLocale::C)
            continue;
        // The texts are written in English: a user who puts English first reads them as they
        // are, whatever else follows.
        if (language.language() == QLocale::English)
            return nullptr;
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(language, kCatalogueName, QStringLiteral("_"),
                            QString::fromLatin1(kCatalogueFolder)))
            return catalogue;
        // Another country's form of the language beats English: Portuguese from Brazil for a
        // reader in Portugal.
        if (auto kin = kinOf(language))
            return kin;
    }
    return nullptr;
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
    // Read as gettext reads it: Qt's own list puts a "C" after every code it does not know,
    // which would end the search before the languages that follow.
    const QString language = qEnvironmentVariable("LANGUAGE");
    if (const QStringList listed = language.split(u':', Qt::SkipEmptyParts); !listed.isEmpty())
        return listed;
    return QLocale::system().uiLanguages();
}

QString catalogueLanguage(const QStringList& uiLanguages) {
    const std::unique_ptr<QTranslator> catalogue = catalogueFor(uiLanguages);
    return catalogue ? languageOfFile(catalogue->filePath()) : QString();
}

QString installCatalogue(const QStringList& uiLanguages) {
    std::unique_ptr<QTranslator> catalogue = catalogueFor(uiLanguages);
    if (!catalogue)
        return {};
    const QString language = languageOfFile(catalogue->filePath());
    // Lives as long as the program: the application keeps a pointer to it, and keeps it even
    // when it reports that it holds nothing.
    catalogue->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(catalogue.release());
    return language;
}

} // namespace text
