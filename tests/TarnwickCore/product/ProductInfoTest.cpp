/*
 * Checks how version, build and About texts are put together and when the splash is due. The
 * version tests go through a fixture that writes metadata onto the process-wide application
 * object, which AppVersion and SplashRecord::currentVersion then read. The splash test instead
 * passes its version text directly, with its own preferences.
 */
#include "preferences/Preferences.h"
#include "product/AppVersion.h"
#include "product/LibraryInfo.h"
#include "product/SplashRecord.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>

#include <gtest/gtest.h>

namespace {

const QLocale english(QLocale::English);

// Gives the application object a version and build for one test, and takes them away after.
class VersionMetadata : public testing::Test {
protected:
    // The application object outlives each test, so metadata left behind would leak into later
    // ones. An invalid QVariant makes setProperty remove the dynamic property, so the build is
    // truly absent rather than empty.
    void TearDown() override { set(QString(), QVariant()); }
    static void set(const QString& version, const QVariant& build)
    {
        QCoreApplication::setApplicationVersion(version);
        qApp->setProperty("applicationBuild", build);
    }
};

} // namespace

TEST_F(VersionMetadata, versionAndBuildComeFromTheApplication)
{
    set(QStringLiteral("1.4"), QStringLiteral("37"));
    EXPECT_EQ(AppVersion::shortVersion(), QStringLiteral("1.4"));
    EXPECT_EQ(AppVersion::build(), QStringLiteral("37"));
    EXPECT_EQ(AppVersion::display(english), QStringLiteral("Version 1.4 (37)"));
    // A version and build passed in win over the application's own 1.4 (37), and the locale picks
    // the wording.
    EXPECT_EQ(AppVersion::display(QLocale(QLocale::Spanish), QStringLiteral("2.0"), QStringLiteral("5")),
              QStringLiteral("Versión 2.0 (5)"));
    EXPECT_EQ(SplashRecord::currentVersion(), QStringLiteral("1.4 (37)"));
}

TEST_F(VersionMetadata, missingOrMistypedMetadataReadsAsAQuestionMark)
{
    set(QString(), QVariant());
    EXPECT_EQ(AppVersion::shortVersion(), QStringLiteral("?"));
    EXPECT_EQ(AppVersion::build(), QStringLiteral("?"));
    EXPECT_EQ(SplashRecord::currentVersion(), QStringLiteral("? (?)"));
    set(QStringLiteral("1.4"), 37); // a number is not the build text
    EXPECT_EQ(AppVersion::build(), QStringLiteral("?"));
    set(QStringLiteral("1.4"), QString());
    EXPECT_EQ(AppVersion::build(), QStringLiteral("?"));
}

TEST(LibraryInfo, aboutLineNamesTheLibraryVersionAndBuild)
{
    EXPECT_EQ(LibraryInfo::aboutLine(english), QStringLiteral("TarnwickLib 1.10 (24)"));
}

TEST(SplashRecord, isDueOncePerVersionAndBuild)
{
    Preferences preferences;
    const QString version = QStringLiteral("1.4 (37)");
    EXPECT_TRUE(SplashRecord::isDue(version, preferences));
    SplashRecord::markShown(version, preferences);
    EXPECT_FALSE(SplashRecord::isDue(version, preferences));
    EXPECT_EQ(preferences.string(QStringLiteral("splashShownForVersion")), version);
    // The whole text is compared, so a new build of the same version is enough to make the splash
    // due again.
    EXPECT_TRUE(SplashRecord::isDue(QStringLiteral("1.4 (38)"), preferences));
    EXPECT_TRUE(SplashRecord::isDue(QStringLiteral("1.5 (37)"), preferences));
    preferences.setBoolean(QStringLiteral("splashShownForVersion"), true); // not a text: as if absent
    EXPECT_TRUE(SplashRecord::isDue(version, preferences));
}
