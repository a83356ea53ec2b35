// The Help menu's "About Qt" and "About Velmora" items: one pair of actions, placed into each
// menu bar that offers them. Their roles move them to the application menu on macOS.
#pragma once

#include <QtCore/QObject>

class AboutCommand;
class QAction;
class QMenu;

class AboutMenuItems : public QObject {
    Q_OBJECT

public:
    explicit AboutMenuItems(QObject* parent = nullptr);

    QAction* aboutQt() const { return m_aboutQt; }
    QAction* about() const;

    // Appends both to `help`, About Qt first, after a divider when the menu has items already.
    void place(QMenu* help) const;

private:
    QAction* m_aboutQt;
    AboutCommand* m_about;
};
