/*
 * Installs a Qt message handler around the application object's construction. Messages that are
 * not fatal are queued and replayed in order by started(), while a fatal one naming the platform
 * plugin ends the process at once. watchStart() has to come first, because the fatal path and the
 * replay both call through `previous`.
 */
#include "DisplayRequirement.h"

#include "LaunchOptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previous = nullptr;
QList<Held>& held()
{
    static QList<Held> messages;
    return messages;
}

QByteArray displayNamed()
{
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (qEnvironmentVariableIsSet(variable))
            return QByteArray(variable) + '=' + qgetenv(variable);
    }
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

void holdDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool platformFailed = type == QtFatalMsg && text.contains(QLatin1String("platform plugin"));
    if (platformFailed) {
        std::fprintf(stderr, "velmora: no display can be used (%s)\n", displayNamed().constData());
        std::fflush(stderr);
        // _Exit runs no exit handlers or destructors and need not flush streams, hence the flush
        // before it.
        std::_Exit(LaunchOptions::Status::noDisplay);
    }
    // Qt aborts once the handler returns from a fatal message, so a queued one would never be
    // replayed.
    if (type == QtFatalMsg) {
        previous(type, context, text);
        return;
    }
    held().append({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

namespace DisplayRequirement {

void watchStart()
{
    previous = qInstallMessageHandler(holdDuringStart);
}

void started()
{
    qInstallMessageHandler(previous);
    for (const Held& message : std::as_const(held())) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    held().clear();
}

} // namespace DisplayRequirement
