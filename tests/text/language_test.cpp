// Which of the program's catalogues the user's languages ask for.
#include "text/language.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The C locale asks for the texts as written, whatever LANGUAGE says, as gettext has it.
// Otherwise LANGUAGE lists the languages in order, as gettext reads them.
TEST(Translations, TheCLocaleIsEnglishWhateverLanguageSays) {
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : names)
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
    };
    const Case english[] = {{"C", "de_DE.UTF-8", "de_DE.UTF-8"},
                            {"", "POSIX", "de_DE.UTF-8"},
                            {"", "", "C.UTF-8"},
                            {"", "", ""}};
    for (const Case& c : english) {
        SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcMessages + "|" + c.lang);
        qputenv("LANGUAGE", "de");
        qputenv("LC_ALL", c.lcAll);
        qputenv("LC_MESSAGES", c.lcMessages);
        qputenv("LANG", c.lang);
        EXPECT_TRUE(text::userLanguages().isEmpty());
        EXPECT_EQ(text::catalogueLanguage(), QString());
    }
    // Outside the C locale, LANGUAGE is read as gettext reads it: a code without a catalogue is
    // passed over, and the next one counts.
    const struct {
        const char* language;
        const char* expected;
    } listed[] = {{"xx:de", "de"}, {"xx-YY:pt_PT:de", "pt_BR"}, {"xx:en:de", ""}, {":ru:", "ru"}};
    for (const auto& c : listed) {
        SCOPED_TRACE(c.language);
        qputenv("LANGUAGE", c.language);
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", "de_DE.UTF-8");
        EXPECT_EQ(text::catalogueLanguage(), QString::fromLatin1(c.expected));
    }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            qputenv(names[i], *saved[i]);
        else
            qunsetenv(names[i]);
    }
}

TEST(Translations, EnglishComesFirstWhenTheUserPutsItFirst) {
    struct Case {
        const char* languages;
        const char* expected;
    };
    const Case cases[] = {
        {"de", "de"},
        {"de-DE", "de"},
        {"pt-BR", "pt_BR"},
        {"en", ""},
        {"en-GB", ""},
        {"en de", ""},
        {"ja de", "de"},
        {"ja", ""},
        {"C", ""},
        {"ru-RU fr", "ru"},
        {"fr-CA", "fr"},
        {"pl", "pl"},
        // A code of no language is passed over, as gettext passes it over.
        {"xx de", "de"},
        {"xx", ""},
        {"xx en de", ""},
        {"C de", ""},
        // Another country's form of the language beats English.
        {"pt-PT", "pt_BR"},
        {"pt_PT en", "pt_BR"},
        {"pt", "pt_BR"},
        {"de-AT", "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languages);
        const QStringList languages = QString::fromLatin1(c.languages).split(u' ');
        EXPECT_EQ(text::catalogueLanguage(languages), QString::fromLatin1(c.expected));
    }
}

} // namespace
