// One line of the recents list: title over subtitle, the in-use and default badges, and the row's
// buttons (primary action, edit when offered, remove). It reports what the user did; the list acts.
#pragma once

#include "recents/RecentsRow.h"
#include "recents/RecentsSubtitleStyle.h"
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
    // The width the row's buttons take at its trailing end, from the first one's leading edge; the list's
    // current-location row keeps as much free so the badges of all rows line up.
    int controlsWidth() const;

Q_SIGNALS:
    void pressed();
    void useRequested();
    void editRequested();
    void removeRequested();
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applySelectionLook();

    QString m_id;
    QList<QWidget*> m_buttons;
    bool m_selected = false;
};
