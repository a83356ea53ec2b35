// The "About <application>" menu item: it opens the about panel with the application's name,
// acknowledgements and optional dedication. Its about role moves it to the application menu on macOS.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <optional>

class QAction;

class AboutCommand : public QObject {
    Q_OBJECT

public:
    // `acknowledgements` is Markdown (see AboutPanelView).
    AboutCommand(const QString& appName, const QString& acknowledgements,
                 const std::optional<QString>& dedication = std::nullopt,
                 const std::optional<QLocale>& locale = std::nullopt, QObject* parent = nullptr);

    // One action, placed into every menu bar that offers it.
    QAction* action() const { return m_action; }

private:
    QAction* m_action;
};
