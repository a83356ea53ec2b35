// The library's clock-check wording in both shipped languages: every state's line, title,
// message and detail, the amounts and relative times inside them, and the advice.
#include "timecheck/TimeCheckWording.h"

#include "ScopedTimeZone.h"
#include "timecheck/TimeCheck.h"

#include <gtest/gtest.h>

namespace {

// 2023-11-14 22:13:20 UTC; the checks below finished five minutes before.
constexpr double now = 1700000000;
// Falls on 22:08:20 UTC, the time of day that the expected details show.
constexpr double checkedAt = now - 300;

TimeCheckWording wording(QLocale::Language language,
                         TimeCheckWording::Platform platform = TimeCheckWording::Platform::mac)
{
    // Language and platform are both passed in, so the results do not depend on the machine that
    // runs the tests. With the default platform the texts speak of a Mac.
    return TimeCheckWording{QLocale(language), platform};
}

TimeSample sample(double offset, double roundTrip = 0.0234)
{
    // The default round trip of 23.4 ms is not a whole number, so the expected "23 ms" also shows
    // the rounding.
    return {offset, roundTrip, QStringLiteral("time.example.net")};
}

// Times of day read the same on every machine.
class TimeCheckWordingInUTC : public ::testing::Test {
private:
    // As a member it is set up before each test body and undone after it. The details print a
    // local time of day, which would otherwise differ from one time zone to the next.
    ScopedTimeZone m_utc{"UTC"};
};

} // namespace

// Each row gives one situation and the four texts it must produce. Line, title and message look at
// whether a check is running; the detail depends on the state alone.
TEST_F(TimeCheckWordingInUTC, saysEveryStateInBothLanguages)
{
    struct Case {
        const char* what;
        TimeCheckState state;
        // True while a new check runs on top of an older result. The state then still holds that
        // older result.
        bool checking;
        // The last successful check, which can be older than the time inside the state. A failed
        // check five minutes ago with a success an hour ago gives "last verified 1 hour ago" in
        // the line but 10:08:20 PM in the detail.
        std::optional<double> lastChecked;
        // The offset still applied to the times shown, in seconds; positive for a slow clock,
        // negative for a fast one. After a failed check, zero selects "your Mac's own" and any
        // other value the sentence about the last correction.
        double correction;
        QLocale::Language language;
        // Absent when checking is off: there is no line at all then, while title and message still
        // read as during a check.
        std::optional<QString> line;
        QString title;
        QString message;
        // Absent as long as no check has finished, because there is no time or server to report.
        std::optional<QString> detail;
    };
    // A positive offset means the clock is behind the servers, so 0.012 reads as "12 ms slow".
    const TimeCheckState verified = TimeCheckState::verified(sample(0.012), checkedAt);
    // A negative offset means the clock is ahead, and the text gives the amount without its sign:
    // -1.34 becomes "1.3 s fast".
    const TimeCheckState corrected = TimeCheckState::corrected(sample(-1.34, 0.03), checkedAt);
    const TimeCheckState noReply = TimeCheckState::unavailable(TimeCheckFailure::noReply, checkedAt);
    const TimeCheckState tooImprecise = TimeCheckState::unavailable(TimeCheckFailure::tooImprecise, checkedAt);
    const TimeCheckState disagree = TimeCheckState::unavailable(TimeCheckFailure::serversDisagree, checkedAt);
    const auto en = QLocale::English;
    const auto es = QLocale::Spanish;
    // Most situations come once per language, since the word order and the decimal mark differ as
    // well as the words. Rows that share a label are told apart by their language.
    const Case cases[] = {
        {"verified", verified, false, checkedAt, 0, en, QStringLiteral("Clock verified 5 minutes ago"),
         QStringLiteral("Clock verified"),
         QStringLiteral("Your Mac's clock is 12 ms slow and agrees with the time servers to within 50 ms, so the "
                        "times shown are your Mac's own."),
         QStringLiteral("Checked at 10:08:20 PM with time.example.net; network round trip 23 ms.")},
        {"verified", verified, false, checkedAt, 0, es, QStringLiteral("Reloj verificado hace 5 minutos"),
         QStringLiteral("Reloj verificado"),
         QStringLiteral("El reloj de tu Mac va 12 ms atrasado y coincide con los servidores de hora dentro de un "
                        "margen de 50 ms, así que las horas que se muestran son las de tu Mac."),
         QStringLiteral("Última comprobación: 22:08:20, con time.example.net; ida y vuelta por la red: 23 ms.")},
        {"corrected", corrected, false, checkedAt, -1.34, en,
         QStringLiteral("Clock 1.3 s fast, corrected 5 minutes ago"), QStringLiteral("Clock corrected"),
         QStringLiteral("Your Mac's clock is 1.3 s fast compared with the time servers. The times shown are "
                        "corrected by that amount."),
         QStringLiteral("Checked at 10:08:20 PM with time.example.net; network round trip 30 ms.")},
        {"corrected", corrected, false, checkedAt, -1.34, es,
         QStringLiteral("Reloj 1,3 s adelantado, corregido hace 5 minutos"), QStringLiteral("Reloj corregido"),
         QStringLiteral("El reloj de tu Mac va 1,3 s adelantado respecto a los servidores de hora. Las horas que se "
                        "muestran están corregidas en esa cantidad."),
         QStringLiteral("Última comprobación: 22:08:20, con time.example.net; ida y vuelta por la red: 30 ms.")},
        // Never verified, still correcting by an earlier result: two whole sentences.
        {"no reply", noReply, false, std::nullopt, 0.2, en, QStringLiteral("Clock not verified yet"),
         QStringLiteral("Clock not verified"),
         QStringLiteral("No time server could be reached. The times shown keep the last correction, for a clock "
                        "200 ms slow."),
         QStringLiteral("Last tried at 10:08:20 PM.")},
        {"no reply", noReply, false, std::nullopt, 0.2, es, QStringLiteral("Reloj aún sin verificar"),
         QStringLiteral("Reloj sin verificar"),
         QStringLiteral("No se ha podido contactar con ningún servidor de hora. Las horas que se muestran mantienen "
                        "la última corrección, la de un reloj 200 ms atrasado."),
         QStringLiteral("Último intento: 22:08:20.")},
        {"too imprecise", tooImprecise, false, now - 3600, 0, en,
         QStringLiteral("Clock not verified; last verified 1 hour ago"), QStringLiteral("Clock not verified"),
         QStringLiteral("The network is too slow to measure the clock to within 50 ms. The times shown are your "
                        "Mac's own."),
         QStringLiteral("Last tried at 10:08:20 PM.")},
        {"too imprecise", tooImprecise, false, now - 3600, 0, es,
         QStringLiteral("Reloj sin verificar; última verificación hace 1 hora"), QStringLiteral("Reloj sin verificar"),
         QStringLiteral("La red es demasiado lenta para medir el reloj con un margen de 50 ms. Las horas que se "
                        "muestran son las de tu Mac."),
         QStringLiteral("Último intento: 22:08:20.")},
        {"servers disagree", disagree, false, std::nullopt, -0.5, en, QStringLiteral("Clock not verified yet"),
         QStringLiteral("Clock not verified"),
         QStringLiteral("The time servers did not agree with each other. The times shown keep the last correction, "
                        "for a clock 500 ms fast."),
         QStringLiteral("Last tried at 10:08:20 PM.")},
        // A running check wins over the state everywhere but in the detail.
        {"checking after verified", verified, true, checkedAt, 0, en, QStringLiteral("Checking the clock…"),
         QStringLiteral("Checking the clock"), QStringLiteral("Comparing your Mac's clock with the time servers."),
         QStringLiteral("Checked at 10:08:20 PM with time.example.net; network round trip 23 ms.")},
        {"checking after verified", verified, true, checkedAt, 0, es, QStringLiteral("Comprobando el reloj…"),
         QStringLiteral("Comprobando el reloj"),
         QStringLiteral("Comparando el reloj de tu Mac con los servidores de hora."),
         QStringLiteral("Última comprobación: 22:08:20, con time.example.net; ida y vuelta por la red: 23 ms.")},
        {"first check", TimeCheckState::checking(), false, std::nullopt, 0, en, QStringLiteral("Checking the clock…"),
         QStringLiteral("Checking the clock"), QStringLiteral("Comparing your Mac's clock with the time servers."),
         std::nullopt},
        {"off", TimeCheckState::off(), false, std::nullopt, 0, en, std::nullopt, QStringLiteral("Checking the clock"),
         QStringLiteral("Comparing your Mac's clock with the time servers."), std::nullopt},
        {"off", TimeCheckState::off(), false, std::nullopt, 0, es, std::nullopt, QStringLiteral("Comprobando el reloj"),
         QStringLiteral("Comparando el reloj de tu Mac con los servidores de hora."), std::nullopt},
    };
    for (const Case& c : cases) {
        const TimeCheckWording words = wording(c.language);
        // Adds the language to the label, so that a failure points to one row of a pair.
        const std::string what = std::string(c.what) + (c.language == es ? " (es)" : " (en)");
        EXPECT_EQ(words.line(c.state, c.checking, c.lastChecked, now), c.line) << what;
        EXPECT_EQ(words.title(c.state, c.checking), c.title) << what;
        EXPECT_EQ(words.message(c.state, c.checking, c.correction), c.message) << what;
        // The detail is not told about a running check and so keeps describing the last finished
        // one, as the "checking after verified" rows expect.
        EXPECT_EQ(words.detail(c.state), c.detail) << what;
    }
}

// Covers the two units and their different rounding. Below one second the amount is in whole
// milliseconds, from there on in seconds with one decimal; the sign is dropped in both.
TEST(TimeCheckWording, amountsAreSaidInTheLanguagesLocaleAndRoundAsPrintfDoes)
{
    struct Case {
        double seconds;
        const char* english;
        const char* spanish;
    };
    // The unit is picked from the unrounded value: 0.9996 is below one second, so its 999.6 ms
    // become "1000 ms" and not "1.0 s". 1.25 has an exact binary form and is a true tie, which
    // goes to 1.2, while 0.5 ms goes up to 1.
    for (const Case& c : {
             Case{0, "0 ms", "0 ms"}, Case{0.0005, "1 ms", "1 ms"},       // halves away from zero
             Case{-0.9996, "1000 ms", "1000 ms"},                         // milliseconds chosen before rounding
             Case{2.46, "2.5 s", "2,5 s"}, Case{-1.25, "1.2 s", "1,2 s"}, // an exact tie goes to the even digit
             Case{1234.5, "1234.5 s", "1234,5 s"},                        // no grouping
         }) {
        EXPECT_EQ(wording(QLocale::English).amount(c.seconds), QString::fromUtf8(c.english)) << c.seconds;
        EXPECT_EQ(wording(QLocale::Spanish).amount(c.seconds), QString::fromUtf8(c.spanish)) << c.seconds;
    }
    // Here the sign comes back as a word, after the same amount.
    EXPECT_EQ(wording(QLocale::English).clockOff(-0.012), QStringLiteral("12 ms fast"));
    // Zero has no direction and falls on the "slow" side, so only offsets below zero are called
    // fast.
    EXPECT_EQ(wording(QLocale::English).clockOff(0), QStringLiteral("0 ms slow"));
}

// Rows on both sides of the five-second limit, then one each for minutes and days. Larger units
// drop the remainder: 61 seconds is one minute, and two days and five seconds is two days.
TEST(TimeCheckWording, agoIsNowUnderFiveSecondsThenTheRelativePhrase)
{
    struct Case {
        double secondsAgo;
        const char* english;
        const char* spanish;
    };
    // Near 1700000000 a double still resolves well under a microsecond, so subtracting 4.9 from
    // now cannot push that row up to the limit of 5.
    for (const Case& c : {
             Case{-30, "just now", "ahora mismo"}, // a clock set back since: still just now
             Case{4.9, "just now", "ahora mismo"},
             Case{5, "5 seconds ago", "hace 5 segundos"},
             Case{61, "1 minute ago", "hace 1 minuto"},
             Case{2 * 86400 + 5, "2 days ago", "hace 2 días"},
         }) {
        // The function takes two instants, the event first and then the present, so the age is
        // turned back into a time here. The expected texts are read as UTF-8 because of the accent
        // in "días".
        EXPECT_EQ(wording(QLocale::English).ago(now - c.secondsAgo, now), QString::fromUtf8(c.english)) << c.secondsAgo;
        EXPECT_EQ(wording(QLocale::Spanish).ago(now - c.secondsAgo, now), QString::fromUtf8(c.spanish)) << c.secondsAgo;
    }
}

// Heading and steps have to appear and vanish together, so each situation checks both.
TEST(TimeCheckWording, offersAdviceOnlyForACorrectedClockWithNoCheckRunning)
{
    const TimeCheckState corrected = TimeCheckState::corrected(sample(2), checkedAt);
    const TimeCheckWording mac = wording(QLocale::English);
    EXPECT_EQ(mac.syncHeading(corrected, false), QStringLiteral("To keep your Mac's clock right on its own:"));
    // An ASSERT, because the next line takes the first step, and at() must not be called on an
    // empty list.
    ASSERT_EQ(mac.syncSteps(corrected, false).size(), 3);
    EXPECT_EQ(mac.syncSteps(corrected, false).at(0),
              QStringLiteral("Open System Settings, then General, then Date & Time."));

    // The same corrected state with a check running: the advice is withdrawn until the new result
    // is known.
    EXPECT_EQ(mac.syncHeading(corrected, true), std::nullopt);
    EXPECT_TRUE(mac.syncSteps(corrected, true).isEmpty());
    const TimeCheckState verified = TimeCheckState::verified(sample(0), checkedAt);
    // A verified clock needs no advice, even with no check running.
    EXPECT_EQ(mac.syncHeading(verified, false), std::nullopt);
    EXPECT_TRUE(mac.syncSteps(verified, false).isEmpty());

    // Elsewhere the computer is named by the table and the steps name the desktop's settings.
    const TimeCheckWording desktop = wording(QLocale::Spanish, TimeCheckWording::Platform::linuxDesktop);
    // The device name is a translated word here, whereas the Mac texts say "Mac" in both
    // languages.
    EXPECT_EQ(desktop.deviceName(), QStringLiteral("ordenador"));
    EXPECT_EQ(desktop.syncSteps(corrected, false).at(0),
              QStringLiteral("Abre la Configuración de tu escritorio y luego Fecha y hora."));
}

// The 50 ms in these texts is the same limit at which evaluate() turns from verified to corrected,
// so the two have to change together.
TEST(TimeCheckWording, legendAndSettingsTextsWithTheToleranceAndTheServerNames)
{
    const TimeCheckWording english = wording(QLocale::English);
    EXPECT_EQ(english.legendVerified(), QStringLiteral("Within 50 ms of the time servers"));
    EXPECT_EQ(english.legendCorrected(), QStringLiteral("Off by more than 50 ms, and corrected"));
    EXPECT_EQ(wording(QLocale::Spanish).legendVerified(), QStringLiteral("A menos de 50 ms de los servidores de hora"));
    EXPECT_EQ(english.checkNowButton(), QStringLiteral("Check Now"));
    EXPECT_EQ(english.settingsCaption(),
              QStringLiteral("Compares your Mac's clock with internet time servers, and corrects the times shown when "
                             "it is off."));

    // Taken from the real server list by index, so a reordered or replaced host shows up here as a
    // wrong label.
    EXPECT_EQ(english.serverLabel(TimeCheck::servers.at(0)), QStringLiteral("Apple"));
    EXPECT_EQ(english.serverLabel(TimeCheck::servers.at(1)), QStringLiteral("NIST"));
    EXPECT_EQ(english.serverLabel(TimeCheck::servers.at(2)), QStringLiteral("Cloudflare"));
    // A host outside the list, such as the user's own server, is shown by its address.
    EXPECT_EQ(english.serverLabel(QStringLiteral("ntp.example.org")), QStringLiteral("ntp.example.org"));
}

// The fallback has to cover the number format along with the words, or the texts would mix two
// languages.
TEST(TimeCheckWording, aForcedLanguageThatIsNotShippedSpeaksEnglish)
{
    const TimeCheckWording italian = wording(QLocale::Italian);
    // Reports the language in use, not the one that was asked for.
    EXPECT_EQ(italian.language(), QStringLiteral("en"));
    EXPECT_EQ(italian.title(TimeCheckState::verified(sample(0), checkedAt), false), QStringLiteral("Clock verified"));
    // Italian would write a decimal comma; the point shows that the locale fell back as well.
    EXPECT_EQ(italian.amount(2.5), QStringLiteral("2.5 s"));
}
