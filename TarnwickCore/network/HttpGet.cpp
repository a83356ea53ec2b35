#include "network/HttpGet.h"

#include "network/HttpTransport.h"
#include "platform/ProgramModule.h"

#include <QtCore/QLoggingCategory>

#ifndef Q_OS_MACOS
// Defined where a program links the transport in (the tests); elsewhere it comes from its module.
extern "C" __attribute__((weak)) HttpTransport::Start tarnwickHttpTransport();
#endif

Q_LOGGING_CATEGORY(lcHttpGet, "tarnwick.http")

namespace {

struct Transport {
    HttpTransport::Start start = nullptr;
    // Why the module could not be loaded.
    QString error;
};

HttpTransport::Start linkedTransport()
{
#ifdef Q_OS_MACOS
    // A bundle carries its code in itself: there the transport is part of the core.
    return &HttpTransport::start;
#else
    return tarnwickHttpTransport ? tarnwickHttpTransport() : nullptr;
#endif
}

Transport load()
{
    if (const HttpTransport::Start linked = linkedTransport())
        return {linked, {}};
    QString error;
    const auto entry = reinterpret_cast<decltype(&tarnwickHttpTransport)>(
        ProgramModule::entry(TARNWICK_HTTP_MODULE_FROM_PROGRAM, "tarnwickHttpTransport", error));
    if (!entry) {
        qCWarning(lcHttpGet).noquote() << "no HTTP request can be sent:" << error;
        return {nullptr, error};
    }
    return {entry(), {}};
}

} // namespace

namespace HttpGet {

QFuture<Result> get(const Request& request)
{
    static const Transport transport = load();
    if (transport.start)
        return transport.start(request);
    return QtFuture::makeReadyFuture<Result>(Failure{
        Failure::Kind::transport, QStringLiteral("Could not reach %1: %2").arg(request.serverName, transport.error)});
}

} // namespace HttpGet
