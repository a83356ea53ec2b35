// The toolbar help window: the toolbar help view in a vertically scrolling window of the fixed
// width, as tall as its content within the limits.
#pragma once

#include "help/ToolbarHelpItem.h"
#include "help/ToolbarHelpNote.h"

#include <QtWidgets/QWidget>

#include <optional>

class ToolbarHelpView;

class ToolbarHelpWindow : public QWidget {
    Q_OBJECT

public:
    // Also the window's object name.
    static inline const QString windowID = QStringLiteral("tarnwick-toolbar-help");
    static constexpr int windowWidth = 460;
    static constexpr int shortestHeight = 320;
    static constexpr int tallestHeight = 560;

    // Titled "help.menuItem" with `appName`.
    ToolbarHelpWindow(const QString& appName, const QList<ToolbarHelpItem>& items, const QList<ToolbarHelpNote>& notes,
                      const std::optional<QLocale>& locale = std::nullopt, QWidget* parent = nullptr);

    ToolbarHelpView* view() const { return m_view; }

private:
    ToolbarHelpView* m_view;
};
