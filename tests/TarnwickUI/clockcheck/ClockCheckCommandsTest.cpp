/*
 * Covers the menu action that starts a clock check, its place in a menu, and the copying of plain
 * text. The action takes its starting state, a language and a callback; place() then puts it into
 * a menu behind a divider.
 */
#include "clockcheck/ClockCheckCommands.h"
#include "MenuProbe.h"
#include "clockcheck/CheckClockButton.h"
#include "widgets/Clipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

TEST(CheckClockButton, isTitledByTheLibraryInTheForcedLanguageAndRunsWhileEnabled)
{
    int runs = 0;
    CheckClockButton english(false, QLocale(QLocale::English), [&] { ++runs; });
    EXPECT_EQ(english.text(), QStringLiteral("Check Clock Now"));
    EXPECT_EQ(CheckClockButton(false, QLocale(QLocale::Spanish), {}).text(),
              QStringLiteral("Comprobar el reloj ahora"));
    // Runs the callback within the call, so the counter can be read on the next line.
    english.trigger();
    EXPECT_EQ(runs, 1);
    english.setDisabled(true);
    // A disabled action ignores trigger(), so the counter stays at 1.
    english.trigger();
    EXPECT_EQ(runs, 1);
    // The first argument is the disabled state to start with. No language is forced here, and an
    // empty callback is accepted.
    EXPECT_TRUE(CheckClockButton(true, std::nullopt, {}).isDisabled());
}

TEST(ClockCheckCommands, followTheToolbarCommandsAfterADivider)
{
    QMenu view;
    view.addAction(QStringLiteral("Show Toolbar"));
    QAction* next = view.addAction(QStringLiteral("Zoom In"));
    CheckClockButton item(false, QLocale(QLocale::English), {});
    // With a following action given, the divider and the item go in before it; the second menu
    // below has none, so they go to the end.
    ClockCheckCommands::place(&view, &item, next);
    EXPECT_EQ(MenuProbe::texts(&view),
              (QStringList{QStringLiteral("Show Toolbar"), QStringLiteral("---"), QStringLiteral("Check Clock Now"),
                           QStringLiteral("Zoom In")}));
    QMenu end;
    ClockCheckCommands::place(&end, &item);
    EXPECT_EQ(MenuProbe::texts(&end), (QStringList{QStringLiteral("---"), QStringLiteral("Check Clock Now")}));
}

TEST(Clipboard, replacesTheClipboardWithPlainText)
{
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<b>old</b>"));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    Clipboard::copy(QStringLiteral("Velmora\nHome (44.9778° N, 93.2650° W)"));
    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(now->text(), QStringLiteral("Velmora\nHome (44.9778° N, 93.2650° W)"));
    // The old HTML must be gone as well. If it stayed beside the new text, a program that prefers
    // rich text would paste "old".
    EXPECT_FALSE(now->hasHtml());
}
