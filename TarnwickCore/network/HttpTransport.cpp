#include "network/HttpTransport.h"

#include "network/HttpTransfer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>
#include <QtCore/QPromise>
#include <QtCore/QThread>

#include <curl/curl.h>

#include <memory>

namespace {

// How long the application's end waits for each request still running to wind down (it is
// stopped first, so this is only the time its transfer takes to notice and close its connection).
constexpr int windDownMs = 3000;

struct RunningRequest {
    QThread* thread;
    std::shared_ptr<HttpTransfer> transfer;
};

// The requests still running, so that the application's end can stop them before the statics they
// use are gone.
struct Running {
    QMutex mutex;
    QList<RunningRequest> requests;
    bool windDownInstalled = false;
};

Running& running()
{
    static Running instance;
    return instance;
}

void windDown()
{
    QList<RunningRequest> requests;
    {
        const QMutexLocker lock(&running().mutex);
        requests = std::exchange(running().requests, {});
    }
    for (const RunningRequest& request : std::as_const(requests))
        request.transfer->stop();
    for (const RunningRequest& request : std::as_const(requests)) {
        if (request.thread->wait(QDeadlineTimer(windDownMs)))
            delete request.thread;
    }
}

void track(QThread* thread, std::shared_ptr<HttpTransfer> transfer)
{
    const QMutexLocker lock(&running().mutex);
    running().requests.append({thread, std::move(transfer)});
    if (!running().windDownInstalled) {
        running().windDownInstalled = true;
        qAddPostRoutine(windDown);
    }
}

// False when the application's end has taken the thread over already.
bool forget(QThread* thread)
{
    const QMutexLocker lock(&running().mutex);
    return running().requests.removeIf([thread](const RunningRequest& request) { return request.thread == thread; })
        > 0;
}

} // namespace

namespace HttpTransport {

QFuture<HttpGet::Result> start(const HttpGet::Request& request)
{
    // Once, before any request's thread runs.
    [[maybe_unused]] static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
    auto transfer = std::make_shared<HttpTransfer>(request);
    auto promise = std::make_shared<QPromise<HttpGet::Result>>();
    promise->start();
    QFuture<HttpGet::Result> future = promise->future();
    QThread* thread = QThread::create([transfer, promise] {
        promise->addResult(transfer->run());
        promise->finish();
    });
    thread->setObjectName(QStringLiteral("HttpGet"));
    // Deleted at once, not later: a deletion deferred to an event loop that has already ended
    // (a command line's last request) would never happen.
    QObject::connect(thread, &QThread::finished, QCoreApplication::instance(), [thread] {
        if (forget(thread))
            delete thread;
    });
    track(thread, std::move(transfer));
    thread->start();
    return future;
}

} // namespace HttpTransport

extern "C" Q_DECL_EXPORT HttpTransport::Start tarnwickHttpTransport()
{
    return &HttpTransport::start;
}
