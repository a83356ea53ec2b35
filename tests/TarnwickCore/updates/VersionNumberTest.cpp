// Version numbers: which texts are versions, their order, and the installed one.

#include "updates/VersionNumber.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>

namespace {

using Components = std::optional<QList<qint64>>;

TEST(VersionNumber, onlyDottedWholeNumbersOfZeroOrMoreHaveComponents)
{
    // A plus sign may lead the text, but "1.+" has no digits after it. Leading zeros drop out:
    // 007.10 gives 7 and 10. The largest qint64 still counts and one more gives nullopt instead of
    // wrapping round. An empty piece at either end or in the middle spoils the whole text.
    const std::pair<const char*, Components> cases[] = {
        {"1.4.2", QList<qint64>{1, 4, 2}},
        {"+1.2", QList<qint64>{1, 2}},
        {"0", QList<qint64>{0}},
        {"007.10", QList<qint64>{7, 10}},
        {"9223372036854775807", QList<qint64>{9223372036854775807}},
        {"", std::nullopt},
        {"v1.2", std::nullopt},
        {"1.2.", std::nullopt},
        {".1", std::nullopt},
        {"1..2", std::nullopt},
        {"1.-2", std::nullopt},
        {"1.2 beta", std::nullopt},
        {" 1.2", std::nullopt},
        {"1.+", std::nullopt},
        {"1,2", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"1.\xd9\xa2", std::nullopt}, // an Arabic-Indic digit two
    };
    // The texts are read as UTF-8 because the last one holds a two-byte digit, which must be
    // refused although Unicode calls it a digit.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(VersionNumber::components(QString::fromUtf8(text)), expected) << text;
}

TEST(VersionNumber, newerComparesNumbersPieceByPieceThenTheBuild)
{
    struct Case {
        VersionNumber a;
        VersionNumber b;
        bool aIsNewer;
    };
    // A missing piece counts as 0: 1.2 and 1.2.0 are level, and the builds decide. With equal
    // builds neither is newer, whichever way round they are asked. For 2 against 1.99.99 the first
    // piece settles it, so build 0 against 500 is not looked at. In the last two rows one text is
    // not a version, and then the answer is false even for 9.0.
    const Case cases[] = {
        {{QStringLiteral("1.2.0"), 11}, {QStringLiteral("1.2"), 10}, true},
        {{QStringLiteral("1.2.0"), 10}, {QStringLiteral("1.2"), 10}, false},
        {{QStringLiteral("1.2"), 10}, {QStringLiteral("1.2.0"), 10}, false},
        {{QStringLiteral("1.10"), 1}, {QStringLiteral("1.9"), 99}, true},
        {{QStringLiteral("1.9"), 99}, {QStringLiteral("1.10"), 1}, false},
        {{QStringLiteral("2"), 0}, {QStringLiteral("1.99.99"), 500}, true},
        {{QStringLiteral("1.2.1"), 1}, {QStringLiteral("1.2"), 9}, true},
        {{QStringLiteral("1.2"), 5}, {QStringLiteral("1.2"), 4}, true},
        {{QStringLiteral("9.0"), 1}, {QStringLiteral("v1.0"), 1}, false},
        {{QStringLiteral("9.0."), 1}, {QStringLiteral("1.0"), 1}, false},
    };
    for (const Case& item : cases)
        EXPECT_EQ(item.a.isNewer(item.b), item.aIsNewer)
            << item.a.display().toStdString() << " vs " << item.b.display().toStdString();
}

TEST(VersionNumber, equalityIsOnTheTextAndTheBuildAndDisplayShowsBoth)
{
    // Equality is stricter than order: 1.0 (3) and 1.0.0 (3) are unequal although neither is
    // newer. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_NE((VersionNumber{QStringLiteral("1.0"), 3}), (VersionNumber{QStringLiteral("1.0.0"), 3}));
    EXPECT_NE((VersionNumber{QStringLiteral("1.0"), 3}), (VersionNumber{QStringLiteral("1.0"), 4}));
    EXPECT_EQ((VersionNumber{QStringLiteral("1.4.2"), 37}).display(), QStringLiteral("1.4.2 (37)"));
}

TEST(VersionNumber, theInstalledVersionNeedsAWholeBuildNumberAndAReadableVersion)
{
    EXPECT_EQ(VersionNumber::fromTexts(QStringLiteral("1.2"), QStringLiteral("10")),
              (VersionNumber{QStringLiteral("1.2"), 10}));
    // A negative build is accepted here, while a published file with build -1 is unreadable.
    EXPECT_EQ(VersionNumber::fromTexts(QStringLiteral("+1.2"), QStringLiteral("-3")),
              (VersionNumber{QStringLiteral("+1.2"), -3}))
        << "the text is kept as written";
    for (const auto& [version, build] :
         {std::pair{"1.2", "?"}, {"1.2", ""}, {"1.2", "10a"}, {"1.2", " 10"}, {"?", "10"}, {"v1.2", "10"}, {"", "10"}})
        EXPECT_EQ(VersionNumber::fromTexts(QString::fromLatin1(version), QString::fromLatin1(build)), std::nullopt)
            << version << " (" << build << ")";

    // The application object names them (ApplicationIdentity sets both at start).
    const QString version = QCoreApplication::applicationVersion();
    // Version and build belong to the whole process, so both are saved here and put back at the
    // end for the tests that follow.
    const QVariant build = qApp->property("applicationBuild");
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3.1"));
    qApp->setProperty("applicationBuild", QStringLiteral("57"));
    EXPECT_EQ(VersionNumber::installed(), (VersionNumber{QStringLiteral("2.3.1"), 57}));
    // Setting an invalid QVariant removes a dynamic property, so this is an application without a
    // build.
    qApp->setProperty("applicationBuild", QVariant());
    EXPECT_EQ(VersionNumber::installed(), std::nullopt) << "no build number";
    QCoreApplication::setApplicationVersion(version);
    // If no build was set before, the saved value is invalid and this removes the property again.
    qApp->setProperty("applicationBuild", build);
}

} // namespace
