// The clock application's entry point: one copy per user; a second launch brings the running
// copy's clock window forward and exits.

#include "ApplicationIdentity.h"
#include "DisplayRequirement.h"
#include "LaunchOptions.h"
#include "VelmoraApplication.h"
#include "VelmoraBuildInfo.h"
#include "platform/SingleInstance.h"
#include "preferences/Preferences.h"

#include <QtDBus/QDBusConnection>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

QStringList commandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// How long a later launch waits for the running copy's answer. Tests that start many copies at
// once on a slow machine lengthen it through VELMORA_ANSWER_TIMEOUT_MS (milliseconds); users need
// not: the bus still hands the request to a copy that answers late, and it comes forward then.
int answerTimeoutMs()
{
    bool valid = false;
    const int milliseconds = qEnvironmentVariableIntValue("VELMORA_ANSWER_TIMEOUT_MS", &valid);
    return valid && milliseconds > 0 ? milliseconds : SingleInstance::answerTimeoutMs;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object needs a display; --help, --version and a refusal do not.
    const LaunchOptions::Parsed options = LaunchOptions::parse(commandLine(argc, argv));
    if (const auto* exit = std::get_if<LaunchOptions::Exit>(&options))
        return LaunchOptions::finish(*exit);

    // The clock repaints a few small digit cells up to twenty times a second. Through X shared
    // memory Qt must wait for the server (a round trip) before it paints a cell whose last image
    // the server may still be reading; sending those few kilobytes over the socket is cheaper.
    // A variable already set is left as it is.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's X11 plugin takes the launcher's startup id out of the environment as it starts.
    const QVariantMap launcher = SingleInstance::platformDataFromEnvironment();
    DisplayRequirement::watchStart();
    QApplication app(argc, argv);
    DisplayRequirement::started();
    ApplicationIdentity::apply(app);
    ApplicationIdentity::installQtCatalogue(app);
    // Wayland compositors match the window to its desktop entry (and so its icon) by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(VelmoraBuildInfo::bundleIdentifier));

    SingleInstance instance(QString::fromLatin1(VelmoraBuildInfo::bundleIdentifier), QDBusConnection::sessionBus());
#if defined(Q_OS_MACOS)
    // The system keeps one copy of an application bundle and brings it forward itself.
    const SingleInstance::Start start = SingleInstance::Start::unavailable;
#else
    const SingleInstance::Start start = instance.start(launcher, answerTimeoutMs());
#endif
    if (start == SingleInstance::Start::activated)
        return 0;
    if (start == SingleInstance::Start::unanswered) {
        std::fputs("velmora: a running copy holds the clock but did not answer; not starting another\n", stderr);
        return LaunchOptions::Status::runningCopyUnreachable;
    }
    if (start == SingleInstance::Start::alreadyRunning) {
        std::fputs("velmora: the clock is already running, but not on this session bus, so it cannot be brought "
                   "forward\n",
                   stderr);
        return LaunchOptions::Status::runningCopyUnreachable;
    }

    VelmoraApplication velmora(Preferences::standard(), std::get<LaunchOptions::Launch>(options).positioning);
    // Closing the clock window keeps the clock running only when a later launch can reopen it.
    if (start == SingleInstance::Start::running) {
        QApplication::setQuitOnLastWindowClosed(false);
        // The Wayland activation token goes unused: Qt 6.4's Wayland plugin takes none, and later
        // ones only through their private API or from XDG_ACTIVATION_TOKEN in the environment,
        // which must not change while the network threads read it (getaddrinfo).
        QObject::connect(&instance, &SingleInstance::activationRequested, &velmora,
                         [&velmora](const QString& startupId) { velmora.answerLaunch(startupId); });
    }
    velmora.openClockWindow();
    return QApplication::exec();
}
