// The recents list's first line, standing for the computer's own position: its badges, and a
// make-default button (and context-menu item) while it is not the default.
#pragma once

#include <QtCore/QLocale>
#include <QtWidgets/QWidget>

#include <optional>

class QHBoxLayout;
class QMenu;

class CurrentLocationRow : public QWidget {
    Q_OBJECT

public:
    CurrentLocationRow(bool inUse, bool isDefault, const std::optional<QLocale>& locale, QWidget* parent = nullptr);

    // The owner's new state, after its callback ran or its data changed.
    void setState(bool inUse, bool isDefault);
    bool inUse() const { return m_inUse; }
    bool isDefault() const { return m_isDefault; }

    // Room kept free after the badges, where the rows below have their buttons.
    void setTrailingSpace(int width);

    // The row's context menu (the caller owns it); null while it is the default (nothing to offer).
    QMenu* contextMenu();

Q_SIGNALS:
    void makeDefaultRequested();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void rebuildTrailing();

    bool m_inUse;
    bool m_isDefault;
    std::optional<QLocale> m_locale;
    QHBoxLayout* m_line = nullptr;
    QWidget* m_trailingSpace = nullptr;
    QList<QWidget*> m_trailing;
};
