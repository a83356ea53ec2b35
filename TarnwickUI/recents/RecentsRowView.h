// One line of the recents list: title over subtitle, the in-use and default badges, and the row's
// buttons (primary action, edit when offered, remove). It takes the keyboard focus as a list item
// (Return uses it, F2 edits it, the menu key opens its context menu, the arrows move to the next
// line). It reports what the user did; the list acts.
#pragma once

#include "recents/RecentsRow.h"
#include "recents/RecentsWording.h"

#include <QtWidgets/QWidget>

class RecentsRowView : public QWidget {
    Q_OBJECT

public:
    RecentsRowView(const RecentsRow& row, RecentsSubtitleStyle style, const RecentsWording& wording, bool canEdit,
                   QWidget* parent = nullptr);

    const QString& id() const { return m_id; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Whether Tab stops at this line and its buttons: the list's current line only, so that Tab
    // crosses the list in one step (the arrows move within it).
    void setTabStop(bool tabStop);
    const QString& title() const { return m_title; }
    // The subtitle and the badges, as a screen reader says them after the title.
    QString description() const { return m_description; }
    // The width the row's buttons take at its trailing end, from the first one's leading edge; the list's
    // current-location row keeps as much free so the badges of all rows line up.
    int controlsWidth() const;

Q_SIGNALS:
    void pressed();
    void useRequested();
    void editRequested();
    void removeRequested();
    void contextMenuRequested(const QPoint& globalPos);
    // The arrow keys: move the selection this many lines.
    void stepRequested(int step);
    void focused();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applySelectionLook();

    QString m_id;
    QString m_title;
    QString m_description;
    bool m_canEdit = false;
    QList<QWidget*> m_buttons;
    bool m_selected = false;
};
