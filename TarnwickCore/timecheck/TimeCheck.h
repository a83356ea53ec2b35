// The clock check: which time servers exist and are chosen, asking them all at once, and the rule
// that judges their samples together.
#pragma once

#include "timecheck/TimeCheckState.h"
#include "timecheck/TimeSource.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

class Preferences;

namespace TimeCheck {

// Every server the application knows, in this order: Apple's, NIST's and Cloudflare's time service.
extern const QStringList servers;
inline constexpr double tolerance = 0.05;   // s: largest offset still verified, largest uncertainty accepted
inline constexpr double disagreement = 0.5; // s: largest distance between offsets that still agrees
inline constexpr bool serverDefault = true; // a server whose preference was never set is chosen

// "timeServer." + host: the Boolean preference that chooses a server.
QString serverKey(const QString& host);

// A time server of the user's own (an observatory's GPS-disciplined one, say), asked with the
// public ones: its address as text (HOST, HOST:PORT, [IPV6]:PORT), empty for none.
inline const QString ownServerKey = QStringLiteral("ownTimeServer");
// The stored own server, white space around it dropped; none when the text is empty, missing,
// not text, or not an address that ServerAddress reads.
std::optional<QString> ownServer(const Preferences& preferences);

// Whether `hosts` holds `server` under any spelling (case, a final dot, port 123 written or not);
// a text that is no server address only as it is written.
bool containsServer(const QStringList& hosts, const QString& server);

// The chosen public servers in the order of `servers`, then the own server unless it is one of
// them; all three public ones when nothing is chosen. A stored value that is not a Boolean counts
// as chosen.
QStringList chosenServers(const Preferences& preferences);
// The same with `own` in place of the stored own server.
QStringList chosenServers(const Preferences& preferences, const std::optional<QString>& own);

// Asks `source` for every host at once (all `sample` calls are made before `run` returns, so
// `source` need not outlive the future), collects the results in completion order, then calls `at`
// once for the instant of the check and judges. The future finishes on the thread that called
// `run` when that thread runs an event loop (continue with FutureCallbacks::whenFinished to be sure).
QFuture<TimeCheckState> run(const QStringList& hosts, const TimeSource& source, std::function<double()> at);

// The decision rule on a list of optional samples (absent ones are dropped).
TimeCheckState evaluate(const QList<std::optional<TimeSample>>& samples, double at);

} // namespace TimeCheck
