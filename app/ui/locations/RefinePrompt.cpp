/*
 * Asks one refine question at a time and applies the answer to the model. ask() only records the
 * question, and present() opens the alert from the event loop. The alert's two choices put their
 * result in a shared slot, which its closing step then reports; the slot stays empty if neither
 * was chosen.
 */
#include "locations/RefinePrompt.h"

#include "location/RefineAlert.h"
#include "locations/LocationEditorView.h"

#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

RefinePrompt::RefinePrompt(QWidget* window, ClockViewModel& model) : QObject(window), m_window(window), m_model(model)
{
}

void RefinePrompt::ask(const PendingRefine& question, QWidget* over, Answered answered)
{
    m_pending = question;
    m_over = over;
    m_answered = std::move(answered);
    QTimer::singleShot(0, this, &RefinePrompt::present);
}

void RefinePrompt::askOver(LocationEditorView* sheet, const PendingRefine& question)
{
    // The sheet may be gone by the time the answer comes. The nearby recent's identifier tells a
    // move from a separate save.
    ask(question, sheet,
        [sheet = QPointer(sheet), existing = question.request.existing.id](const std::optional<SavedLocation>& stored) {
            if (!sheet)
                return;
            if (!stored)
                sheet->resumeEditing();
            else if (stored->id == existing)
                sheet->accept(); // moving the nearby recent keeps its name, as the user chose
            else
                sheet->savedAs(stored->name);
        });
}

void RefinePrompt::present()
{
    if (!m_pending)
        return;
    if (m_alert) {
        // Two quick calls of ask() queue two presents: the first shows the newer question, the
        // second finds it already up.
        if (m_alert->property("question") == m_pending->id)
            return;
        // The old question is dropped; its dismissal must not drop the new one.
        m_alert->close();
    }
    const PendingRefine question = *m_pending;
    // The answer is told after the alert has closed, whichever way it was closed.
    auto stored = std::make_shared<std::optional<SavedLocation>>();
    // Taken out of the member, so a later ask() can't replace the callback belonging to this
    // alert.
    Answered answered = std::exchange(m_answered, {});
    m_alert = RefineAlert::open(m_over ? m_over.data() : m_window, question.request.existing.name,
                                question.request.distance, std::nullopt,
                                RefineAlert::Answers{
                                    [this, question, stored] { *stored = question.refine(m_model); },
                                    [this, question, stored] { *stored = question.saveSeparately(m_model); },
                                    [this, id = question.id, stored, answered] {
                                        if (answered)
                                            answered(*stored);
                                        // If question 2 was asked while 1 was open, closing 1
                                        // leaves 2 pending and emits nothing.
                                        if (m_pending && m_pending->id == id) {
                                            m_pending.reset();
                                            Q_EMIT finished();
                                        }
                                    },
                                });
    m_alert->setProperty("question", question.id);
}
