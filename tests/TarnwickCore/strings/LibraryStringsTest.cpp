/*
 * Checks how the library picks one of its languages and looks up its texts in it. A language comes
 * from a forced locale if there is one, otherwise from the host's ordered list, with English as
 * the last resort. The lookup then uses that language's catalogue and gives the key back when it
 * finds no text.
 */
#include "strings/LibraryStrings.h"
#include "strings/LibraryLanguage.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QLocale italian(QLocale::Italian, QLocale::Italy); // a language the library does not ship
const QLocale mexicanSpanish(QLocale::Spanish, QLocale::Mexico);

} // namespace

TEST(LibraryLanguage, hostLocalizationsChooseTheFirstShippedLanguage)
{
    struct Case {
        QStringList host;
        const char* language;
    };
    // Region, separator and letter case do not matter: "es-MX", "es_419" and "ES" all give "es".
    // Languages that are not shipped are skipped, so "it" before "es-MX" still leads to Spanish.
    // English counts as a match in its place in the list, so "en-GB" wins over a later "es".
    const std::vector<Case> cases{
        {{QStringLiteral("it"), QStringLiteral("es-MX"), QStringLiteral("en")}, "es"},
        {{QStringLiteral("it"), QStringLiteral("nl")}, "en"},
        {{QStringLiteral("de-AT"), QStringLiteral("fr")}, "de"},
        {{QStringLiteral("fr_CA"), QStringLiteral("de")}, "fr"},
        {{}, "en"},
        {{QStringLiteral("pt-BR"), QStringLiteral("es_419")}, "es"},
        {{QStringLiteral("ES")}, "es"},
        {{QStringLiteral("en-GB"), QStringLiteral("es")}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LibraryLanguage::resolve(std::nullopt, c.host), QString::fromLatin1(c.language))
            << c.host.join(u',').toStdString();
}

TEST(LibraryLanguage, aForcedLocaleWinsOverTheHostLocalizations)
{
    const QStringList spanishHost{QStringLiteral("es")};
    // A forced language that is not shipped leads straight to English; the Spanish in the host's
    // list is not consulted.
    EXPECT_EQ(LibraryLanguage::resolve(italian, spanishHost), QStringLiteral("en"));
    EXPECT_EQ(LibraryLanguage::resolve(mexicanSpanish, {QStringLiteral("fr")}), QStringLiteral("es"));
    EXPECT_EQ(LibraryLanguage::resolve(QLocale(QLocale::French, QLocale::Belgium), spanishHost), QStringLiteral("fr"));
    EXPECT_EQ(LibraryLanguage::resolve(QLocale::c(), spanishHost), QStringLiteral("en")); // no language at all
}

TEST(LibraryStrings, findsTheTextInTheResolvedLanguageAndElseGivesTheKey)
{
    const LibraryBundle core = LibraryBundle::core();
    const QString versionLine = QStringLiteral("about.versionLine");
    EXPECT_EQ(LibraryStrings::string(versionLine, core, mexicanSpanish), QStringLiteral("Versión %1 (%2)"));
    // Without a forced locale the host's list decides, and it must lead to the same Spanish text.
    EXPECT_EQ(LibraryStrings::string(versionLine, core, std::nullopt, {QStringLiteral("it"), QStringLiteral("es-MX")}),
              QStringLiteral("Versión %1 (%2)"));
    EXPECT_EQ(LibraryStrings::string(versionLine, core, italian), QStringLiteral("Version %1 (%2)"));
    EXPECT_EQ(LibraryStrings::string(QStringLiteral("no.such.key"), core, mexicanSpanish),
              QStringLiteral("no.such.key"));
}

TEST(LibraryStrings, aMissingLanguageCatalogueGivesEveryKeyBackUnchanged)
{
    // A bundle of one text whose folder holds an English catalogue (any compiled one will do:
    // English reads the sentence itself) and no Spanish one.
    QTemporaryDir folder;
    // The lookup builds the file name from the bundle's base name, an underscore and the language,
    // hence "greetings_en.qm".
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/TarnwickCore/i18n/tarnwick_core_en.qm"),
                            folder.filePath(QStringLiteral("greetings_en.qm"))));
    static constexpr LibraryText texts[] = {{"Hello", "greeting"}};
    const LibraryBundle onlyEnglish{folder.path(), QStringLiteral("greetings"), "Greetings", texts};

    EXPECT_EQ(LibraryStrings::string(QStringLiteral("greeting"), onlyEnglish, QLocale(QLocale::English)),
              QStringLiteral("Hello"));
    // No Spanish catalogue: the key itself, not the English text.
    EXPECT_EQ(LibraryStrings::string(QStringLiteral("greeting"), onlyEnglish, mexicanSpanish),
              QStringLiteral("greeting"));
    // The folder does not exist, so even English gives the key: its sentence is used only when an
    // English catalogue can be loaded.
    const LibraryBundle empty{folder.filePath(QStringLiteral("nothing-here")), QStringLiteral("greetings"), "Greetings",
                              texts};
    EXPECT_EQ(LibraryStrings::string(QStringLiteral("greeting"), empty, QLocale(QLocale::English)),
              QStringLiteral("greeting"));
}

// The first value is itself "%2". Filling one placeholder after the other would turn "Version %1
// (%2)" into "Version %2 (%2)" and then "Version 7 (7)"; inserted values must not be searched for
// placeholders again.
TEST(LibraryStrings, formatFillsEachPlaceholderOnce)
{
    EXPECT_EQ(LibraryStrings::format(QStringLiteral("about.versionLine"), LibraryBundle::core(),
                                     QLocale(QLocale::English), QStringLiteral("%2"), QStringLiteral("7")),
              QStringLiteral("Version %2 (7)"));
}
