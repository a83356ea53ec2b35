/*
 * Checks the text side of startup notification with tables of inputs and exact results: reading
 * the launch time from an id, building the message that ends a notification, and cutting a message
 * into fixed-size pieces.
 */
#include "windows/StartupNotification.h"

#include <gtest/gtest.h>

// The number must fill everything after the last marker and fit 32 bits: 4294967295 is accepted,
// while 4294967296 gives no time instead of wrapping round to 0. A sign, a trailing space or a
// letter discards the whole number.
TEST(StartupNotification, theLaunchTimeIsTheDigitsThatEndTheId)
{
    const struct {
        QString id;
        std::optional<quint32> time;
    } cases[] = {
        {QStringLiteral("launcher-42_TIME1234"), 1234},
        {QStringLiteral("panel/velmora/1-2-host_TIME4294967295"), 4294967295u},
        // The last marker counts: an earlier one may be part of the launcher's own name.
        {QStringLiteral("x_TIME9_TIME77"), 77},
        {QStringLiteral("launcher-42"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("launcher-42_TIME"), std::nullopt},
        {QStringLiteral("launcher-42_TIME12ab"), std::nullopt},
        {QStringLiteral("launcher-42_TIME12 "), std::nullopt},
        {QStringLiteral("launcher-42_TIME+12"), std::nullopt},
        {QStringLiteral("launcher-42_TIME4294967296"), std::nullopt},
        // X's "current time" is no time of a click.
        {QStringLiteral("launcher-1_TIME0"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartupNotification::launchTime(c.id), c.time) << c.id.toStdString();
}

TEST(StartupNotification, theRemoveMessageQuotesAnIdOnlyWhereItMust)
{
    // A space forces quotes, and inside them a quote or backslash gets a backslash before it.
    // Non-ASCII text goes out as plain UTF-8 without quotes. Its literal is split because a 7
    // straight after \xB7 would be read as part of the hex escape.
    const struct {
        QString id;
        QByteArray message;
    } cases[] = {
        {QStringLiteral("launcher-42_TIME1234"), "remove: ID=launcher-42_TIME1234"},
        {QStringLiteral("sky clock"), R"(remove: ID="sky clock")"},
        {QStringLiteral(R"(a"b\c)"), R"(remove: ID="a\"b\\c")"},
        {QStringLiteral("Orion·7"),
         "remove: ID=Orion\xC2\xB7"
         "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartupNotification::removeMessage(c.id), c.message) << c.id.toStdString();
}

TEST(StartupNotification, aMessageTravelsInTwentyBytePiecesEndingInAZero)
{
    const struct {
        qsizetype length;
        // The count is length / 20 + 1, since the closing zero needs room too: 19 bytes and a zero
        // fill one piece, but 20 bytes push the zero into a second.
        qsizetype pieces;
    } cases[] = {{0, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3}};
    for (const auto& c : cases) {
        const QByteArray message(c.length, 'x');
        const QList<QByteArray> pieces = StartupNotification::pieces(message);
        ASSERT_EQ(pieces.size(), c.pieces) << c.length;
        QByteArray joined;
        for (const QByteArray& piece : pieces) {
            EXPECT_EQ(piece.size(), 20) << c.length;
            joined += piece;
        }
        EXPECT_EQ(joined.left(c.length), message) << c.length;
        // The filler after the text must be all zeros: one for length 39, twenty for length 20.
        EXPECT_EQ(joined.mid(c.length), QByteArray(joined.size() - c.length, '\0')) << c.length;
    }
}
