// The privacy summary window: the summary view with its padding, at the fixed width and as tall
// as its text.
#pragma once

#include "product/TarnwickSite.h"

#include <QtCore/QLocale>
#include <QtWidgets/QWidget>

#include <optional>

class PrivacySummaryView;

class PrivacyPolicyWindow : public QWidget {
    Q_OBJECT

public:
    // Also the window's object name.
    static inline const QString windowID = QStringLiteral("privacy-policy");
    static constexpr int windowWidth = 420;

    // Titled "help.privacy".
    explicit PrivacyPolicyWindow(TarnwickSite::App app, const std::optional<QLocale>& locale = std::nullopt,
                                 QWidget* parent = nullptr);

    PrivacySummaryView* view() const { return m_view; }

private:
    PrivacySummaryView* m_view;
};
