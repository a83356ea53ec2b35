// A window's refine question: holds the pending question, shows it as the refine alert over the
// window and applies the chosen answer to the clock model. One question at a time per window.
#pragma once

#include "locations/PendingRefine.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>

#include <optional>

class ClockViewModel;
class QWidget;

class RefinePrompt : public QObject {
    Q_OBJECT

public:
    // The alert opens over `window`, which owns the prompt.
    RefinePrompt(QWidget* window, ClockViewModel& model);

    // Asks `question` once control is back in the event loop (after a closing sheet is gone); a
    // question still on screen gives way to it.
    void ask(const PendingRefine& question);

    const std::optional<PendingRefine>& pending() const { return m_pending; }
    // The alert while it is on screen, else null.
    QMessageBox* alert() const { return m_alert; }

Q_SIGNALS:
    // The question was answered or dismissed.
    void finished();

private:
    void present();

    QWidget* m_window;
    ClockViewModel& m_model;
    std::optional<PendingRefine> m_pending;
    QPointer<QMessageBox> m_alert;
};
