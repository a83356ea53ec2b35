// The library's words for the clock check, for the views a sibling application places: keyed
// texts of the TarnwickCore catalogues in the forced or the resolved library language.
#pragma once

#include "timecheck/TimeCheckState.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// A plain value: copy it freely. Amounts are said in the language's own locale ("12 ms", "2,5 s"),
// times of day in its own hour format, and the tolerance is TimeCheck's. Wherever an operation
// takes `isChecking`, a running check wins over the state.
struct TimeCheckWording {
    // Whose computer the sentences speak of: the device word and the advice follow it.
    enum class Platform {
        mac,          // "Mac", macOS System Settings
        linuxDesktop, // the catalogue's word for a computer, a Linux desktop's Settings
    };
    static Platform currentPlatform();

    // Forces the language of the texts; none: resolved from the application's preferred languages.
    std::optional<QLocale> locale;
    Platform platform = currentPlatform();

    bool operator==(const TimeCheckWording&) const = default;

    // The resolved library language ("en", "es") and the locale its amounts and times use.
    QString language() const;
    QLocale languageLocale() const;

    QString deviceName() const;
    // |seconds| as "%d ms" below a second (halves away from zero), else "%.1f s", in the language's locale.
    QString amount(double seconds) const;
    // How far and which way the clock is off: fast for a negative offset, slow otherwise.
    QString clockOff(double seconds) const;
    // How long ago `date` was, relative to `now` (seconds since 1970 UTC): "now" under 5 s, else
    // a relative phrase with full unit names ("5 minutes ago", "hace 5 minutos").
    QString ago(double date, double now) const;

    // The status line; none while the check is off.
    std::optional<QString> line(const TimeCheckState& state, bool isChecking, std::optional<double> lastChecked,
                                double now) const;
    QString title(const TimeCheckState& state, bool isChecking) const;
    // `correction`: seconds the host still adds to the system time (kept after a failed check).
    QString message(const TimeCheckState& state, bool isChecking, double correction) const;
    std::optional<QString> detail(const TimeCheckState& state) const;
    QString checkNowButton() const;
    // The advice for a corrected clock: a heading, and its three steps (a step missing from the
    // language's catalogue comes back as its key). None, and no steps, otherwise.
    std::optional<QString> syncHeading(const TimeCheckState& state, bool isChecking) const;
    QStringList syncSteps(const TimeCheckState& state, bool isChecking) const;
    QString legendVerified() const;
    QString legendCorrected() const;
    QString legendUnchecked() const;
    QString settingsToggle() const;
    QString settingsCaption() const;
    QString settingsServersCaption() const;
    // The name of one of TimeCheck's servers; any other host as it is.
    QString serverLabel(const QString& host) const;
    // The time of day of `instant` in the language's locale: hour, minute and second.
    QString time(double instant) const;

    // The time of day of `instant` in the computer's time zone as `locale` writes it with seconds
    // and without a zone (10:42:17 PM, 22:42:17): the locale's long time format minus its zone.
    static QString timeOfDay(double instant, const QLocale& locale);

private:
    QString text(const char* key) const;
};
