// The small captions beside a recents row: "Default" beside the location new windows start with,
// "In Use" beside the one the current window shows.
#pragma once

#include "widgets/SecondaryLabel.h"

#include <QtCore/QLocale>

#include <optional>

class DefaultBadge : public SecondaryLabel {
    Q_OBJECT

public:
    explicit DefaultBadge(const std::optional<QLocale>& locale = std::nullopt, QWidget* parent = nullptr);
};

class InUseBadge : public SecondaryLabel {
    Q_OBJECT

public:
    explicit InUseBadge(const std::optional<QLocale>& locale = std::nullopt, QWidget* parent = nullptr);
};
