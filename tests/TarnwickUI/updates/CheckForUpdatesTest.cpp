// The Check for Updates… action and its alert: one check at a time, the alert's words for every
// result, its buttons, and that only the download button opens the link.

#include "updates/CheckForUpdates.h"
#include "updates/UpdateCheck.h"
#include "updates/UpdateCheckAlertContent.h"

#include "OpenedUrls.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPromise>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

using UpdateCheck::FetchedFile;
using UpdateCheck::FetchResult;

// Serves both as the expected version in the alert's texts and as the running application's
// version in the fixture.
const VersionNumber installed{QStringLiteral("1.2"), 10};
const QUrl page(QStringLiteral("https://tarnwick.net/apps/velmora/index.html#download"));

// Builds the alert's content directly, with no window or fetch, and compares it as a whole. The
// expected fields are title, message, first button, second button and link; only an available
// update has the last two.
TEST(UpdateCheckAlertContent, eachResultHasItsWordsButtonsAndLink)
{
    const VersionNumber online{QStringLiteral("1.3"), 12};
    const std::pair<UpdateCheckResult, UpdateCheckAlertContent> cases[] = {
        {UpdateCheckResult::upToDate(installed),
         {QStringLiteral("Velmora is up to date"), QStringLiteral("Version 1.2 (10) is the newest version."),
          QStringLiteral("OK"), std::nullopt, std::nullopt}},
        {UpdateCheckResult::updateAvailable(installed, online, page),
         {QStringLiteral("A new version of Velmora is available"),
          QStringLiteral("You have version 1.2 (10). Version 1.3 (12) can be downloaded from the website."),
          QStringLiteral("Download"), QStringLiteral("Later"), page}},
        {UpdateCheckResult::failed(UpdateCheckFailure::network()),
         {QStringLiteral("Couldn’t check for updates"),
          QStringLiteral("The update server could not be reached. Check your internet connection and try again."),
          QStringLiteral("OK"), std::nullopt, std::nullopt}},
        {UpdateCheckResult::failed(UpdateCheckFailure::unreadable()),
         {QStringLiteral("Couldn’t check for updates"),
          QStringLiteral("The version information could not be read. Try again later."), QStringLiteral("OK"),
          std::nullopt, std::nullopt}},
        {UpdateCheckResult::failed(UpdateCheckFailure::httpStatus(404)),
         {QStringLiteral("Couldn’t check for updates"),
          QStringLiteral("The update server answered with an error (HTTP 404). Try again later."), QStringLiteral("OK"),
          std::nullopt, std::nullopt}},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(UpdateCheckAlertContent(result, QStringLiteral("Velmora"), QLocale(QLocale::English)), expected)
            << expected.title.toStdString();

    // Asks for Mexican Spanish and expects the Spanish words, while names and version numbers stay
    // as they are.
    const UpdateCheckAlertContent spanish(UpdateCheckResult::updateAvailable(installed, online, page),
                                          QStringLiteral("Velmora"), QLocale(QLocale::Spanish, QLocale::Mexico));
    EXPECT_EQ(spanish.title, QStringLiteral("Hay una nueva versión de Velmora"));
    EXPECT_EQ(spanish.message,
              QStringLiteral("Tienes la versión 1.2 (10). La versión 1.3 (12) se puede descargar del sitio web."));
    EXPECT_EQ(spanish.secondaryButton, QStringLiteral("Más tarde"));
}

// Runs the real check and alert but replaces the network fetch with a promise that the test
// completes when it wants to.
class CheckForUpdatesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // run() is given only a name and an app, so the installed version is set on the
        // application object, where it is kept globally.
        QCoreApplication::setApplicationVersion(installed.version);
        qApp->setProperty("applicationBuild", QString::number(installed.build));
        // Each fetch notes its address and leaves an unfinished promise behind, so the check keeps
        // running until answer() is called.
        UpdateCheck::fetchOverTheNetwork = [this](const QUrl& url) {
            asked.append(url);
            pending = std::make_shared<QPromise<FetchResult>>();
            pending->start();
            return pending->future();
        };
    }

    void TearDown() override
    {
        // A test may end with its alert still open, as the first one does; the box is deleted here
        // so that it cannot reach the next test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget))
                delete widget;
        // The function set in SetUp holds this, so it has to be replaced before the fixture is
        // destroyed.
        UpdateCheck::fetchOverTheNetwork = UpdateCheck::NetworkFetch{};
        QCoreApplication::setApplicationVersion(QString());
        qApp->setProperty("applicationBuild", QVariant());
    }

    // Needs a run() that has already fetched, as pending is null before that. The result goes in
    // before finish(), because a finished promise accepts no more results.
    void answer(const FetchResult& result)
    {
        pending->addResult(result);
        pending->finish();
    }

    // Runs the event loop until a visible box with the alert's object name appears, since the
    // answer need not have reached the screen yet. Returns null if none comes in time, so callers
    // assert on it.
    static QMessageBox* alert()
    {
        QMessageBox* found = nullptr;
        TestSupport::waitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QLatin1String("updateCheckAlert") && widget->isVisible())
                    found = qobject_cast<QMessageBox*>(widget);
            }
            return found != nullptr;
        });
        return found;
    }

    QList<QUrl> asked;
    // Belongs to the latest fetch only; a new fetch replaces it.
    std::shared_ptr<QPromise<FetchResult>> pending;
    OpenedUrls opened;
};

TEST_F(CheckForUpdatesTest, oneCheckRunsAtATimeUntilItsAlertIsClosed)
{
    CheckForUpdates::run(QStringLiteral("Velmora"), TarnwickSite::App::velmora);
    CheckForUpdates::run(QStringLiteral("Velmora"), TarnwickSite::App::velmora);
    EXPECT_EQ(asked.size(), 1) << "the second click is ignored, not queued";
    EXPECT_TRUE(CheckForUpdates::isRunning());

    // The same version and build as the installed one, so this leads to the alert without a
    // download.
    answer(FetchedFile{"version: 1.2\nbuild: 10", 200});
    QMessageBox* box = alert();
    ASSERT_TRUE(box);
    // The fetch is over by now, so it is the open alert alone that blocks this run.
    CheckForUpdates::run(QStringLiteral("Velmora"), TarnwickSite::App::velmora);
    EXPECT_EQ(asked.size(), 1) << "nor while the alert is open";
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);

    box->findChild<QPushButton*>(QStringLiteral("primary"))->click();
    // Checked straight after the click: closing the alert frees the next check at once.
    EXPECT_FALSE(CheckForUpdates::isRunning());
    CheckForUpdates::run(QStringLiteral("Velmora"), TarnwickSite::App::velmora);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.first(), TarnwickSite::versionFile(TarnwickSite::App::velmora));
    // An error status with an empty body must still end in an alert, which stays open for TearDown
    // to delete.
    answer(FetchedFile{"", 500});
    ASSERT_TRUE(alert());
}

TEST_F(CheckForUpdatesTest, onlyTheDownloadButtonOpensTheLink)
{
    // One answer from the server, the object name of the button to click and the links that click
    // must open.
    struct Case {
        const char* what;
        FetchResult fetched;
        qsizetype buttons;
        const char* clicked;
        QList<QUrl> opened;
    };
    // Version 1.3 build 1 counts as newer than the installed 1.2 build 10, so the version decides
    // before the build number does.
    const Case cases[] = {
        {"download", FetchedFile{"version: 1.3\nbuild: 1", 200}, 2, "primary", {page}},
        {"later", FetchedFile{"version: 1.3\nbuild: 1", 200}, 2, "secondary", {}},
        {"up to date", FetchedFile{"version: 1.2\nbuild: 10", 200}, 1, "primary", {}},
        {"failed", UpdateCheck::FetchError{QStringLiteral("offline")}, 1, "primary", {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        // The recorded links add up over the rounds, so only those after this count belong to the
        // current one.
        const qsizetype before = opened.urls().size();
        CheckForUpdates::run(QStringLiteral("Velmora"), TarnwickSite::App::velmora);
        answer(item.fetched);
        QMessageBox* box = alert();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->buttons().size(), item.buttons);
        // Enter must press the primary button, whether it reads Download or OK.
        EXPECT_EQ(box->defaultButton()->objectName(), QStringLiteral("primary"));
        box->findChild<QPushButton*>(QString::fromLatin1(item.clicked))->click();
        EXPECT_EQ(opened.urls().mid(before), item.opened);
        // Also a condition for the next round, whose run() would otherwise be ignored.
        EXPECT_FALSE(CheckForUpdates::isRunning());
    }
}

} // namespace
