// The small "Default" caption shown beside the location new windows start with.
#pragma once

#include "widgets/SecondaryLabel.h"

#include <QtCore/QLocale>

#include <optional>

class DefaultBadge : public SecondaryLabel {
    Q_OBJECT

public:
    explicit DefaultBadge(const std::optional<QLocale>& locale = std::nullopt, QWidget* parent = nullptr);
};
