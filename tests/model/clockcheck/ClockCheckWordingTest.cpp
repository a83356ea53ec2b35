/*
 * Checks the words shown for each state of the clock check: title, message, detail line, advice,
 * legend and button. Most tests build a TimeCheckState by hand from a sample or a failure, pass it
 * to ClockCheckWording and compare the whole text, so no network or running clock is involved. The
 * default locale and the installed translators are shared by the whole process, so tests that
 * change them must put them back, or later tests would read another language. Times of day depend
 * on the time zone as well, and tests that show them use the fixture that pins both.
 */
#include "clockcheck/ClockCheckWording.h"

#include "ScopedTimeZone.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>

#include <gtest/gtest.h>

namespace {

const QString mac = QStringLiteral("Mac");

// A positive offset means the device's clock is behind the servers, a negative one that it is
// ahead. Both numbers are in seconds, and the server name is the one the detail line is expected
// to repeat.
TimeSample sample(double offset, double roundTrip = 0.02)
{
    return {offset, roundTrip, QStringLiteral("time.example.net")};
}

// Pins the locale and the time zone so times of day read the same on every machine.
class ClockCheckWordingInUTC : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // Back to the C locale, which the tests without this fixture run under. It also undoes any
    // locale a test of this fixture sets in its own body.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

private:
    // Held as a member, so UTC is in force from before SetUp() until after TearDown().
    ScopedTimeZone m_utc{"UTC"};
};

// 2023-11-14 22:13:20 UTC
constexpr double evening = 1700000000;

} // namespace

// The amount and the direction are checked inside both messages that carry them. Sizes below one
// second are given in whole milliseconds, others in seconds with one decimal: 0.012 becomes 12
// milliseconds, and -2.46 becomes 2.5 seconds with the sign expressed as "ahead of".
TEST(ClockCheckWording, offsetsSayTheSizeAndTheDirectionInsideWholeSentences)
{
    struct Case {
        double offset;
        const char* said;
    };
    // Zero counts as behind, and 1.0 is the smallest size given in seconds. One millisecond takes
    // the singular, also when it comes from rounding 0.5 up.
    for (const Case& c : {
             Case{0.012, "12 milliseconds behind"}, Case{-0.001, "1 millisecond ahead of"},
             Case{0, "0 milliseconds behind"}, Case{-2.46, "2.5 seconds ahead of"},
             Case{0.9996, "1000 milliseconds behind"}, // the millisecond form is chosen before rounding
             Case{1.0, "1.0 seconds behind"}, Case{-0.0005, "1 millisecond ahead of"}, // halves round away from zero
         }) {
        const QString said = QString::fromUtf8(c.said);
        EXPECT_EQ(ClockCheckWording::message(TimeCheckState::corrected(sample(c.offset), 0), mac),
                  QStringLiteral("Your Mac's clock is ") + said
                      + QStringLiteral(" the time servers. Velmora has corrected the times it shows by that amount, "
                                       "so they are accurate."))
            << c.offset;
        // The state is built directly, so the wording takes it as given and does not judge the
        // offset again. That is why -2.46 s can appear here in a sentence about agreeing within 50
        // milliseconds.
        EXPECT_EQ(ClockCheckWording::message(TimeCheckState::verified(sample(c.offset), 0), mac),
                  QStringLiteral("Your Mac's clock agrees with the time servers to within 50 milliseconds, and is ")
                      + said + QStringLiteral(" them. The times shown are your Mac's, with no correction."))
            << c.offset;
    }
}

TEST(ClockCheckWording, titlesNameTheState)
{
    EXPECT_EQ(ClockCheckWording::title(TimeCheckState::verified(sample(0), 0)), QStringLiteral("Clock verified"));
    EXPECT_EQ(ClockCheckWording::title(TimeCheckState::corrected(sample(1), 0)), QStringLiteral("Clock corrected"));
    // The title is the same for an unavailable check whatever the cause; the messages tell the
    // failures apart.
    EXPECT_EQ(ClockCheckWording::title(TimeCheckState::unavailable(TimeCheckFailure::tooImprecise, 0)),
              QStringLiteral("Clock not verified"));
    EXPECT_EQ(ClockCheckWording::title(TimeCheckState::off()), QStringLiteral("Time check is off"));
    EXPECT_EQ(ClockCheckWording::title(TimeCheckState::checking()), QStringLiteral("Checking the clock"));
}

TEST(ClockCheckWording, messagesInsertTheDeviceWordAndTheAmount)
{
    struct Case {
        TimeCheckState state;
        const char* message;
    };
    // Each case is a complete sentence, with every kind of failure represented, so a change of
    // wording, spacing or punctuation shows up here. The amount drops its sign and is rounded:
    // -1.34 reads as 1.3 seconds ahead.
    for (const Case& c : {
             Case{TimeCheckState::corrected(sample(-1.34), 0),
                  "Your Mac's clock is 1.3 seconds ahead of the time servers. Velmora has corrected the times it "
                  "shows by that amount, so they are accurate."},
             Case{TimeCheckState::verified(sample(0.012), 0),
                  "Your Mac's clock agrees with the time servers to within 50 milliseconds, and is 12 milliseconds "
                  "behind them. The times shown are your Mac's, with no correction."},
             Case{TimeCheckState::unavailable(TimeCheckFailure::noReply, 0),
                  "No time server could be reached, so the clock shows your Mac's time as it is. It will try again "
                  "soon."},
             Case{TimeCheckState::unavailable(TimeCheckFailure::serversDisagree, 0),
                  "The time servers did not agree with each other, so the clock cannot be verified. It shows your "
                  "Mac's time as it is, and will try again soon."},
             Case{TimeCheckState::unavailable(TimeCheckFailure::tooImprecise, 0),
                  "The network connection is too slow to measure the clock to within 50 milliseconds. It shows your "
                  "Mac's time as it is, and will try again soon."},
             Case{TimeCheckState::off(),
                  "The clock shows your Mac's time as it is. Turn on the time check in Settings to compare it with a "
                  "time server."},
             Case{TimeCheckState::checking(), "Comparing your Mac's clock with a time server."},
         })
        EXPECT_EQ(ClockCheckWording::message(c.state, mac), QString::fromUtf8(c.message));
    // The device word is a parameter and not fixed in the sentence, so another word must fit in
    // the same place.
    EXPECT_EQ(ClockCheckWording::message(TimeCheckState::checking(), QStringLiteral("computer")),
              QStringLiteral("Comparing your computer's clock with a time server."));
}

TEST_F(ClockCheckWordingInUTC, detailsTellWhenAndWithWhichServer)
{
    // The second argument of the state is the instant of the check, given here as 10:13:20 PM. The
    // round trip of 0.0234 s becomes 23 milliseconds, and the offset of 2 s has no place in this
    // line.
    EXPECT_EQ(
        ClockCheckWording::detail(TimeCheckState::corrected(sample(2, 0.0234), evening)),
        QStringLiteral("Checked at 10:13:20 PM with time.example.net. The network round trip was 23 milliseconds."));
    // A failed check has no sample, so neither a server nor a round trip can be named and only the
    // time of the attempt is left.
    EXPECT_EQ(ClockCheckWording::detail(TimeCheckState::unavailable(TimeCheckFailure::noReply, evening)),
              QStringLiteral("Last tried at 10:13:20 PM."));
    // These two states carry no instant, so there is no detail at all. That is an empty optional
    // and not an empty string.
    EXPECT_EQ(ClockCheckWording::detail(TimeCheckState::off()), std::nullopt);
    EXPECT_EQ(ClockCheckWording::detail(TimeCheckState::checking()), std::nullopt);
}

TEST_F(ClockCheckWordingInUTC, roundTripsAreWholeMilliseconds)
{
    struct Case {
        double roundTrip;
        const char* said;
    };
    // 0.0005 s is 0.5 ms and 0.0015 s is 1.5 ms, which round to 1 and 2. The noun follows the
    // rounded number, so the first takes the singular.
    for (const Case& c : {Case{0.0234, "23 milliseconds"}, Case{0.0005, "1 millisecond"}, // 0.5 rounds away from zero
                          Case{0.0015, "2 milliseconds"}})
        EXPECT_EQ(ClockCheckWording::detail(TimeCheckState::verified(sample(0, c.roundTrip), evening)),
                  QStringLiteral("Checked at 10:13:20 PM with time.example.net. The network round trip was ")
                      + QString::fromUtf8(c.said) + u'.')
            << c.roundTrip;
}

TEST_F(ClockCheckWordingInUTC, timesOfDayFollowTheLocaleWithSecondsAndWithoutAZone)
{
    // The fraction is cut off, not rounded: 20.9 s still reads as 20.
    EXPECT_EQ(ClockCheckWording::time(evening + 0.9), QStringLiteral("10:13:20 PM"));
    // The locale is looked up at each call, so changing the default is enough to go from a 12-hour
    // to a 24-hour clock. TearDown() resets it.
    QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
    EXPECT_EQ(ClockCheckWording::time(evening), QStringLiteral("22:13:20"));
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    EXPECT_EQ(ClockCheckWording::time(evening), QStringLiteral("22:13:20"));
}

TEST(ClockCheckWording, adviceIsOfferedOnlyForACorrectedClock)
{
    EXPECT_EQ(ClockCheckWording::advice(TimeCheckState::verified(sample(0), 0), mac), std::nullopt);
    EXPECT_EQ(ClockCheckWording::advice(TimeCheckState::unavailable(TimeCheckFailure::noReply, 0), mac), std::nullopt);

    // The desktop is passed in explicitly, so the Mac and Linux steps can both be checked on any
    // platform.
    const auto onMac =
        ClockCheckWording::advice(TimeCheckState::corrected(sample(1), 0), mac, PlatformWords::Desktop::mac);
    // Must be an ASSERT: the lines below dereference the optional, which is undefined behaviour
    // when it is empty.
    ASSERT_TRUE(onMac);
    EXPECT_EQ(onMac->heading, QStringLiteral("To keep your Mac's clock right on its own:"));
    EXPECT_EQ(
        onMac->steps,
        QStringList({
            QStringLiteral("Open System Settings, then General, then Date & Time."),
            QStringLiteral("Turn on “Set time and date automatically”."),
            QStringLiteral("Next to Source, choose time.apple.com. The Mac needs an internet connection for this."),
        }));

    const auto onLinux = ClockCheckWording::advice(TimeCheckState::corrected(sample(1), 0), QStringLiteral("computer"),
                                                   PlatformWords::Desktop::linuxDesktop);
    ASSERT_TRUE(onLinux);
    EXPECT_EQ(onLinux->heading, QStringLiteral("To keep your computer's clock right on its own:"));
    // Also an ASSERT, because at(0) needs a list that is not empty. Only the number of steps and
    // one phrase are pinned for Linux, so the rest of that text can change without touching this
    // test.
    ASSERT_EQ(onLinux->steps.size(), 3);
    EXPECT_TRUE(onLinux->steps.at(0).contains(QStringLiteral("Date & Time")));
}

TEST(ClockCheckWording, theLegendAndTheButton)
{
    EXPECT_EQ(ClockCheckWording::legendVerified(), QStringLiteral("Within 50 milliseconds of the time servers"));
    EXPECT_EQ(ClockCheckWording::legendCorrected(), QStringLiteral("Off by more than 50 milliseconds, and corrected"));
    EXPECT_EQ(ClockCheckWording::legendUnchecked(), QStringLiteral("Could not be checked, or not checked yet"));
    EXPECT_EQ(ClockCheckWording::checkNow(), QStringLiteral("Check Now"));
#ifndef Q_OS_MACOS
    // Left out on macOS, where the device word is a different one.
    EXPECT_EQ(PlatformWords::device(), QStringLiteral("computer"));
#endif
}

TEST(ClockCheckWording, speaksSpanishFromTheShippedCatalogueWithADecimalComma)
{
    QTranslator spanish;
    // Loading is asserted before the translator is installed, so a missing catalogue ends the test
    // with nothing to undo.
    ASSERT_TRUE(spanish.load(QStringLiteral("velmora_es"), QStringLiteral(VELMORA_TEST_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&spanish);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // All texts are fetched first and compared only after the locale and translator are restored,
    // so a failed expectation cannot leave Spanish behind. The words come from the catalogue, and
    // the comma in 1,3 from the locale.
    const QString corrected = ClockCheckWording::message(TimeCheckState::corrected(sample(-1.34), 0), mac);
    // An offset of exactly one millisecond, to reach the singular form "1 milisegundo".
    const QString oneMillisecond = ClockCheckWording::message(TimeCheckState::corrected(sample(0.001), 0), mac);
    const QString title = ClockCheckWording::title(TimeCheckState::verified(sample(0), 0));
    const QString legend = ClockCheckWording::legendVerified();
    const QString device = PlatformWords::device();
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&spanish);

    EXPECT_EQ(corrected,
              QStringLiteral("El reloj de tu Mac va 1,3 segundos por delante de los servidores de hora. "
                             "Velmora ha corregido las horas que muestra en esa cantidad, así que son exactas."));
    EXPECT_TRUE(oneMillisecond.startsWith(QStringLiteral("El reloj de tu Mac va 1 milisegundo por detrás de")))
        << oneMillisecond.toStdString();
    EXPECT_EQ(title, QStringLiteral("Reloj verificado"));
    EXPECT_EQ(legend, QStringLiteral("A menos de 50 milisegundos de los servidores de hora"));
#ifndef Q_OS_MACOS
    EXPECT_EQ(device, QStringLiteral("ordenador"));
#endif
}

TEST(ClockCheckWording, speaksGermanAndFrenchWithEachLanguagesPluralForms)
{
    struct Case {
        QLocale locale;
        double offset;
        const char* corrected;
        const char* legend;
    };
    // Whole sentences are compared because the word order differs by language. German puts the
    // direction after the amount, as "nach" or "vor", while French has it in the verb before the
    // amount, "retarde" or "avance". The German cases cover the singular and a decimal comma; the
    // second French one uses Canada and expects the same wording as for France.
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), 0.001,
         "Die Uhr auf Ihrem Mac geht gegenüber den Zeitservern 1 Millisekunde nach. Velmora hat die angezeigten "
         "Zeiten um diesen Betrag korrigiert, sie sind also genau.",
         "Innerhalb von 50 Millisekunden zu den Zeitservern"},
        {QLocale(QLocale::German, QLocale::Germany), -1.34,
         "Die Uhr auf Ihrem Mac geht gegenüber den Zeitservern 1,3 Sekunden vor. Velmora hat die angezeigten Zeiten "
         "um diesen Betrag korrigiert, sie sind also genau.",
         "Innerhalb von 50 Millisekunden zu den Zeitservern"},
        // French counts zero as singular.
        {QLocale(QLocale::French, QLocale::France), 0,
         "L’horloge de votre Mac retarde de 0 milliseconde sur les serveurs de temps. Velmora a corrigé d’autant les "
         "heures qu’il affiche, elles sont donc exactes.",
         "À moins de 50 millisecondes des serveurs de temps"},
        {QLocale(QLocale::French, QLocale::Canada), -0.012,
         "L’horloge de votre Mac avance de 12 millisecondes sur les serveurs de temps. Velmora a corrigé d’autant les "
         "heures qu’il affiche, elles sont donc exactes.",
         "À moins de 50 millisecondes des serveurs de temps"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        // Both texts are taken while the case's locale is the default, which is reset before
        // anything is compared. Unlike the Spanish test, this one installs no translator itself.
        const QString corrected = ClockCheckWording::message(TimeCheckState::corrected(sample(c.offset), 0), mac);
        const QString legend = ClockCheckWording::legendVerified();
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(corrected, QString::fromUtf8(c.corrected)) << c.locale.name().toStdString();
        EXPECT_EQ(legend, QString::fromUtf8(c.legend)) << c.locale.name().toStdString();
    }
}
