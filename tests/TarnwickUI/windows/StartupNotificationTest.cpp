#include "windows/StartupNotification.h"

#include <gtest/gtest.h>

TEST(StartupNotification, theRemoveMessageQuotesAnIdOnlyWhereItMust)
{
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
        EXPECT_EQ(joined.mid(c.length), QByteArray(joined.size() - c.length, '\0')) << c.length;
    }
}
