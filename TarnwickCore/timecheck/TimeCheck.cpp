#include "timecheck/TimeCheck.h"

#include "preferences/Preferences.h"
#include "timecheck/ServerAddress.h"
#include "timecheck/TimeCheckLogging.h"

#include <QtCore/QObject>
#include <QtCore/QPromise>

#include <algorithm>
#include <cmath>

namespace TimeCheck {

const QStringList servers = {
    QStringLiteral("time.apple.com"),
    QStringLiteral("time.nist.gov"),
    QStringLiteral("time.cloudflare.com"),
};

QString serverKey(const QString& host)
{
    return QStringLiteral("timeServer.") + host;
}

std::optional<QString> ownServer(const Preferences& preferences)
{
    const QString text = preferences.string(ownServerKey).value_or(QString()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (!ServerAddress::parse(text, QStringLiteral("123"))) {
        // Read on every change of the preferences: said only to whoever asks for debug output.
        qCDebug(lcTimeCheck).noquote() << "ignoring the own time server under" << ownServerKey
                                       << "- it is not a server address";
        return std::nullopt;
    }
    return text;
}

bool containsServer(const QStringList& hosts, const QString& server)
{
    const QString defaultPort = QStringLiteral("123");
    const auto address = ServerAddress::parse(server, defaultPort);
    if (!address)
        return hosts.contains(server);
    return std::any_of(hosts.cbegin(), hosts.cend(), [&](const QString& host) {
        const auto other = ServerAddress::parse(host, defaultPort);
        return other ? other->isSameServerAs(*address) : host == server;
    });
}

QStringList chosenServers(const Preferences& preferences)
{
    return chosenServers(preferences, ownServer(preferences));
}

QStringList chosenServers(const Preferences& preferences, const std::optional<QString>& own)
{
    QStringList chosen;
    for (const QString& host : servers) {
        // Only a stored false leaves a server out; a missing or mistyped value keeps it.
        if (preferences.boolean(serverKey(host)) != false)
            chosen.append(host);
    }
    // The own server may stand alone (a network without the internet); it is asked once, or it
    // would have two votes.
    if (own && !containsServer(chosen, *own))
        chosen.append(*own);
    return chosen.isEmpty() ? servers : chosen;
}

namespace {

// Lives on the thread that called `run`: the samples arrive there in the order they finish, and
// the judged state leaves from there. It owns itself and goes once the promise is fulfilled, so
// the check completes even when whoever started it is gone.
class SampleCollector : public QObject {
public:
    SampleCollector(qsizetype expected, std::function<double()> at) : m_expected(expected), m_at(std::move(at))
    {
        m_promise.start();
    }

    QFuture<TimeCheckState> future() { return m_promise.future(); }

    void add(std::optional<TimeSample> sample)
    {
        m_samples.append(std::move(sample));
        if (m_samples.size() == m_expected)
            finish();
    }

    void finish()
    {
        m_promise.addResult(evaluate(m_samples, m_at()));
        m_promise.finish();
        deleteLater();
    }

private:
    qsizetype m_expected;
    std::function<double()> m_at;
    QList<std::optional<TimeSample>> m_samples;
    QPromise<TimeCheckState> m_promise;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

QFuture<TimeCheckState> run(const QStringList& hosts, const TimeSource& source, std::function<double()> at)
{
    auto* collector = new SampleCollector(hosts.size(), std::move(at));
    QFuture<TimeCheckState> result = collector->future();
    if (hosts.isEmpty()) {
        collector->finish();
        return result;
    }
    for (const QString& host : hosts) {
        // A source that cancels its future (against its contract) still counts as an absent
        // sample, so the check always ends.
        source.sample(host)
            .then(collector,
                  [collector](QFuture<std::optional<TimeSample>> finished) {
                      collector->add(finished.resultCount() > 0 ? finished.resultAt(0) : std::nullopt);
                  })
            .onCanceled(collector, [collector] { collector->add(std::nullopt); });
    }
    return result;
}

TimeCheckState evaluate(const QList<std::optional<TimeSample>>& samples, double at)
{
    QList<TimeSample> agreeing;
    for (const auto& sample : samples) {
        if (sample)
            agreeing.append(*sample);
    }

    // With three or more servers an outlier is outvoted: keep those near the median, and give up
    // unless they are a strict majority.
    const qsizetype count = agreeing.size();
    if (count >= 3) {
        QList<double> offsets;
        for (const TimeSample& sample : agreeing)
            offsets.append(sample.offset);
        const double middle = median(offsets);
        QList<TimeSample> nearMedian;
        for (const TimeSample& sample : agreeing) {
            if (std::abs(sample.offset - middle) <= disagreement)
                nearMedian.append(sample);
        }
        if (2 * nearMedian.size() <= count)
            return TimeCheckState::unavailable(TimeCheckFailure::serversDisagree, at);
        agreeing = nearMedian;
    }

    if (agreeing.isEmpty())
        return TimeCheckState::unavailable(TimeCheckFailure::noReply, at);

    // min_element keeps the first of equal round trips: the earlier sample wins a tie.
    const TimeSample best =
        *std::min_element(agreeing.cbegin(), agreeing.cend(),
                          [](const TimeSample& a, const TimeSample& b) { return a.roundTrip < b.roundTrip; });
    const auto [lowest, highest] =
        std::minmax_element(agreeing.cbegin(), agreeing.cend(),
                            [](const TimeSample& a, const TimeSample& b) { return a.offset < b.offset; });

    if (highest->offset - lowest->offset > disagreement)
        return TimeCheckState::unavailable(TimeCheckFailure::serversDisagree, at);
    if (std::abs(best.offset) > tolerance)
        return TimeCheckState::corrected(best, at);
    if (best.uncertainty() > tolerance)
        return TimeCheckState::unavailable(TimeCheckFailure::tooImprecise, at);
    return TimeCheckState::verified(best, at);
}

} // namespace TimeCheck
