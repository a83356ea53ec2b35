// A time source for tests that answers from a script: per host a sample or no reply, given at
// once or held until the test releases it, so a check can be caught while it runs.
#pragma once

#include "timecheck/TimeSource.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPromise>
#include <QtCore/QStringList>

#include <memory>

class ScriptedTimeSource final : public TimeSource {
public:
    // The answer for `host` from now on; a host without one gets no reply.
    void answer(const QString& host, std::optional<TimeSample> sample);
    // The same offset and round trip from every host asked (each sample names its host).
    void answerAll(double offset, double roundTrip);
    // No host replies.
    void answerNone();

    // Held: requests wait until release(); otherwise they are answered at once.
    void hold(bool held) { m_held = held; }
    // Answers every held request with the host's current answer.
    void release();
    qsizetype heldRequests() const { return m_pending.size(); }

    // Every host asked, in order of asking.
    QStringList asked() const { return m_asked; }

    QFuture<std::optional<TimeSample>> sample(const QString& host) const override;

private:
    struct Pending {
        QString host;
        std::shared_ptr<QPromise<std::optional<TimeSample>>> promise;
    };
    std::optional<TimeSample> answerFor(const QString& host) const;

    QHash<QString, std::optional<TimeSample>> m_answers;
    std::optional<std::pair<double, double>> m_answerAll;
    bool m_held = false;
    mutable QList<Pending> m_pending;
    mutable QStringList m_asked;
};
