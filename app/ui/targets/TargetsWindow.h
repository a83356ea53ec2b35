// The Targets window: the user's targets with their live hour angle, transit, altitude,
// azimuth, airmass, rise and set for the place the clock shows, and a Tonight line. Refreshed once
// a second while it is shown, on the clock's own beat (no wakeup of its own), not at all while
// hidden.
#pragma once

#include "targets/TargetList.h"

#include <QtWidgets/QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class ClockViewModel;
class Preferences;
class QAction;
class QLabel;
class QScreen;
class QSortFilterProxyModel;
class QTableView;
class SesameResolver;
class TargetsTable;

class TargetsWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize defaultSize{820, 360};

    // The frame, the list and the resolver's URL come from `preferences`; both must outlive the
    // window.
    TargetsWindow(ClockViewModel& model, Preferences& preferences, QWidget* parent = nullptr);
    ~TargetsWindow() override;

    TargetsTable* table() const { return m_table; }
    QTableView* view() const { return m_view; }
    QLabel* tonight() const { return m_tonight; }
    QAction* addAction() const { return m_add; }
    QAction* editAction() const { return m_edit; }
    QAction* removeAction() const { return m_remove; }
    QAction* undoRemoveAction() const { return m_undoRemove; }
    QAction* moveUpAction() const { return m_moveUp; }
    QAction* moveDownAction() const { return m_moveDown; }
    QAction* copyAction() const { return m_copy; }
    bool isRefreshing() const { return m_beat != nullptr; }

    // Reads the clock's place and instant and recomputes the table.
    void refresh();
    // Opens the editor; tests replace how it is run (the default runs it modally).
    using EditorRunner = std::function<void(QDialog&)>;
    void setEditorRunner(EditorRunner runner) { m_runEditor = std::move(runner); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The selected row in the list's own order; none without a selection.
    std::optional<int> selectedRow() const;
    void selectRow(int row);
    // The list's rows in the order the view shows them.
    QList<int> shownOrder() const;
    void edit(std::optional<int> row);
    void updateActions();
    void setTonightText(const QString& text);
    // Keeps the Tonight line's height at what its lines need at its width, so the window cannot be
    // made too low to show all of it.
    void keepTonightWhole();
    // The instant the clock shows (Unix seconds, UTC, corrected by its clock check).
    double shownInstant() const;
    // Fits the columns to their texts, the name column taking what is left.
    void fitColumns();
    void centreOn(const QScreen* screen);
    // Widens the window to show every column whole, within its screen; `final` when the columns
    // were fitted to a place's values, not only to their titles.
    void widenToColumns(bool final);

    ClockViewModel& m_model;
    Preferences& m_preferences;
    TargetsTable* m_table;
    QSortFilterProxyModel* m_sorted;
    QTableView* m_view;
    QLabel* m_tonight;
    SesameResolver* m_resolver;
    QAction* m_add;
    QAction* m_edit;
    QAction* m_remove;
    QAction* m_undoRemove;
    QAction* m_moveUp;
    QAction* m_moveDown;
    QAction* m_copy;
    // The subscription to the clock's beat while shown, and the second last shown.
    std::unique_ptr<QObject> m_beat;
    double m_shownSecond = 0;
    EditorRunner m_runEditor;
    // The last removed target and where it stood, until its removal is undone.
    struct Removed {
        int row;
        NamedTarget target;
    };
    std::optional<Removed> m_removed;
    // The columns are fitted to their texts on the next refresh (the list or the place changed).
    bool m_fitColumns = true;
    // The window has no saved frame yet: its first fitted columns set its width.
    bool m_fitWindow = false;
};
