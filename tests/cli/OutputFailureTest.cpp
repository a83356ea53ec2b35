// Every command with its standard output on a full disk (/dev/full): output that never reached
// its reader is no success.

#include "LoopbackHttpServer.h"
#include "LoopbackNtpResponder.h"
#include "TestSupport.h"

#include <QtCore/QProcess>

#include <gtest/gtest.h>

TEST(CommandLine, everyCommandFailsWhenItsOutputCannotBeWritten)
{
    LoopbackHttpServer geocoder;
    ASSERT_TRUE(geocoder.listen());
    // The replies are queued in the order the cases below need them: a result list for find, then
    // a single place for name. Swapping those cases means swapping the replies.
    geocoder.enqueue({200, R"([{"lat":"48.8566","lon":"2.3522","name":"Paris"}])"});
    geocoder.enqueue({200, R"({"lat":"46.85","lon":"9.53","name":"Chur","address":{"city":"Chur"}})"});
    LoopbackNtpResponder timeServer(QList<LoopbackNtpResponder::Reply>(1));
    const QString geocoderUrl = geocoder.url().toString();

    // The arguments are valid and the servers answer, which leaves the write as the step that
    // fails. Help texts are included because they are output too.
    const QStringList cases[] = {
        {QStringLiteral("now"), QStringLiteral("--longitude"), QStringLiteral("9.5"), QStringLiteral("--at"),
         QStringLiteral("0")},
        {QStringLiteral("find"), QStringLiteral("Paris"), QStringLiteral("--geocoder"), geocoderUrl},
        {QStringLiteral("name"), QStringLiteral("46.85"), QStringLiteral("9.53"), QStringLiteral("--geocoder"),
         geocoderUrl},
        {QStringLiteral("check-clock"), QStringLiteral("--server"), QStringLiteral("127.0.0.1:") + timeServer.port(),
         QStringLiteral("--samples"), QStringLiteral("1")},
        {QStringLiteral("--help")},
        {QStringLiteral("now"), QStringLiteral("--help")},
    };
    for (const QStringList& arguments : cases) {
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(VELMORA_CLI_PATH), arguments);
        // The loopback geocoder answers on this thread's event loop.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 30000))
            << arguments.join(u' ').toStdString();
        // A command killed by a signal would not have handled the failure itself, so a normal exit
        // is required. Code 3 keeps failed output apart from the 2 used for bad arguments.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << arguments.join(u' ').toStdString();
        EXPECT_EQ(process.exitCode(), 3) << arguments.join(u' ').toStdString();
        const QByteArray errors = process.readAllStandardError();
        EXPECT_TRUE(errors.contains("cannot write to the standard output")) << errors.constData();
    }
    // Two lookups and one time exchange (--samples 1) show that the commands did their work and
    // failed only when writing.
    EXPECT_EQ(geocoder.requests().size(), 2);
    EXPECT_EQ(timeServer.requestCount(), 1);
}
