/*
 * Answers NTP requests from a thread of its own, so a test may block in its client while replies
 * are made. The constructor binds the socket and starts serve(), which matches the nth datagram
 * with the nth script entry and builds the reply from the request's own transmit time. The request
 * count and the stop flag are atomic because both threads use them; the script is only read once
 * the thread runs.
 */
#include "LoopbackNtpResponder.h"

#include "timecheck/NTP.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <utility>

LoopbackNtpResponder::LoopbackNtpResponder(QList<Reply> script) : m_script(std::move(script))
{
    m_socket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address is read back because binding to port 0 leaves the choice of port to the system.
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (m_socket >= 0)
            close(m_socket);
        m_socket = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    // Started last, so the thread sees the socket and script complete; after a failed bind there
    // is no thread to join.
    m_thread = std::thread([this] { serve(); });
}

LoopbackNtpResponder::~LoopbackNtpResponder()
{
    m_stopping = true;
    // Joining before closing keeps the thread from using a closed descriptor.
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        close(m_socket);
}

QByteArray LoopbackNtpResponder::replyTo(const QByteArray& request, double receiveTime, double transmitTime)
{
    QByteArray reply(NTP::packetLength, '\0');
    reply[NTP::Field::flags] = char(0x24);
    reply[NTP::Field::stratum] = 2;
    // The request's transmit timestamp is copied byte for byte, so the client can match the reply
    // to its request without rounding.
    reply.replace(NTP::Field::originTimestamp, NTP::Field::timestampLength,
                  request.mid(NTP::Field::transmitTimestamp, NTP::Field::timestampLength));
    NTP::write(receiveTime, reply, NTP::Field::receiveTimestamp);
    NTP::write(transmitTime, reply, NTP::Field::transmitTimestamp);
    return reply;
}

QByteArray LoopbackNtpResponder::replyTo(const QByteArray& request, const Reply& script)
{
    // Any era will do: the reply's timestamps are written modulo the era, as the request's was.
    const double sentAt = NTP::timestamp(request, NTP::Field::transmitTimestamp, 0);
    QByteArray reply = replyTo(request, sentAt + script.receiveAfter, sentAt + script.transmitAfter);
    reply[NTP::Field::flags] = static_cast<char>(script.flags);
    reply[NTP::Field::stratum] = static_cast<char>(script.stratum);
    // Cuts or pads to the scripted length: 20 keeps the first 20 bytes, 60 fills the end with
    // zeros. It runs before mangle, which therefore sees the final size.
    reply = reply.leftJustified(script.length, '\0', true);
    if (script.mangle)
        script.mangle(reply);
    return reply;
}

void LoopbackNtpResponder::serve()
{
    QByteArray held;
    while (!m_stopping) {
        pollfd waiting{m_socket, POLLIN, 0};
        // The 20 ms timeout lets the loop notice the stop flag when no request comes.
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        char buffer[512];
        sockaddr_storage client{};
        socklen_t clientLength = sizeof client;
        const ssize_t received =
            recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&client), &clientLength);
        if (received < 0)
            continue;
        // Silent and unscripted requests are counted too, so each uses up its index.
        const int index = m_requests++;
        const auto answer = [&](const QByteArray& reply) {
            sendto(m_socket, reply.constData(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), clientLength);
        };
        // A held reply goes out even if the current request gets no answer. With a late entry
        // followed by a normal one, the first request gets nothing and the second gets two
        // datagrams, the old reply first.
        if (!held.isEmpty())
            answer(std::exchange(held, {}));
        if (index >= m_script.size() || m_script[index].silent)
            continue;
        const Reply& script = m_script[index];
        if (script.delayMilliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMilliseconds));
        const QByteArray reply = replyTo(QByteArray(buffer, received), script);
        if (script.late)
            held = reply;
        else
            answer(reply);
    }
}
