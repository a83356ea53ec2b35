/*
 * Converts between typed sky coordinates and degrees. Input runs through plain(), which unifies
 * the signs, then fields(), which splits it into numbers and notes the units, then sexagesimal(),
 * which joins them into one value; rightAscension() and declination() add the rules and range of
 * their own coordinate. place() only finds where the declination starts and hands each half to
 * those two. The text functions go the other way and share sexagesimalText().
 */
#include "targets/CelestialNotation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <cmath>
#include <optional>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CelestialNotation)
};

constexpr double degreesPerHour = 15.0;
constexpr qsizetype longestText = 64;

// The typographic signs people paste, as the plain ones.
QString plain(QString text)
{
    text.replace(QChar(0x2212), QLatin1Char('-')); // minus sign
    text.replace(QChar(0x2013), QLatin1Char('-')); // en dash
    for (const QChar prime : {QChar(0x2032), QChar(0x2019), QChar(0x00B4)})
        text.replace(prime, QLatin1Char('\''));
    for (const QChar doublePrime : {QChar(0x2033), QChar(0x201D)})
        text.replace(doublePrime, QLatin1Char('"'));
    // Must follow the loop over the primes: seconds typed as two single primes are two apostrophes
    // only by now.
    text.replace(QStringLiteral("''"), QStringLiteral("\""));
    text.replace(QChar(0x00BA), QChar(0x00B0)); // ordinal indicator for the degree sign
    // Trimming lets fields() find a sign as the very first character.
    return text.trimmed();
}

struct Fields {
    // Kept apart from the values because a zero first field cannot carry it: "-00 30 00" has the
    // values 0, 30, 0 and means -0.5.
    bool negative = false;
    // Set for a plus as well, so that a right ascension can refuse either sign.
    bool explicitSign = false;
    QList<double> values; // one to three
    bool hourUnits = false;
    bool degreeUnits = false;
};

// One to three numbers separated by spaces, colons or units; none when anything else is there,
// or a field before the last has a fraction.
std::optional<Fields> fields(QString text)
{
    Fields result;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        result.explicitSign = true;
        result.negative = text.startsWith(QLatin1Char('-'));
        text = text.mid(1).trimmed();
    }
    // Matches one number with its optional unit and the spaces around it. Minute and second marks
    // only separate, since a field's place in the list gives its weight; h, d and the degree sign
    // are also recorded below.
    static const QRegularExpression piece(QStringLiteral(R"(^\s*(\d+(?:\.\d*)?|\.\d+)\s*([hHdDmMsS°'":]?)\s*)"));
    qsizetype position = 0;
    while (position < text.size()) {
        const QRegularExpressionMatch match = piece.match(QStringView(text).mid(position));
        // The count is tested before appending, so a fourth number is refused. A match holds at
        // least one digit, so position moves forward on every pass.
        if (!match.hasMatch() || match.capturedLength() == 0 || result.values.size() == 3)
            return std::nullopt;
        const QString unit = match.captured(2).toLower();
        if (unit == QLatin1String("h"))
            result.hourUnits = true;
        if (unit == QLatin1String("d") || unit == QString(QChar(0x00B0)))
            result.degreeUnits = true;
        result.values.append(match.captured(1).toDouble());
        position += match.capturedLength();
    }
    if (result.values.isEmpty())
        return std::nullopt;
    // Only the last field may carry a fraction.
    for (qsizetype i = 0; i + 1 < result.values.size(); ++i) {
        // The value is tested, not the spelling: "5.0 30" passes and "5.5 30" is refused.
        if (result.values[i] != std::floor(result.values[i]))
            return std::nullopt;
    }
    return result;
}

// The minutes and seconds are below 60; the whole value in units of the first field.
std::optional<double> sexagesimal(const Fields& f)
{
    // Starts at the second field; the first has no limit here, and the callers check the total
    // against their own range.
    for (qsizetype i = 1; i < f.values.size(); ++i) {
        if (f.values[i] >= 60.0)
            return std::nullopt;
    }
    // Each field weighs a sixtieth of the one before: 5 35 17.3 gives 5 + 35/60 + 17.3/3600, about
    // 5.588139.
    double value = 0;
    double scale = 1;
    for (const double field : f.values) {
        value += field / scale;
        scale *= 60.0;
    }
    return value;
}

} // namespace

namespace CelestialNotation {

std::variant<double, QString> rightAscension(const QString& text)
{
    const QString typed = plain(text);
    if (typed.isEmpty())
        return Texts::tr("Enter a right ascension, e.g. 05 35 17.3 or 83.82.");
    // Overlong text is never parsed and gets the same message as text that does not parse.
    const auto parsed = typed.size() <= longestText ? fields(typed) : std::nullopt;
    if (!parsed || parsed->explicitSign)
        return Texts::tr("Right ascension must be hours, minutes and seconds (05 35 17.3, 5h35m17.3s) or degrees "
                         "(83.82).");
    // A lone number without h is degrees, so "83.82" is degrees but "5h" and "5 35" are hours. A
    // degree unit makes any count of fields degrees.
    const bool degrees = parsed->degreeUnits || (parsed->values.size() == 1 && !parsed->hourUnits);
    const auto value = sexagesimal(*parsed);
    // The upper limit is excluded, as 360 degrees or 24 hours is the same direction as 0. No lower
    // check is needed, because signed input has already been refused.
    if (!value || (degrees ? *value >= 360.0 : *value >= 24.0))
        return degrees ? Texts::tr("Right ascension in degrees must be from 0 to less than 360.")
                       : Texts::tr("Right ascension must be from 0 h to less than 24 h, with minutes and seconds "
                                   "below 60.");
    return degrees ? *value : *value * degreesPerHour;
}

std::variant<double, QString> declination(const QString& text)
{
    const QString typed = plain(text);
    if (typed.isEmpty())
        return Texts::tr("Enter a declination, e.g. -05 23 28 or -5.39.");
    const auto parsed = typed.size() <= longestText ? fields(typed) : std::nullopt;
    // Unlike right ascension, a sign is welcome but optional; only hour units are refused.
    if (!parsed || parsed->hourUnits)
        return Texts::tr("Declination must be degrees, minutes and seconds (-05 23 28, -5°23′28″) or degrees "
                         "(-5.39).");
    const auto value = sexagesimal(*parsed);
    // The value is still without its sign, so one comparison covers both poles. 90 0 0 passes and
    // 90 0 1 does not.
    if (!value || *value > 90.0)
        return Texts::tr("Declination must be from -90° to 90°, with minutes and seconds below 60.");
    return parsed->negative ? -*value : *value;
}

std::variant<Place, QString> place(const QString& text)
{
    const QString typed = plain(text);
    QString raText;
    QString decText;
    // The declination starts at a sign after the right ascension.
    const qsizetype sign = typed.indexOf(QRegularExpression(QStringLiteral("[+-]")), 1);
    // The search starts at index 1, so a sign that opens the text is not taken for the divider. In
    // "05 35 17.3 -05 23 28" the sign is at index 11, and it stays with the declination.
    if (sign > 0) {
        raText = typed.left(sign);
        decText = typed.mid(sign);
    } else {
        // Or after the field that closes with "s", or at the middle of an even count of fields.
        static const QRegularExpression afterSeconds(QStringLiteral(R"((?<=[sS])\s+)"));
        const QRegularExpressionMatch closed = afterSeconds.match(typed);
        if (closed.hasMatch()) {
            raText = typed.left(closed.capturedStart());
            decText = typed.mid(closed.capturedEnd());
        } else {
            // Without a sign or a closing "s", half of the words go to each part: "83.8221 5.3911"
            // splits one and one, "05 35 17.3 05 23 28" three and three. An odd count is ambiguous
            // and refused.
            const QStringList words = typed.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
            if (words.size() % 2 != 0 || words.isEmpty())
                return Texts::tr("Enter a right ascension and a declination, e.g. 05 35 17.3 -05 23 28.");
            raText = words.mid(0, words.size() / 2).join(QLatin1Char(' '));
            decText = words.mid(words.size() / 2).join(QLatin1Char(' '));
        }
    }
    // Right ascension is checked first, so its message is the one returned when both parts are
    // wrong.
    const auto ra = rightAscension(raText);
    if (const auto* message = std::get_if<QString>(&ra))
        return *message;
    const auto dec = declination(decText);
    if (const auto* message = std::get_if<QString>(&dec))
        return *message;
    return Place{std::get<double>(ra), std::get<double>(dec)};
}

namespace {

// Whole units, minutes and seconds of a non-negative value, the seconds to `decimals` places,
// carried over so that no field reads 60.
QString sexagesimalText(double value, int decimals, int unitWidth)
{
    const double scale = std::pow(10.0, decimals);
    // Rounds once, to the smallest unit shown, before splitting, so a carry reaches every field.
    // With two decimals, 5.9999999 becomes 2160000 ticks, which split into 06 00 00.00 and not 05
    // 59 60.00.
    const long long ticks = std::llround(value * 3600.0 * scale);
    const long long perMinute = 60 * static_cast<long long>(scale);
    const long long whole = ticks / (60 * perMinute);
    const long long minutes = ticks / perMinute % 60;
    const double seconds = static_cast<double>(ticks % perMinute) / scale;
    // The seconds' width counts two digits, the point and the decimals: 6 for three decimals, as
    // in "17.300".
    return QString::asprintf("%0*lld %02lld %0*.*f", unitWidth, whole, minutes, decimals + 3, decimals, seconds);
}

} // namespace

QString rightAscensionText(double degrees)
{
    const QString text = sexagesimalText(degrees / degreesPerHour, 3, 2);
    // 23 59 59.9996 rounds up to the next day's 0 h.
    return text.startsWith(QLatin1String("24 ")) ? sexagesimalText(0, 3, 2) : text;
}

QString declinationText(double degrees)
{
    // The sign is taken from the whole value, so -0.5 keeps it as "-00 30 00.00". The plus is
    // written too, which lets place() find the declination when both texts are joined.
    return (degrees < 0 ? QLatin1Char('-') : QLatin1Char('+')) + sexagesimalText(std::fabs(degrees), 2, 2);
}

} // namespace CelestialNotation
