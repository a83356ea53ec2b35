// The NTP version 4 client's packet: building a request, converting timestamps, and checking a
// server's reply against the request it answers.
#pragma once

#include "timecheck/TimeCheckState.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>
#include <variant>

namespace NTP {

inline constexpr double unixEpochOffset = 2208988800; // seconds from 1900-01-01 to 1970-01-01 UTC
inline constexpr qsizetype packetLength = 48;         // the header without extension fields

// Where the fields we use live in the header. Every read and write of the packet goes through
// these; nothing else knows a byte offset.
namespace Field {
inline constexpr qsizetype flags = 0; // leap indicator (bits 7-6), version (5-3), mode (2-0)
inline constexpr qsizetype stratum = 1;
inline constexpr qsizetype originTimestamp = 24;   // the request's transmit time, echoed back
inline constexpr qsizetype receiveTimestamp = 32;  // T2: the request reached the server
inline constexpr qsizetype transmitTimestamp = 40; // T1 in a request, T3 in a reply
inline constexpr qsizetype timestampLength = 8;
} // namespace Field

inline constexpr quint8 clientRequestFlags = 0x23; // leap 0, version 4, mode 3 (client)

// A 48-byte client request carrying `transmitTime` (seconds since 1970 UTC), never as the
// all-zero "not set" timestamp; absent when the instant cannot be written (see `write`).
std::optional<QByteArray> request(double transmitTime);

// Writes the NTP form of `timestamp` (seconds since 1970 UTC) into the 8 bytes at `index`. The
// 32 bits of seconds count within the instant's era (136 years, the first beginning 1900-01-01
// 00:00:00 UTC, the second 2036-02-07 06:28:16 UTC): the era itself is not sent, the reader
// infers it. Returns false, leaving `bytes` untouched, when the instant is not finite or the
// 8 bytes do not fit.
bool write(double timestamp, QByteArray& bytes, qsizetype index);

// Reads the 8 bytes at `index` as an NTP timestamp, in seconds since 1970 UTC, taking the era
// that puts it within 68 years (2^31 s) of `near`, the computer's clock. 0 when the field is all
// zero (not set) or does not fit in `bytes`; not finite when `near` is not.
double timestamp(const QByteArray& bytes, qsizetype index, double near);

// Why a reply was refused, in the order the checks run (the first that fails is reported). A
// reply to another request is recognised before its contents are judged: it says nothing about
// this exchange (see UDPTimeSource).
enum class ReplyFault {
    truncated,       // shorter than the header (or the request is)
    notOurRequest,   // the origin timestamp is not our transmit timestamp
    badReceiveTime,  // our receive time is not finite
    notFromServer,   // not in server mode
    unsynchronised,  // leap indicator 3
    unknownVersion,  // neither version 3 nor 4
    badStratum,      // 0 (kiss-of-death, unspecified) or 16 and above
    noTransmitTime,  // no server transmit time, or one before 1970
    impossibleDelay, // the round trip comes out clearly negative
};

// Checks `reply` against the `request` it answers, received at `receiveTime` (which also picks
// the era of every timestamp), and measures the server; or names the first check that failed.
std::variant<TimeSample, ReplyFault> judgeReply(const QByteArray& reply, const QByteArray& request, double receiveTime,
                                                const QString& server);
// judgeReply's sample: absent when any check fails.
std::optional<TimeSample> parseReply(const QByteArray& reply, const QByteArray& request, double receiveTime,
                                     const QString& server);
// A fault in words, for the log.
const char* describe(ReplyFault fault);

} // namespace NTP
