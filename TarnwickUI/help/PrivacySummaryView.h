// The privacy summary's content: the application's short summary and where the full policy is,
// both Markdown with working links.
#pragma once

#include "product/TarnwickSite.h"

#include <QtCore/QLocale>
#include <QtWidgets/QWidget>

#include <optional>

class QLabel;

class PrivacySummaryView : public QWidget {
    Q_OBJECT

public:
    PrivacySummaryView(TarnwickSite::App app, const std::optional<QLocale>& locale = std::nullopt,
                       QWidget* parent = nullptr);

    // The two paragraphs: the summary, then the link to the full policy.
    QLabel* summary() const { return m_summary; }
    QLabel* more() const { return m_more; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_summary;
    QLabel* m_more;
};
