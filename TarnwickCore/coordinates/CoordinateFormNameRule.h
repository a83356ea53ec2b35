// Whether validating a coordinate form demands a non-empty name.
#pragma once

enum class CoordinateFormNameRule {
    required,
    optional,
};
