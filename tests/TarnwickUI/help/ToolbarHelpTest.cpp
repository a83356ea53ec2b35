// The toolbar help: item identities, the rows that stack at accessibility text sizes, and the
// window's size limits.

#include "help/TextSize.h"
#include "help/ToolbarHelpView.h"
#include "help/ToolbarHelpWindow.h"

#include "widgets/TextStyles.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// Passed explicitly, so the expected texts do not depend on the language of the machine.
const std::optional<QLocale> english = QLocale(QLocale::English);

// The id joins symbol and title with a bar, so two items with the same symbol differ as long as
// their titles do. An id given as the fourth argument is used as it stands.
TEST(ToolbarHelpItem, anItemWithoutAnIdIsKnownBySymbolAndTitle)
{
    const ToolbarHelpItem here = ToolbarHelpItem::locationArrow(QStringLiteral("Use Device Location"));
    const ToolbarHelpItem there(QStringLiteral("device-location"), QStringLiteral("Go There"), QStringLiteral("…"));
    EXPECT_EQ(here.id, QStringLiteral("device-location|Use Device Location"));
    EXPECT_NE(here.id, there.id);
    EXPECT_EQ(
        ToolbarHelpItem(QStringLiteral("device-location"), QStringLiteral("A"), QString(), QStringLiteral("mine")).id,
        QStringLiteral("mine"));

    // An item made with std::nullopt gets the library's own explanation, while a given text, such
    // as "Mine", takes its place.
    const std::pair<ToolbarHelpItem, ToolbarHelpItem> factories[] = {
        {ToolbarHelpItem::locationArrow(QStringLiteral("Here"), std::nullopt, english),
         {QStringLiteral("device-location"), QStringLiteral("Here"),
          QStringLiteral("Use where you are now, as the system’s location service tells it.")}},
        {ToolbarHelpItem::locationPin(QStringLiteral("Add"), QStringLiteral("Mine"), english),
         {QStringLiteral("place"), QStringLiteral("Add"), QStringLiteral("Mine")}},
        {ToolbarHelpItem::recents(std::nullopt, english),
         {QStringLiteral("recents"), QStringLiteral("Recents"),
          QStringLiteral("Pick one of your recent places, or manage the list.")}},
        {ToolbarHelpItem::appearance(english),
         {QStringLiteral("appearance-auto"), QStringLiteral("Appearance"),
          QStringLiteral("Choose a light or dark look, or follow the system’s.")}},
        {ToolbarHelpItem::help(english),
         {QStringLiteral("info"), QStringLiteral("Help"), QStringLiteral("Open this window.")}},
    };
    for (const auto& [made, expected] : factories)
        EXPECT_EQ(made, expected) << expected.id.toStdString();
}

class ToolbarHelpTest : public testing::Test {
protected:
    // The font is application-wide, so a scale left behind would change the sizes in later tests
    // of the same process.
    void TearDown() override { QApplication::setFont(original); }

    // The application font at `scale` times the default text size.
    static void setTextScale(qreal scale)
    {
        QFont font = QApplication::font();
        // The default size is 10 points at 96 dpi. The factor 96 / dpi keeps the size in pixels
        // equal on other screens: scale 1.7 gives 17 points at 96 dpi and about 22.7 at 72 dpi.
        font.setPointSizeF(10 * scale * 96 / TextStyles::logicalDpi());
        QApplication::setFont(font);
    }

    static QList<ToolbarHelpItem> items()
    {
        return {ToolbarHelpItem::locationArrow(QStringLiteral("Use Device Location"), std::nullopt, english),
                ToolbarHelpItem::recents(std::nullopt, english)};
    }

    // Whether the text of the row `id` lies below its symbol rather than beside it.
    static bool stacked(const ToolbarHelpView& view, const QString& id)
    {
        // A row's object name is its item's id, so `id` must belong to an item in the view; a
        // missing row would be dereferenced. The labels are taken by position, symbol first and
        // title second, so a label added before them would break the comparison.
        const QWidget* row = view.findChild<QWidget*>(id);
        const QList<QLabel*> labels = row->findChildren<QLabel*>();
        const QLabel* symbol = labels.at(0);
        const QLabel* title = labels.at(1);
        return title->geometry().top() >= symbol->geometry().bottom();
    }

    // Copied when the fixture is constructed, before the test body can change the font.
    const QFont original = QApplication::font();
};

TEST_F(ToolbarHelpTest, rowsStackFromTheFirstAccessibilityTextSizeOnAndFollowAChange)
{
    // The threshold lies above 1.35 and no higher than 1.5, so the 1.7 used below is clearly past
    // it.
    EXPECT_FALSE(TextSize::isAccessibilitySize(1.35));
    EXPECT_TRUE(TextSize::isAccessibilitySize(1.5));

    setTextScale(1.0);
    ToolbarHelpView view(items(), {{QStringLiteral("Note"), QStringLiteral("A note.")}}, english);
    view.resize(ToolbarHelpWindow::windowWidth, view.heightForWidth(ToolbarHelpWindow::windowWidth));
    view.show();
    EXPECT_NEAR(TextSize::scale(), 1.0, 0.01);
    EXPECT_FALSE(view.rowsStack());
    EXPECT_FALSE(stacked(view, QStringLiteral("device-location|Use Device Location")));

    setTextScale(1.7);
    QApplication::processEvents(); // the font changes reach the labels
    // Stacked rows need more height at the same width, so the height is asked for again. The
    // second round of events lets the layout place the labels before their geometry is read.
    view.resize(ToolbarHelpWindow::windowWidth, view.heightForWidth(ToolbarHelpWindow::windowWidth));
    QApplication::processEvents();
    EXPECT_TRUE(view.rowsStack());
    EXPECT_TRUE(stacked(view, QStringLiteral("device-location|Use Device Location")));
    EXPECT_TRUE(stacked(view, QStringLiteral("recents|Recents")));
    // Label 1 is the row's title; comparing it with the original font shows that the text grew and
    // not only that the layout changed.
    EXPECT_GT(
        view.findChild<QWidget*>(QStringLiteral("recents|Recents"))->findChildren<QLabel*>().at(1)->font().pointSizeF(),
        QFont(original).pointSizeF())
        << "the text grew with the text size";
}

TEST_F(ToolbarHelpTest, theWindowIsFixedWideAndAsTallAsItsContentWithinItsLimits)
{
    setTextScale(1.0);
    ToolbarHelpWindow few(QStringLiteral("Velmora"), items(), {}, english);
    EXPECT_EQ(few.objectName(), QStringLiteral("tarnwick-toolbar-help"));
    EXPECT_EQ(few.windowTitle(), QStringLiteral("Velmora Help"));
    EXPECT_EQ(few.width(), 460);
    EXPECT_GE(few.height(), 320);
    EXPECT_LE(few.height(), 560);

    // All twenty share a symbol, but their titles differ, so each still gets an id of its own,
    // such as "device-location|Item 0".
    QList<ToolbarHelpItem> many;
    for (int i = 0; i < 20; ++i)
        many.append(ToolbarHelpItem(QStringLiteral("device-location"), QStringLiteral("Item %1").arg(i),
                                    QStringLiteral("A line of explanation that takes some room.")));
    ToolbarHelpWindow tall(QStringLiteral("Velmora"), many, {}, english);
    // Has to be shown, since a scroll bar in a hidden window is never reported as visible.
    tall.show();
    EXPECT_EQ(tall.height(), 560) << "taller content scrolls";
    EXPECT_TRUE(tall.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
}

} // namespace
