// timecheck-panel: a small window with the library's clock-check views bound to a real
// TimeCheckController, to read and to try.
//
//   timecheck-panel [--server HOST[:PORT]]... [--preferences FILE]
//
// Without --server it asks the servers chosen in its settings section; with it, exactly those
// (a loopback NTP server, say). Its preferences are its own standard store unless --preferences
// names a file.

#include "TimeCheckPanelWindow.h"

#include "preferences/Preferences.h"
#include "strings/PrintableText.h"
#include "timecheck/ServerAddress.h"
#include "timecheck/ServerTimeSource.h"
#include "timecheck/TimeCheckController.h"

#include <QtCore/QCommandLineParser>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationName(QStringLiteral("timecheck-panel"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The library's clock-check views on a real controller."));
    parser.addHelpOption();
    const QCommandLineOption server(QStringLiteral("server"),
                                    QStringLiteral("A time server to ask instead of the chosen ones (repeatable)."),
                                    QStringLiteral("HOST[:PORT]"));
    const QCommandLineOption preferencesFile(QStringLiteral("preferences"),
                                             QStringLiteral("The preferences file to use instead of the standard one."),
                                             QStringLiteral("FILE"));
    parser.addOptions({server, preferencesFile});
    parser.process(app);
    const QStringList servers = parser.values(server);
    for (const QString& name : servers) {
        if (!ServerAddress::parse(name, QStringLiteral("123"))) {
            std::fprintf(stderr, "timecheck-panel: '%s' is not HOST, HOST:PORT or [ADDRESS]:PORT\n",
                         qPrintable(PrintableText::from(name)));
            return 2;
        }
    }

    std::unique_ptr<Preferences> ownStore;
    if (parser.isSet(preferencesFile))
        ownStore = std::make_unique<Preferences>(parser.value(preferencesFile));
    Preferences& preferences = ownStore ? *ownStore : Preferences::standard();

    // The controller: its switch's key and default, the store, and a client for the servers.
    const ServerTimeSource source;
    TimeCheckController controller(TimeCheckPanelWindow::enabledKey, TimeCheckPanelWindow::enabledDefault, preferences,
                                   source);
    controller.setServers(servers);

    TimeCheckPanelWindow window(controller, preferences);
    window.show();
    controller.start();
    return app.exec();
}
