// The toolbar help's content: a heading, one row per toolbar button (its symbol beside its title
// and explanation) and the application's notes.
#pragma once

#include "help/ToolbarHelpItem.h"
#include "help/ToolbarHelpNote.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <optional>

class QBoxLayout;
class QLabel;

// Texts follow the desktop's text size; at an accessibility size each row puts its text below
// the symbol instead of beside it. A change of the application font applies at once.
class ToolbarHelpView : public QWidget {
    Q_OBJECT

public:
    ToolbarHelpView(const QList<ToolbarHelpItem>& items, const QList<ToolbarHelpNote>& notes,
                    const std::optional<QLocale>& locale = std::nullopt, QWidget* parent = nullptr);

    // Whether the rows stack (text below the symbol).
    bool rowsStack() const { return m_stacked; }

protected:
    bool event(QEvent* event) override;

private:
    struct Row {
        QBoxLayout* layout;
        QLabel* symbol;
        QString symbolName;
    };
    void applyTextSize();

    QList<Row> m_rows;
    // Each label with its size in pixels at the default text size, and whether it is bold.
    QList<std::tuple<QLabel*, qreal, bool>> m_texts;
    bool m_stacked = false;
};
