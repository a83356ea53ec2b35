// A window's refine question: holds the pending question, shows it as the refine alert over the
// window and applies the chosen answer to the clock model. One question at a time per window.
#pragma once

#include "locations/PendingRefine.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <optional>

class ClockViewModel;
class LocationEditorView;
class QWidget;

class RefinePrompt : public QObject {
    Q_OBJECT

public:
    // The alert opens over `window`, which owns the prompt.
    RefinePrompt(QWidget* window, ClockViewModel& model);

    // What became of a question: the recent it stored, or none when the user backed out.
    using Answered = std::function<void(const std::optional<SavedLocation>&)>;

    // Asks `question` once control is back in the event loop, over `over` when given (a sheet
    // that waits for the answer) or else the window; a question still on screen gives way to it.
    void ask(const PendingRefine& question, QWidget* over = nullptr, Answered answered = {});

    // Asks about the place an open sheet is saving; the sheet stays under the question, closes
    // once it is answered (saying under what name a separate recent was saved) and returns to
    // what was typed when the user backs out.
    void askOver(LocationEditorView* sheet, const PendingRefine& question);

    const std::optional<PendingRefine>& pending() const { return m_pending; }
    // The alert while it is on screen, else null.
    QMessageBox* alert() const { return m_alert; }

Q_SIGNALS:
    // The question was answered or dismissed.
    void finished();

private:
    void present();

    QWidget* m_window;
    QPointer<QWidget> m_over;
    Answered m_answered;
    ClockViewModel& m_model;
    std::optional<PendingRefine> m_pending;
    QPointer<QMessageBox> m_alert;
};
