// The privacy summary window: its size, its id, and its Markdown texts rendered with working links.

#include "PaletteGuard.h"
#include "appearance/AppearancePalettes.h"
#include "help/PrivacyPolicyWindow.h"
#include "help/PrivacySummaryView.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

TEST(PrivacyPolicyWindow, showsTheApplicationsSummaryAndALinkToTheFullPolicy)
{
    PrivacyPolicyWindow window(TarnwickSite::App::velmora, QLocale(QLocale::English));
    EXPECT_EQ(window.objectName(), QStringLiteral("privacy-policy"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Privacy"));
    EXPECT_EQ(window.width(), 420);
    // The summary wraps, so its height depends on its width; 380 is the window's 420 less 40.
    EXPECT_GE(window.height(), window.view()->summary()->heightForWidth(380));

    const QLabel* summary = window.view()->summary();
    // Qt may write bold either as a style or as a tag, so both forms are accepted.
    EXPECT_TRUE(summary->text().contains(QStringLiteral("font-weight:700"))
                || summary->text().contains(QStringLiteral("<b>")))
        << "the Markdown emphasis is rendered, not shown as asterisks";
    EXPECT_FALSE(summary->text().contains(QStringLiteral("**")));
    // The address comes from the same function the application uses, so the test follows it if it
    // changes.
    const QString policy = TarnwickSite::privacyPolicy(TarnwickSite::App::velmora).toString();
    EXPECT_TRUE(window.view()->more()->text().contains(QStringLiteral("href=\"") + policy + QLatin1Char('"')));
    EXPECT_TRUE(window.view()->more()->openExternalLinks());

    const PrivacySummaryView sibling(TarnwickSite::App::quenfield, QLocale(QLocale::Spanish));
    EXPECT_TRUE(sibling.summary()->text().contains(QStringLiteral("Quenfield envía")));
}

TEST(PrivacySummaryView, itsLinksTakeTheLinkColourOfANewLook)
{
    // The palette belongs to the whole application, so the guard is in place before the first
    // change to it.
    const TestSupport::PaletteGuard guard;
    QApplication::setPalette(AppearancePalettes::light());
    PrivacySummaryView view(TarnwickSite::App::velmora, QLocale(QLocale::English));
    // The colour is written into the label's rich text as a hex name, which may differ in letter
    // case; hence the case-insensitive searches.
    const auto linkColour = [](const QPalette& look) { return look.color(QPalette::Link).name(); };
    // Must hold first, or the final check that the light colour is gone would prove nothing.
    ASSERT_TRUE(view.more()->text().contains(linkColour(AppearancePalettes::light()), Qt::CaseInsensitive))
        << view.more()->text().toStdString();

    QApplication::setPalette(AppearancePalettes::dark());
    // Delivers what the palette change has posted, so that the text is read after the view has
    // reacted.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(view.more()->text().contains(linkColour(AppearancePalettes::dark()), Qt::CaseInsensitive))
        << view.more()->text().toStdString();
    EXPECT_FALSE(view.more()->text().contains(linkColour(AppearancePalettes::light()), Qt::CaseInsensitive));
}

} // namespace
