/*
 * Keeps at most one pending refine question and shows it as an alert from the event loop. A newer
 * question replaces the older one, and the question's identifier ties each alert to the question
 * it was opened for.
 */
#include "locations/RefinePrompt.h"

#include "location/RefineAlert.h"

#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

RefinePrompt::RefinePrompt(QWidget* window, ClockViewModel& model) : QObject(window), m_window(window), m_model(model)
{
}

void RefinePrompt::ask(const PendingRefine& question)
{
    m_pending = question;
    // The zero timer lets the caller, such as an editor's save, return before the alert opens.
    QTimer::singleShot(0, this, &RefinePrompt::present);
}

void RefinePrompt::present()
{
    if (!m_pending)
        return;
    if (m_alert) {
        if (m_alert->property("question") == m_pending->id)
            return;
        // The old question is dropped; its dismissal must not drop the new one.
        m_alert->close();
    }
    // The answers capture this copy because `m_pending` may be reset or replaced before they run.
    const PendingRefine question = *m_pending;
    m_alert = RefineAlert::open(m_window, question.request.existing.name, question.request.distance, std::nullopt,
                                RefineAlert::Answers{
                                    [this, question] { question.refine(m_model); },
                                    [this, question] { question.saveSeparately(m_model); },
                                    [this, id = question.id] {
                                        // If B has replaced A, A's late dismissal fails this test,
                                        // so B stays pending and `finished` is not emitted.
                                        if (m_pending && m_pending->id == id) {
                                            m_pending.reset();
                                            Q_EMIT finished();
                                        }
                                    },
                                });
    m_alert->setProperty("question", question.id);
}
