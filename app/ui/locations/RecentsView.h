// The content of the recents window: the clock's saved locations with the device's position as
// the first row; use, add, edit, remove, clear and choose the default. Adding never changes what
// the clock shows: a place near a recent becomes a refine question answered here.
#pragma once

#include "recents/RecentsRow.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class ClockViewModel;
class CurrentLocationRow;
class LocationEditorView;
class RecentsList;
class RefinePrompt;
struct SavedLocation;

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

private:
    void refresh();
    void openEditor(LocationEditorView* editor);

    ClockViewModel& m_model;
    RecentsList* m_list = nullptr;
    CurrentLocationRow* m_currentRow = nullptr;
    RefinePrompt* m_refine = nullptr;
    QPointer<LocationEditorView> m_editor;
};
