/*
 * Checks how a language is chosen, how a text is looked up in that language's table, and whether
 * the tables agree with each other. The lookup tests use the shipped bundle for real texts and
 * temporary folders for missing tables. The table checker is run on the shipped tables and also on
 * deliberately mismatched ones, which shows that it can fail.
 */
#include "strings/LibraryStrings.h"
#include "StringTableCheck.h"
#include "strings/LibraryLanguage.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QLocale french(QLocale::French, QLocale::France);
const QLocale mexicanSpanish(QLocale::Spanish, QLocale::Mexico);

} // namespace

TEST(LibraryLanguage, hostLocalizationsChooseTheFirstShippedLanguage)
{
    struct Case {
        QStringList host;
        const char* language;
    };
    // The host's order decides: fr is passed over because it is not shipped, and es-MX then wins
    // over the later en. Region, separator and letter case do not matter, so es_419 and ES both
    // give es. When nothing matches, the result is en.
    const std::vector<Case> cases{
        {{QStringLiteral("fr"), QStringLiteral("es-MX"), QStringLiteral("en")}, "es"},
        {{QStringLiteral("de"), QStringLiteral("it")}, "en"},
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
    // A forced locale that is not shipped falls back to English at once; the host's Spanish is not
    // consulted.
    EXPECT_EQ(LibraryLanguage::resolve(french, spanishHost), QStringLiteral("en"));
    EXPECT_EQ(LibraryLanguage::resolve(mexicanSpanish, {QStringLiteral("fr")}), QStringLiteral("es"));
    EXPECT_EQ(LibraryLanguage::resolve(QLocale::c(), spanishHost), QStringLiteral("en")); // no language at all
}

TEST(LibraryStrings, findsTheTextInTheResolvedLanguageAndElseGivesTheKey)
{
    const LibraryBundle core = LibraryBundle::core();
    const QString versionLine = QStringLiteral("about.versionLine");
    // The lookup returns the text with its placeholders still in it; filling them is left to
    // format.
    EXPECT_EQ(LibraryStrings::string(versionLine, core, mexicanSpanish), QStringLiteral("Versión %1 (%2)"));
    EXPECT_EQ(LibraryStrings::string(versionLine, core, std::nullopt, {QStringLiteral("fr"), QStringLiteral("es-MX")}),
              QStringLiteral("Versión %1 (%2)"));
    EXPECT_EQ(LibraryStrings::string(versionLine, core, french), QStringLiteral("Version %1 (%2)"));
    EXPECT_EQ(LibraryStrings::string(QStringLiteral("no.such.key"), core, mexicanSpanish),
              QStringLiteral("no.such.key"));
}

TEST(LibraryStrings, aMissingLanguageTableGivesEveryKeyBackUnchanged)
{
    QTemporaryDir folder;
    QFile english(folder.filePath(QStringLiteral("en.json")));
    ASSERT_TRUE(english.open(QIODevice::WriteOnly));
    english.write(R"({"greeting": "Hello"})");
    // Closing flushes the buffered text to disk, so the lookup below can read the complete table.
    english.close();
    const LibraryBundle onlyEnglish{folder.path()};

    EXPECT_EQ(LibraryStrings::string(QStringLiteral("greeting"), onlyEnglish, QLocale(QLocale::English)),
              QStringLiteral("Hello"));
    // No Spanish table: the key itself, not the English text.
    EXPECT_EQ(LibraryStrings::string(QStringLiteral("greeting"), onlyEnglish, mexicanSpanish),
              QStringLiteral("greeting"));
    // The folder itself does not exist, which is handled like a missing table and gives the key
    // back.
    const LibraryBundle empty{folder.filePath(QStringLiteral("nothing-here"))};
    EXPECT_EQ(LibraryStrings::string(QStringLiteral("greeting"), empty, QLocale(QLocale::English)),
              QStringLiteral("greeting"));
}

TEST(LibraryStrings, formatFillsEachPlaceholderOnce)
{
    // The first argument looks like a placeholder itself. Filling one argument after another would
    // turn the text into "Version %2 (%2)" and then "Version 7 (7)"; filling both in one pass
    // keeps the inserted %2.
    EXPECT_EQ(LibraryStrings::format(QStringLiteral("about.versionLine"), LibraryBundle::core(),
                                     QLocale(QLocale::English), QStringLiteral("%2"), QStringLiteral("7")),
              QStringLiteral("Version %2 (7)"));
}

TEST(CoreStrings, everyShippedTableHasTheEnglishKeysAndPlaceholders)
{
    EXPECT_EQ(StringTableCheck::mismatches(QStringLiteral(":/TarnwickCore/i18n")), QStringList());
}

TEST(StringTableCheck, reportsTablesThatAreOutOfStep)
{
    QTemporaryDir folder;
    auto write = [&](const char* name, const QByteArray& json) {
        // A failed assertion in here returns from the lambda only, and the test body carries on
        // after it.
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    };
    write("en.json", R"({"a": "A %1", "b": "B", "c": "C"})");
    write("es.json", R"({"a": "A", "b": "B", "d": "D"})");
    const QStringList problems = StringTableCheck::mismatches(folder.path());
    EXPECT_EQ(problems.size(), 3) << problems.join(u'\n').toStdString(); // a's placeholder, d extra, c missing
    // Opening for writing truncates the earlier table. A file that cannot be parsed counts as one
    // problem, not as one for each English key.
    write("es.json", "not json");
    EXPECT_EQ(StringTableCheck::mismatches(folder.path()).size(), 1);
}
