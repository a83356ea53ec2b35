// The editable list of saved locations: rows with badges and buttons, selection, context menus,
// the delete key, toolbar actions for the owning window and the clear-all confirmation. It holds no
// data of its own: it reports what the user asked for through signals, and the owner passes new
// rows after it acted.
#pragma once

#include "recents/RecentsPrimaryAction.h"
#include "recents/RecentsRow.h"
#include "recents/RecentsWording.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <optional>

class QAction;
class QMenu;
class QMessageBox;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class RecentsRowView;

class RecentsList : public QWidget {
    Q_OBJECT

public:
    // What the owner can do besides using, removing and clearing: the controls for anything it
    // cannot do are not shown.
    struct Offers {
        bool add = false;
        bool edit = false;
        bool makeDefault = false;
    };

    // `leading`, when given, is shown above the rows inside the list (the list takes ownership).
    RecentsList(QList<RecentsRow> rows, RecentsPrimaryAction primaryAction, RecentsSubtitleStyle subtitleStyle,
                QString clearMessage, std::optional<QLocale> locale, Offers offers, QWidget* leading = nullptr,
                QWidget* parent = nullptr);
    ~RecentsList() override;

    // The owner's new rows, after one of its callbacks changed them.
    void setRows(QList<RecentsRow> rows);
    const QList<RecentsRow>& rows() const { return m_rows; }

    const std::optional<QString>& selection() const { return m_selection; }
    void select(const std::optional<QString>& id);

    // For the owning window: its title, its frame-autosave name, and the toolbar actions in order
    // (add when offered, remove the selected row, clear all). The remove action also serves as the
    // Edit menu's delete command.
    QString navigationTitle() const { return m_wording.title(); }
    static QString autosaveName() { return QStringLiteral("RecentsWindow"); }
    QList<QAction*> toolbarActions() const;
    QAction* removeSelectedAction() const { return m_removeAction; }
    QAction* clearAllAction() const { return m_clearAction; }

    bool isShowingEmptyState() const;
    // The clear-all confirmation while it is open, else null.
    QMessageBox* clearConfirmation() const;
    // The context menu of a row (the caller owns it); null for an unknown id.
    QMenu* contextMenu(const QString& id);

Q_SIGNALS:
    void addRequested();
    void editRequested(const QString& id);
    void useRequested(const QString& id);
    void makeDefaultRequested(const QString& id);
    // The row's selection is cleared after the owner has answered (and maybe passed new rows).
    void removeRequested(const QString& id);
    void clearAllRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    void removeRow(const QString& id);
    void removeSelected();
    void confirmClear();
    void moveSelection(int step);
    void updateActions();
    void alignLeadingRow();
    // Tab stops at one line of the list, the selected one or else the first.
    void updateTabStop();
    // Wide enough that every line shows its badges and buttons whole beside the scroll bar.
    void fitWidthToRows();
    RecentsRowView* rowView(const std::optional<QString>& id) const;
    std::optional<RecentsRow> row(const QString& id) const;

    QList<RecentsRow> m_rows;
    RecentsSubtitleStyle m_subtitleStyle;
    QString m_clearMessage;
    RecentsWording m_wording;
    Offers m_offers;
    QWidget* m_leading = nullptr;

    std::optional<QString> m_selection;
    QPointer<QMessageBox> m_confirmation;

    QStackedWidget* m_pages = nullptr;
    QWidget* m_emptyState = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_listPage = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QWidget* m_hint = nullptr;
    QList<RecentsRowView*> m_rowViews;

    QAction* m_addAction = nullptr;
    QAction* m_removeAction = nullptr;
    QAction* m_clearAction = nullptr;
};
