/*
 * Turns a clock check's state into sentences: keyed texts from the string tables, filled with
 * amounts, ages and times of day. The state's case picks the key, and the smaller helpers supply
 * the arguments, so the sign of an offset, its unit and its rounding are each decided in one
 * place. Texts, numbers and times all start from the same optional forced locale. Nothing is
 * cached and no clock is read here: the caller passes the current instant and asks again when a
 * phrase should age.
 */
#include "timecheck/TimeCheckWording.h"

#include "strings/DecimalText.h"
#include "strings/LibraryStrings.h"
#include "timecheck/TimeCheck.h"

#include <QtCore/QDateTime>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <cmath>
#include <memory>

namespace {

constexpr double nowThreshold = 5; // s: anything more recent is "now"

// The largest whole unit of a span in the past, as a platform's relative phrase counts it.
struct RelativeSpan {
    // Whole, since spanOf() rounds down; a double because ICU's format() takes one.
    double count;
    UDateRelativeUnit unit;
};

RelativeSpan spanOf(double seconds)
{
    constexpr double minute = 60, hour = 3600, day = 86400, week = 7 * day, month = 30 * day, year = 365 * day;
    // Longest first, because the first unit that fits wins. 13 days fit a week but not a month and
    // give floor(13 / 7) = 1 week; 3599 s miss the hour and give 59 minutes. Months are 30 days
    // and years 365, so 364 days count as 12 months.
    const struct {
        double length;
        UDateRelativeUnit unit;
    } units[] = {{year, UDAT_RELATIVE_YEARS}, {month, UDAT_RELATIVE_MONTHS}, {week, UDAT_RELATIVE_WEEKS},
                 {day, UDAT_RELATIVE_DAYS},   {hour, UDAT_RELATIVE_HOURS},   {minute, UDAT_RELATIVE_MINUTES}};
    for (const auto& candidate : units) {
        if (seconds >= candidate.length)
            return {std::floor(seconds / candidate.length), candidate.unit};
    }
    return {std::floor(seconds), UDAT_RELATIVE_SECONDS};
}

// ICU's long relative phrase for a span in the past ("5 minutes ago"); empty when ICU cannot
// give one.
QString relativePhrase(double secondsAgo, const QString& language)
{
    // ICU reports errors through this variable instead of throwing, so it is tested after the
    // constructor and again after formatting.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(language.toLatin1().constData());
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    const RelativeSpan span = spanOf(secondsAgo);
    icu::UnicodeString phrase;
    formatter.format(span.count, UDAT_DIRECTION_LAST, span.unit, phrase, status);
    if (U_FAILURE(status))
        return {};
    // Both sides hold UTF-16, so the cast only changes the type. QString copies the characters,
    // which matters because the buffer dies with `phrase`.
    return QString(reinterpret_cast<const QChar*>(phrase.getBuffer()), phrase.length());
}

// The locale's long time format without the time-zone field and whatever only framed it.
QString timeFormatWithSeconds(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    // In a Qt format, text between apostrophes is literal, so a t inside it is a letter to keep
    // and only an unquoted one is the zone field. The apostrophes are kept too, or the literal
    // would be read as fields later.
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept.append(c);
    }
    // "HH:mm:ss (t)" has become "HH:mm:ss ()" here; dropping the empty brackets and the space left
    // at the end gives "HH:mm:ss".
    kept.remove(QStringLiteral("()"));
    return kept.simplified();
}

} // namespace

TimeCheckWording::Platform TimeCheckWording::currentPlatform()
{
#ifdef Q_OS_MACOS
    return Platform::mac;
#else
    // Any build that is not for macOS gets the Linux desktop wording.
    return Platform::linuxDesktop;
#endif
}

QString TimeCheckWording::text(const char* key) const
{
    return CoreStrings::text(QString::fromLatin1(key), locale);
}

QString TimeCheckWording::language() const
{
    return LibraryLanguage::resolve(locale, LibraryLanguage::hostLocalizations());
}

QLocale TimeCheckWording::languageLocale() const
{
    return QLocale(language());
}

QString TimeCheckWording::deviceName() const
{
    if (platform == Platform::mac)
        return QStringLiteral("Mac");
    return text("timecheck.device.computer");
}

QString TimeCheckWording::amount(double seconds) const
{
    // The sign is dropped here, so a caller that needs the direction must use clockOff(). For
    // example -0.0123 gives "12 ms".
    const double size = std::fabs(seconds);
    QLocale locale = languageLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (size < 1)
        return locale.toString(static_cast<qlonglong>(std::round(size * 1000))) + QStringLiteral(" ms");
    return DecimalText::localized(size, 1, locale) + QStringLiteral(" s");
}

QString TimeCheckWording::clockOff(double seconds) const
{
    // The offset is the server's clock minus the computer's: -2.5 means the computer is ahead, so
    // the "fast" text is used with the amount of 2.5 s. Exactly zero takes the "slow" text.
    return text(seconds < 0 ? "timecheck.offset.fast" : "timecheck.offset.slow").arg(amount(seconds));
}

QString TimeCheckWording::ago(double date, double now) const
{
    const double elapsed = now - date;
    // Also catches a negative span, when `date` lies after `now` because the clock was set back,
    // so relativePhrase() gets at least 5 s.
    if (elapsed < nowThreshold)
        return text("timecheck.ago.now");
    const QString phrase = relativePhrase(elapsed, language());
    return phrase.isEmpty() ? time(date) : phrase; // ICU without data for the language: say when instead
}

std::optional<QString> TimeCheckWording::line(const TimeCheckState& state, bool isChecking,
                                              std::optional<double> lastChecked, double now) const
{
    if (isChecking || state.is<TimeCheckState::Checking>())
        return text("timecheck.line.checking");
    if (const auto* verified = state.get<TimeCheckState::Verified>())
        return text("timecheck.line.verified").arg(ago(verified->checkedAt, now));
    if (const auto* corrected = state.get<TimeCheckState::Corrected>())
        return text("timecheck.line.corrected").arg(clockOff(corrected->sample.offset), ago(corrected->checkedAt, now));
    if (state.is<TimeCheckState::Unavailable>()) {
        // The failed state's own checkedAt is when the attempt ended; the line tells the age of
        // the last good result instead, which only the caller knows.
        if (!lastChecked)
            return text("timecheck.line.unavailableNever");
        return text("timecheck.line.unavailableLast").arg(ago(*lastChecked, now));
    }
    return std::nullopt; // off
}

QString TimeCheckWording::title(const TimeCheckState& state, bool isChecking) const
{
    // Unlike line(), this has to return some text, so a check that is off shares the wording of
    // one that is running.
    if (isChecking || state.is<TimeCheckState::Checking>() || state.is<TimeCheckState::Off>())
        return text("timecheck.title.checking");
    if (state.is<TimeCheckState::Verified>())
        return text("timecheck.title.verified");
    if (state.is<TimeCheckState::Corrected>())
        return text("timecheck.title.corrected");
    return text("timecheck.title.unavailable");
}

QString TimeCheckWording::message(const TimeCheckState& state, bool isChecking, double correction) const
{
    if (isChecking || state.is<TimeCheckState::Checking>() || state.is<TimeCheckState::Off>())
        return text("timecheck.message.checking").arg(deviceName());
    // The arguments go into one arg() call, which fills all places in a single pass; chained calls
    // would also replace a "%1" that came in with an earlier argument.
    if (const auto* verified = state.get<TimeCheckState::Verified>())
        return text("timecheck.message.verified")
            .arg(deviceName(), clockOff(verified->sample.offset), amount(TimeCheck::tolerance));
    if (const auto* corrected = state.get<TimeCheckState::Corrected>())
        return text("timecheck.message.corrected").arg(deviceName(), clockOff(corrected->sample.offset));
    // Never null: the other four cases have returned above. A new case in TimeCheckState needs its
    // own branch before this line.
    const auto* unavailable = state.get<TimeCheckState::Unavailable>();
    QString why;
    switch (unavailable->failure) {
    case TimeCheckFailure::noReply:
        why = text("timecheck.message.noReply");
        break;
    case TimeCheckFailure::serversDisagree:
        why = text("timecheck.message.serversDisagree");
        break;
    case TimeCheckFailure::tooImprecise:
        why = text("timecheck.message.tooImprecise").arg(amount(TimeCheck::tolerance));
        break;
    }
    // Two whole sentences: why the check failed, then what the times shown are meanwhile.
    const QString meanwhile = correction != 0 ? text("timecheck.message.keepsCorrection").arg(clockOff(correction))
                                              : text("timecheck.message.usesDevice").arg(deviceName());
    return why + u' ' + meanwhile;
}

std::optional<QString> TimeCheckWording::detail(const TimeCheckState& state) const
{
    const auto checkedAt = state.checkedAt();
    if (!checkedAt)
        return std::nullopt;
    // A failed check has an instant but no sample, so it falls through to the text that names only
    // the time of the attempt.
    if (const TimeSample* sample = state.sample())
        return text("timecheck.detail.checked").arg(time(*checkedAt), sample->server, amount(sample->roundTrip));
    return text("timecheck.detail.tried").arg(time(*checkedAt));
}

QString TimeCheckWording::checkNowButton() const
{
    return text("timecheck.button.checkNow");
}

std::optional<QString> TimeCheckWording::syncHeading(const TimeCheckState& state, bool isChecking) const
{
    if (isChecking || !state.is<TimeCheckState::Corrected>())
        return std::nullopt;
    return text("timecheck.sync.heading").arg(deviceName());
}

QStringList TimeCheckWording::syncSteps(const TimeCheckState& state, bool isChecking) const
{
    if (isChecking || !state.is<TimeCheckState::Corrected>())
        return {};
    if (platform == Platform::mac)
        return {text("timecheck.sync.mac.1"), text("timecheck.sync.mac.2"), text("timecheck.sync.mac.3")};
    return {text("timecheck.sync.linux.1"), text("timecheck.sync.linux.2"), text("timecheck.sync.linux.3")};
}

QString TimeCheckWording::legendVerified() const
{
    return text("timecheck.legend.verified").arg(amount(TimeCheck::tolerance));
}

QString TimeCheckWording::legendCorrected() const
{
    return text("timecheck.legend.corrected").arg(amount(TimeCheck::tolerance));
}

QString TimeCheckWording::legendUnchecked() const
{
    return text("timecheck.legend.unchecked");
}

QString TimeCheckWording::settingsToggle() const
{
    return text("timecheck.settings.toggle");
}

QString TimeCheckWording::settingsCaption() const
{
    return text("timecheck.settings.caption").arg(deviceName());
}

QString TimeCheckWording::settingsServersCaption() const
{
    return text("timecheck.settings.serversCaption");
}

QString TimeCheckWording::serverLabel(const QString& host) const
{
    // Matched by position with TimeCheck::servers: the host at index 0 takes the first key.
    // Reordering that list means reordering these keys, or servers get each other's names. The
    // bounds test below lets a host without a key here show as its plain name.
    const char* const keys[] = {"timecheck.settings.apple", "timecheck.settings.nist", "timecheck.settings.cloudflare"};
    const qsizetype index = TimeCheck::servers.indexOf(host);
    if (index < 0 || index >= qsizetype(std::size(keys)))
        return host;
    return text(keys[index]);
}

QString TimeCheckWording::time(double instant) const
{
    return timeOfDay(instant, languageLocale());
}

QString TimeCheckWording::timeOfDay(double instant, const QLocale& locale)
{
    // Rounds down so that a second is not shown before it begins: 10.9996 becomes 10999 ms and
    // still reads as second 10. A plain cast would round instants before 1970 up, towards zero.
    // The resulting QDateTime is in the computer's local time zone.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::floor(instant * 1000)));
    return locale.toString(local.time(), timeFormatWithSeconds(locale));
}
