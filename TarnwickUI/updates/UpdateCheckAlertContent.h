// The words of the alert that tells an update check's result: title, message, its one or two
// buttons, and the link the first button opens.
#pragma once

#include "updates/UpdateCheckResult.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

struct UpdateCheckAlertContent {
    QString title;
    QString message;
    QString primaryButton;
    std::optional<QString> secondaryButton;
    std::optional<QUrl> downloadURL;

    // From TarnwickUI's "update.*" texts in the language of `locale` (the user's when none).
    UpdateCheckAlertContent(const UpdateCheckResult& result, const QString& appName,
                            const std::optional<QLocale>& locale = std::nullopt);
    UpdateCheckAlertContent(QString title, QString message, QString primaryButton,
                            std::optional<QString> secondaryButton, std::optional<QUrl> downloadURL);

    bool operator==(const UpdateCheckAlertContent&) const = default;
};
