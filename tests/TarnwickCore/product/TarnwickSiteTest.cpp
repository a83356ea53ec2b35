/*
 * Checks the app identifiers and the web addresses built from them. Each expected address starts
 * from the base address in the build settings, so the tests hold for whichever base is configured.
 */
#include "product/TarnwickSite.h"

#include "TarnwickBuildSettings.h"

#include <gtest/gtest.h>

using TarnwickSite::App;

TEST(TarnwickSite, rawValuesRoundTripAndNothingElseIsAnApp)
{
    for (const App app : TarnwickSite::allApps)
        EXPECT_EQ(TarnwickSite::fromRaw(TarnwickSite::rawValue(app)), app);
    EXPECT_EQ(TarnwickSite::rawValue(App::velmora), QStringLiteral("velmora"));
    EXPECT_EQ(TarnwickSite::privacyKey(App::brisolet), QStringLiteral("privacy.short.brisolet"));
    // Matching is exact: a capital letter, a trailing space, empty text and the group's own name
    // each give no app.
    for (const char* other : {"Velmora", "velmora ", "", "tarnwick"})
        EXPECT_EQ(TarnwickSite::fromRaw(QString::fromLatin1(other)), std::nullopt) << other;
}

TEST(TarnwickSite, addressesLieUnderTheBaseFolder)
{
    // Relative paths are appended to this text directly, so the base must end in a slash for
    // "velmora/index.html" to become a folder below it.
    const QString base = QString::fromLatin1(TarnwickBuildSettings::siteBaseURL);
    EXPECT_EQ(TarnwickSite::baseURL().toString(), base);
    EXPECT_EQ(TarnwickSite::group().toString(), base + QStringLiteral("index.html"));
    EXPECT_EQ(TarnwickSite::homepage(App::velmora).toString(), base + QStringLiteral("velmora/index.html"));
    EXPECT_EQ(TarnwickSite::downloadPage(App::quenfield).toString(),
              base + QStringLiteral("quenfield/index.html#download"));
    EXPECT_EQ(TarnwickSite::versionFile(App::velmora).toString(), base + QStringLiteral("velmora/version.txt"));
    EXPECT_EQ(TarnwickSite::privacyPolicy(App::velmora).toString(), base + QStringLiteral("privacy.html#velmora"));
    for (const App app : TarnwickSite::allApps) {
        EXPECT_TRUE(TarnwickSite::homepage(app).isValid());
        EXPECT_EQ(TarnwickSite::homepage(app).scheme(), QStringLiteral("https"));
    }
}
