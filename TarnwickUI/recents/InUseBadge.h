// The small "In Use" caption shown beside the location the current window shows.
#pragma once

#include "widgets/SecondaryLabel.h"

#include <QtCore/QLocale>

#include <optional>

class InUseBadge : public SecondaryLabel {
    Q_OBJECT

public:
    explicit InUseBadge(const std::optional<QLocale>& locale = std::nullopt, QWidget* parent = nullptr);
};
