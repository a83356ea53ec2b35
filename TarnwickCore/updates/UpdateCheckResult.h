// What an update check found: the installed version is current, a newer one can be downloaded,
// or the check failed.
#pragma once

#include "updates/UpdateCheckFailure.h"
#include "updates/VersionNumber.h"

#include <QtCore/QUrl>

#include <type_traits>
#include <variant>

class UpdateCheckResult {
public:
    struct UpToDate {
        VersionNumber installed;
        bool operator==(const UpToDate&) const = default;
    };
    struct UpdateAvailable {
        VersionNumber installed;
        VersionNumber online;
        QUrl download; // never empty: the file's link or the application's download page
        bool operator==(const UpdateAvailable&) const = default;
    };
    struct Failed {
        UpdateCheckFailure failure;
        bool operator==(const Failed&) const = default;
    };
    using Value = std::variant<UpToDate, UpdateAvailable, Failed>;

    template<typename Case>
    requires std::is_constructible_v<Value, Case> UpdateCheckResult(Case value)
        : m_value(std::in_place_type<Case>, std::move(value))
    {
    }

    static UpdateCheckResult upToDate(VersionNumber installed) { return UpToDate{std::move(installed)}; }
    static UpdateCheckResult updateAvailable(VersionNumber installed, VersionNumber online, QUrl download)
    {
        return UpdateAvailable{std::move(installed), std::move(online), std::move(download)};
    }
    static UpdateCheckResult failed(UpdateCheckFailure failure) { return Failed{std::move(failure)}; }

    const Value& value() const { return m_value; }
    // The case's payload, or null when the result is another case.
    template<typename Case>
    const Case* get() const
    {
        return std::get_if<Case>(&m_value);
    }

    bool operator==(const UpdateCheckResult&) const = default;

private:
    Value m_value;
};
