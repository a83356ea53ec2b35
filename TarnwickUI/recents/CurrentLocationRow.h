// The recents list's first line, standing for the computer's own position: its badges, and a
// make-default button (and context-menu item) while it is not the default.
#pragma once

#include <QtCore/QLocale>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QMenu;

class CurrentLocationRow : public QWidget {
    Q_OBJECT

public:
    CurrentLocationRow(bool inUse, bool isDefault, const std::optional<QLocale>& locale,
                       std::function<void()> makeDefault, QWidget* parent = nullptr);

    // The owner's new state, after its callback ran or its data changed.
    void setState(bool inUse, bool isDefault);
    bool inUse() const { return m_inUse; }
    bool isDefault() const { return m_isDefault; }

    // The row's context menu (the caller owns it); null while it is the default (nothing to offer).
    QMenu* contextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void rebuildTrailing();
    void makeDefault();

    bool m_inUse;
    bool m_isDefault;
    std::optional<QLocale> m_locale;
    std::function<void()> m_makeDefault;
    QHBoxLayout* m_line = nullptr;
    QList<QWidget*> m_trailing;
};
