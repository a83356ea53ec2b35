// The Targets window over a real clock model: rows for the place the clock shows, sorted by
// time to transit; adding, editing, removing and reordering from the keyboard; the editor's
// per-field messages; Copy Targets; refreshing only while shown.

#include "targets/TargetsWindow.h"

#include "ClockFixture.h"
#include "appearance/ContrastStyle.h"
#include "targets/SesameResolver.h"
#include "targets/TargetEditor.h"
#include "targets/TargetList.h"
#include "targets/TargetsTable.h"
#include "windows/WindowSetup.h"

#include <gtest/gtest.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

namespace {

const NamedTarget vega{QStringLiteral("Vega"), Sky::CatalogueCoordinates{279.23473479, 38.78368896}};
const NamedTarget sirius{QStringLiteral("Sirius"), Sky::CatalogueCoordinates{101.28715533, -16.71611586}};
const NamedTarget moon{QStringLiteral("Moon"), Sky::Body::moon};

class TargetsWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        clock.model().useEnteredLocation(QStringLiteral("Greenwich"), 51.4769, -0.0005);
        TargetList(clock.preferences()).save({vega, sirius, moon});
        window = std::make_unique<TargetsWindow>(clock.model(), clock.preferences());
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QStringList column(int column) const
    {
        QStringList texts;
        const QAbstractItemModel* shown = window->view()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            texts.append(shown->index(row, column).data().toString());
        return texts;
    }

    QList<NamedTarget> stored() { return TargetList(clock.preferences()).load(); }

    void select(const QString& name)
    {
        const int row = int(column(TargetsTable::name).indexOf(name));
        ASSERT_GE(row, 0);
        window->view()->selectRow(row);
    }

    void press(QKeySequence keys) { QTest::keySequence(window->view(), keys); }

    ClockFixture clock;
    std::unique_ptr<TargetsWindow> window;
};

TEST_F(TargetsWindowTest, rowsFollowTheClocksPlaceSortedByTimeToTransit)
{
    // At 2023-11-14 22:13 UTC from Greenwich: Sirius transits first (about 5 h), then the Moon
    // (waxing, a day after new, transited in the afternoon), Vega last (it transited at dusk).
    std::vector<double> transits;
    const QAbstractItemModel* shown = window->view()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        transits.push_back(shown->index(row, TargetsTable::transitIn).data(TargetsTable::sortRole).toDouble());
    EXPECT_TRUE(std::is_sorted(transits.begin(), transits.end()));
    EXPECT_EQ(column(TargetsTable::name).first(), QStringLiteral("Sirius"));
    for (const QString& text : column(TargetsTable::hourAngle))
        EXPECT_TRUE(text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) << text.toStdString();
    EXPECT_TRUE(window->tonight()->text().startsWith(QStringLiteral("Tonight: sunset ")));

    clock.model().useEnteredLocation(QStringLiteral("Sydney"), -33.8688, 151.2093);
    const QString greenwichAltitude = column(TargetsTable::altitude).first();
    window->refresh();
    EXPECT_NE(column(TargetsTable::altitude).first(), greenwichAltitude);
    EXPECT_DOUBLE_EQ(window->table()->observer()->latitudeDegrees, -33.8688);
}

TEST_F(TargetsWindowTest, itRefreshesOnlyWhileShown)
{
    EXPECT_TRUE(window->isRefreshing());
    window->hide();
    EXPECT_FALSE(window->isRefreshing());
    window->show();
    EXPECT_TRUE(window->isRefreshing());
}

TEST_F(TargetsWindowTest, targetsAreAddedEditedRemovedAndReorderedFromTheKeyboard)
{
    window->setEditorRunner([](QDialog& dialog) {
        auto& editor = static_cast<TargetEditor&>(dialog);
        QTest::keyClicks(editor.nameField(), QStringLiteral("M42"));
        QTest::keyClicks(editor.rightAscensionField(), QStringLiteral("05 35 17.3"));
        QTest::keyClicks(editor.declinationField(), QStringLiteral("-05 23 28"));
        dialog.accept();
    });
    press(QKeySequence(Qt::Key_Insert));
    const QList<NamedTarget> added = stored();
    ASSERT_EQ(added.size(), 4);
    EXPECT_EQ(added.last().name, QStringLiteral("M42"));
    const auto& place = std::get<Sky::CatalogueCoordinates>(added.last().target);
    EXPECT_NEAR(place.rightAscensionDegrees, 83.822083, 1e-6);
    EXPECT_NEAR(place.declinationDegrees, -5.391111, 1e-6);

    select(QStringLiteral("Vega"));
    window->setEditorRunner([](QDialog& dialog) {
        auto& editor = static_cast<TargetEditor&>(dialog);
        editor.nameField()->setText(QStringLiteral("alpha Lyrae"));
        dialog.accept();
    });
    press(QKeySequence(Qt::Key_F2));
    EXPECT_EQ(stored().first().name, QStringLiteral("alpha Lyrae"));
    EXPECT_EQ(stored().first().target, vega.target);

    select(QStringLiteral("Moon"));
    press(QKeySequence(Qt::CTRL | Qt::Key_Up));
    EXPECT_EQ(stored()[1], moon);
    // The move shows: the view leaves its sorting for the list's own order, the Moon still chosen.
    QStringList storedNames;
    for (const NamedTarget& target : stored())
        storedNames.append(target.name);
    EXPECT_EQ(column(TargetsTable::name), storedNames);
    EXPECT_EQ(window->view()->currentIndex().row(), 1);
    press(QKeySequence(QKeySequence::Delete));
    EXPECT_EQ(stored().size(), 3);
    EXPECT_FALSE(stored().contains(moon));
    // One key removes, one key brings it back where it stood.
    press(QKeySequence(QKeySequence::Undo));
    ASSERT_EQ(stored().size(), 4);
    EXPECT_EQ(stored()[1], moon);
    EXPECT_FALSE(window->undoRemoveAction()->isEnabled());
}

TEST_F(TargetsWindowTest, theEditorSaysWhatIsWrongWithEachField)
{
    SesameResolver resolver(QUrl(QStringLiteral("http://127.0.0.1:1/")));
    TargetEditor editor(resolver, std::nullopt);
    QTest::keyClicks(editor.nameField(), QStringLiteral("M42"));
    QTest::keyClicks(editor.rightAscensionField(), QStringLiteral("25 00 00"));
    QTest::keyClicks(editor.declinationField(), QStringLiteral("-05 23 28"));
    EXPECT_FALSE(editor.rightAscensionMessage()->isHidden());
    EXPECT_FALSE(editor.rightAscensionMessage()->text().isEmpty());
    EXPECT_TRUE(editor.declinationMessage()->isHidden());
    EXPECT_FALSE(editor.target());

    editor.rightAscensionField()->clear();
    QTest::keyClicks(editor.rightAscensionField(), QStringLiteral("5h35m17.3s"));
    EXPECT_TRUE(editor.rightAscensionMessage()->isHidden());
    EXPECT_TRUE(editor.target());

    // A built-in body needs no coordinates.
    editor.kindField()->setCurrentIndex(editor.kindField()->findData(QStringLiteral("jupiter")));
    EXPECT_FALSE(editor.rightAscensionField()->isEnabled());
    EXPECT_EQ(editor.target()->target, Sky::Target(Sky::Body::jupiter));
}

// The editor as a keyboard user meets it: typing into whichever field has the focus.
class TargetEditorKeys : public testing::Test {
protected:
    void SetUp() override { open(); }

    void open()
    {
        editor = std::make_unique<TargetEditor>(resolver, std::nullopt);
        editor->show();
        QApplication::setActiveWindow(editor.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    // QTest maps only ASCII to keys; other characters arrive as text, as from an input method.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    SesameResolver resolver{QUrl(QStringLiteral("http://127.0.0.1:1/"))};
    std::unique_ptr<TargetEditor> editor;
};

TEST_F(TargetEditorKeys, aNameTabCoordinatesTabAndReturnAddTheStarInEveryNotation)
{
    struct Case {
        const char* ra;
        const char* dec;
    };
    // M42 in each notation, the typographic minus included, and both coordinates in the first field.
    for (const Case& c : {Case{"05 35 17.3", "\u221205 23 28"}, Case{"5h35m17.3s", "\u22125\u00b023\u203228\u2033"},
                          Case{"83.8221", "\u22125.3911"}, Case{"05 35 17.3 \u221205 23 28", ""}}) {
        SCOPED_TRACE(c.ra);
        open();
        type(QStringLiteral("M42"));
        press(Qt::Key_Tab);
        type(QString::fromUtf8(c.ra));
        press(Qt::Key_Tab);
        type(QString::fromUtf8(c.dec));
        press(Qt::Key_Return);
        ASSERT_EQ(editor->result(), QDialog::Accepted);
        const auto target = editor->target();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->name, QStringLiteral("M42"));
        const auto& place = std::get<Sky::CatalogueCoordinates>(target->target);
        EXPECT_NEAR(place.rightAscensionDegrees, 83.8221, 1e-4);
        EXPECT_NEAR(place.declinationDegrees, -5.3911, 1e-4);
    }
}

TEST_F(TargetEditorKeys, returnOnAnIncompleteEntrySaysWhatIsMissingAndABodyNeedsOnlyItsChoice)
{
    press(Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_FALSE(editor->rightAscensionMessage()->isHidden());
    EXPECT_FALSE(editor->declinationMessage()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), editor->nameField());

    // Return on the focused Look Up button looks the name up instead of saving.
    type(QStringLiteral("M42"));
    editor->lookUpButton()->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->lookUpStatus()->text().isEmpty());

    // Choosing a body names the target after it, and Return saves it.
    editor->nameField()->clear();
    editor->kindField()->setCurrentIndex(editor->kindField()->findData(QStringLiteral("jupiter")));
    EXPECT_EQ(editor->nameField()->text(), Sky::bodyName(Sky::Body::jupiter));
    editor->kindField()->setCurrentIndex(editor->kindField()->findData(QStringLiteral("moon")));
    EXPECT_EQ(editor->nameField()->text(), Sky::bodyName(Sky::Body::moon));
    editor->nameField()->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->target()->target, Sky::Target(Sky::Body::moon));
}

TEST(TargetsTableWithoutPlace, aTargetIsListedWithDashesUntilThereIsAPlace)
{
    ClockFixture clock;
    TargetsTable table(clock.preferences());
    ASSERT_TRUE(table.add(vega));
    table.refresh(ClockFixture::startInstant);
    EXPECT_EQ(TargetList(clock.preferences()).load(), QList<NamedTarget>{vega});
    for (int column = TargetsTable::hourAngle; column < TargetsTable::columns; ++column)
        EXPECT_EQ(table.index(0, column).data().toString(), QString(QChar(0x2014))) << column;
}

TEST_F(TargetsWindowTest, aNewWindowOpensCentredWithinTheScreenAndShowsEveryColumnWhole)
{
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 10);

    const auto everyColumnShows = [](const TargetsWindow& shown) {
        const QHeaderView* header = shown.view()->horizontalHeader();
        // The columns fill the view: none cut off, no gap after the last.
        EXPECT_EQ(header->length(), shown.view()->viewport()->width());
        EXPECT_EQ(shown.view()->horizontalScrollBar()->maximum(), 0);
        EXPECT_GE(header->sectionSize(TargetsTable::name), header->sectionSizeHint(TargetsTable::name));
        // Every name whole, as the view lays it out (a last letter's ink may pass its advance).
        const QAbstractItemView* view = shown.view();
        EXPECT_GE(header->sectionSize(TargetsTable::name), view->sizeHintForColumn(TargetsTable::name));
    };
    everyColumnShows(*window);
    // Adding resets the table, which must not lose the name column's stretch.
    ASSERT_TRUE(window->table()->add(NamedTarget{QStringLiteral("Polaris"), Sky::CatalogueCoordinates{37.95, 89.26}}));
    window->refresh();
    everyColumnShows(*window);

    // A window too narrow for its columns (a larger font, another language) widens to them when
    // it first opens.
    window.reset();
    clock.preferences().remove(WindowSetup::storageKey(QStringLiteral("targets")));
    TargetsWindow narrow(clock.model(), clock.preferences());
    narrow.resize(400, 300);
    narrow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&narrow));
    everyColumnShows(narrow);
}

// Made as small as it goes, the window still shows three rows and the whole Tonight line, which
// wraps onto more lines the narrower it gets.
TEST_F(TargetsWindowTest, theSmallestWindowShowsThreeRowsAndTheWholeTonightLine)
{
    window->resize(1, 1);
    QTest::qWait(50);
    QCoreApplication::processEvents();
    const QLabel* tonight = window->tonight();
    ASSERT_FALSE(tonight->text().isEmpty());
    EXPECT_GE(tonight->height(), tonight->heightForWidth(tonight->width()));
    EXPECT_GE(tonight->heightForWidth(tonight->width()), 3 * tonight->fontMetrics().lineSpacing())
        << "the narrow window wraps the line";
    EXPECT_GE(window->view()->viewport()->height(), 3 * window->view()->verticalHeader()->defaultSectionSize());
}

TEST_F(TargetsWindowTest, aScreenReaderReadsTheTonightLineItself)
{
    QAccessibleInterface* tonight = QAccessible::queryAccessibleInterface(window->tonight());
    ASSERT_TRUE(tonight);
    EXPECT_EQ(tonight->text(QAccessible::Name), QStringLiteral("Tonight"));
    EXPECT_EQ(tonight->text(QAccessible::Description), window->tonight()->text());
    EXPECT_TRUE(window->tonight()->text().contains(QStringLiteral("sunset")))
        << window->tonight()->text().toStdString();
}

TEST_F(TargetsWindowTest, copyTargetsPutsAPlainTextTableOnTheClipboard)
{
    window->copyAction()->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Name ")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Hour Angle")));
    // The rows come as the window shows them (sorted by time to transit), not as stored.
    const QStringList shown = column(TargetsTable::name);
    ASSERT_NE(shown.first(), stored().first().name);
    for (int row = 0; row < shown.size(); ++row)
        EXPECT_TRUE(lines[row + 1].startsWith(shown[row] + QLatin1Char(' '))) << lines[row + 1].toStdString();
    // Columns are aligned: every row is as wide as the header.
    EXPECT_EQ(lines[1].size(), lines[0].size());
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Tonight: ")));
}

TEST_F(TargetsWindowTest, theTableLooksAsQtsStandardDelegateDrawsIt)
{
    ContrastStyle style;
    QTableView* view = window->view();
    view->setStyle(&style);
    select(QStringLiteral("Vega"));
    const QImage drawn = view->viewport()->grab().toImage();
    QStyledItemDelegate standard;
    view->setItemDelegate(&standard);
    EXPECT_EQ(view->viewport()->grab().toImage(), drawn);
    // The window goes before the style and the delegate it now uses.
    window.reset();
}

} // namespace
