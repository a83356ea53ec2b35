#include "network/HttpTransport.h"

#include "network/HttpTransfer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>
#include <QtCore/QThread>

namespace {

// How long the application's end waits for each request still running to wind down (it is
// aborted first, so this is only the time its sockets take to close).
constexpr int windDownMs = 3000;

// The threads of the requests still running, so that the application's end can stop them before
// the statics they use are gone.
struct Running {
    QMutex mutex;
    QList<QThread*> threads;
    bool windDownInstalled = false;
};

Running& running()
{
    static Running instance;
    return instance;
}

void windDown()
{
    QList<QThread*> threads;
    {
        const QMutexLocker lock(&running().mutex);
        threads = std::exchange(running().threads, {});
    }
    // Quitting a request's thread destroys its transfer there, which aborts the request.
    for (QThread* thread : std::as_const(threads))
        thread->quit();
    for (QThread* thread : std::as_const(threads)) {
        if (thread->wait(QDeadlineTimer(windDownMs)))
            delete thread;
    }
}

void track(QThread* thread)
{
    const QMutexLocker lock(&running().mutex);
    running().threads.append(thread);
    if (!running().windDownInstalled) {
        running().windDownInstalled = true;
        qAddPostRoutine(windDown);
    }
}

// False when the application's end has taken the thread over already.
bool forget(QThread* thread)
{
    const QMutexLocker lock(&running().mutex);
    return running().threads.removeOne(thread);
}

} // namespace

namespace HttpTransport {

QFuture<HttpGet::Result> start(const HttpGet::Request& request)
{
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("HttpGet"));
    auto* transfer = new HttpTransfer(request);
    QFuture<HttpGet::Result> future = transfer->future();
    transfer->moveToThread(thread);
    QObject::connect(thread, &QThread::started, transfer, &HttpTransfer::start);
    QObject::connect(transfer, &HttpTransfer::ended, thread, &QThread::quit, Qt::DirectConnection);
    // Deferred deletions still run on a finishing thread: the transfer, and with it the network
    // manager, ends on its own thread.
    QObject::connect(thread, &QThread::finished, transfer, &QObject::deleteLater);
    // Deleted at once, not later: a deletion deferred to an event loop that has already ended
    // (a command line's last request) would never happen.
    QObject::connect(thread, &QThread::finished, QCoreApplication::instance(), [thread] {
        if (forget(thread))
            delete thread;
    });
    track(thread);
    thread->start();
    return future;
}

} // namespace HttpTransport

extern "C" Q_DECL_EXPORT HttpTransport::Start tarnwickHttpTransport()
{
    return &HttpTransport::start;
}
