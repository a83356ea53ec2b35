/*
 * Answers time requests through futures, either already finished on return or kept in a pending
 * list until release(). Both paths look the answer up in answerFor(), where a host's own entry
 * goes before the common one.
 */
#include "ScriptedTimeSource.h"

void ScriptedTimeSource::answer(const QString& host, std::optional<TimeSample> sample)
{
    m_answers.insert(host, std::move(sample));
}

void ScriptedTimeSource::answerAll(double offset, double roundTrip)
{
    m_answers.clear();
    m_answerAll = std::pair{offset, roundTrip};
}

void ScriptedTimeSource::answerNone()
{
    m_answers.clear();
    m_answerAll.reset();
}

void ScriptedTimeSource::release()
{
    // The list is emptied first, so a request made while these promises finish joins a new list
    // instead of the one being walked.
    const auto pending = std::exchange(m_pending, {});
    for (const Pending& request : pending) {
        request.promise->addResult(answerFor(request.host));
        request.promise->finish();
    }
}

std::optional<TimeSample> ScriptedTimeSource::answerFor(const QString& host) const
{
    // A stored empty answer counts as found, which keeps one host silent even after answerAll().
    if (const auto found = m_answers.constFind(host); found != m_answers.cend())
        return *found;
    if (m_answerAll)
        return TimeSample{m_answerAll->first, m_answerAll->second, host};
    return std::nullopt;
}

QFuture<std::optional<TimeSample>> ScriptedTimeSource::sample(const QString& host) const
{
    m_asked.append(host);
    auto promise = std::make_shared<QPromise<std::optional<TimeSample>>>();
    promise->start();
    QFuture<std::optional<TimeSample>> future = promise->future();
    if (m_held) {
        m_pending.append({host, promise});
    } else {
        promise->addResult(answerFor(host));
        promise->finish();
    }
    return future;
}
