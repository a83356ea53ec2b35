// The content of the recents window: the clock's saved locations with the device's position as
// the first row; use, add, edit, remove, clear and choose the default. Adding never changes what
// the clock shows: a place near a recent becomes a refine question answered here. A removal can be
// undone (Ctrl+Z, or the notice's Undo) for as long as its notice shows.
#pragma once

#include "locations/SavedLocation.h"
#include "recents/RecentsRow.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <optional>

class ClockViewModel;
class CurrentLocationRow;
class QAction;
class QLabel;
class QTimer;
class LocationEditorView;
class RecentsList;
class RefinePrompt;

class RecentsView : public QWidget {
    Q_OBJECT

public:
    explicit RecentsView(ClockViewModel& model, QWidget* parent = nullptr);

    RecentsList* list() const { return m_list; }
    CurrentLocationRow* currentLocationRow() const { return m_currentRow; }
    RefinePrompt* refinePrompt() const { return m_refine; }
    // The add or edit sheet while one is open, else null.
    LocationEditorView* editor() const;

    // The sheets, as the list's add button and edit controls open them.
    void showAdd();
    void edit(const SavedLocation& recent);

    // The list's rows for the model's recents, shown location and default.
    static QList<RecentsRow> rows(const ClockViewModel& model);
    static QString clearMessage();

    // Removes a recent, keeping what undoing needs, and shows the notice that offers it.
    void remove(const SavedLocation& recent);
    // Puts the last removed recent back where it was, the default and the shown location too.
    void undoRemoval();
    QAction* undoAction() const { return m_undo; }
    // How long the notice, and the chance to undo, lasts.
    static constexpr int undoNoticeMs = 10000;

private:
    void refresh();
    void openEditor(LocationEditorView* editor);
    void forgetRemoval();

    struct Removal {
        SavedLocation recent;
        qsizetype position = 0;
        bool wasDefault = false;
        bool wasShown = false;
    };

    ClockViewModel& m_model;
    RecentsList* m_list = nullptr;
    CurrentLocationRow* m_currentRow = nullptr;
    RefinePrompt* m_refine = nullptr;
    QPointer<LocationEditorView> m_editor;
    std::optional<Removal> m_removal;
    QWidget* m_undoNotice = nullptr;
    QLabel* m_undoText = nullptr;
    QAction* m_undo = nullptr;
    QTimer* m_undoTimer = nullptr;
};
