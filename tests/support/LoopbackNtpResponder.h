// A scripted NTP server on 127.0.0.1 for the tests: it answers each request as the test says,
// so replies can be well formed, mangled, late, short, long or missing.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class LoopbackNtpResponder {
public:
    // How to answer one request. Times are relative to the request's own transmit time T1, so a
    // test with a scripted client clock gets exact round trips and offsets.
    struct Reply {
        double receiveAfter = 0;  // T2 - T1
        double transmitAfter = 0; // T3 - T1
        quint8 flags = 0x24;      // leap 0, version 4, mode 4 (server)
        quint8 stratum = 2;
        qsizetype length = 48;     // bytes sent: shorter cuts the header, longer pads with zeros
        int delayMilliseconds = 0; // wait before answering (the next request waits meanwhile)
        bool silent = false;       // never answer
        // Held back and sent only when the next request comes, just before that one's answer:
        // a reply that arrives after its exchange gave up, decided by the client's own request.
        bool late = false;
        std::function<void(QByteArray&)> mangle; // last touch on the bytes before sending
    };

    // Binds an ephemeral port on 127.0.0.1 and starts answering; requests beyond the script get
    // no answer.
    explicit LoopbackNtpResponder(QList<Reply> script = {});
    ~LoopbackNtpResponder();
    LoopbackNtpResponder(const LoopbackNtpResponder&) = delete;
    LoopbackNtpResponder& operator=(const LoopbackNtpResponder&) = delete;

    bool isListening() const { return m_socket >= 0; }
    QString port() const { return QString::number(m_port); }
    int requestCount() const { return m_requests.load(); }

    // A well-formed version 4 server reply to `request`, with absolute T2 and T3 (seconds since
    // 1970 UTC).
    static QByteArray replyTo(const QByteArray& request, double receiveTime, double transmitTime);
    // The same reply with T2 and T3 given relative to the request's T1, as a `Reply` says.
    static QByteArray replyTo(const QByteArray& request, const Reply& reply);

private:
    void serve();

    QList<Reply> m_script;
    int m_socket = -1;
    quint16 m_port = 0;
    std::atomic<int> m_requests = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};
