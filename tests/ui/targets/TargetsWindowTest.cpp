// The Targets window over a real clock model: rows for the place the clock shows, sorted by
// time to transit; adding, editing, removing and reordering from the keyboard; the editor's
// per-field messages; Copy Targets; refreshing only while shown.

#include "targets/TargetsWindow.h"

#include "ClockFixture.h"
#include "targets/SesameResolver.h"
#include "targets/TargetEditor.h"
#include "targets/TargetList.h"
#include "targets/TargetsTable.h"

#include <gtest/gtest.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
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
    press(QKeySequence(QKeySequence::Delete));
    EXPECT_EQ(stored().size(), 3);
    EXPECT_FALSE(stored().contains(moon));
}

TEST_F(TargetsWindowTest, theEditorSaysWhatIsWrongWithEachField)
{
    SesameResolver resolver(QUrl(QStringLiteral("http://127.0.0.1:1/")));
    TargetEditor editor(resolver, std::nullopt);
    QPushButton* ok = editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::keyClicks(editor.nameField(), QStringLiteral("M42"));
    QTest::keyClicks(editor.rightAscensionField(), QStringLiteral("25 00 00"));
    QTest::keyClicks(editor.declinationField(), QStringLiteral("-05 23 28"));
    EXPECT_FALSE(editor.rightAscensionMessage()->isHidden());
    EXPECT_FALSE(editor.rightAscensionMessage()->text().isEmpty());
    EXPECT_TRUE(editor.declinationMessage()->isHidden());
    EXPECT_FALSE(ok->isEnabled());

    editor.rightAscensionField()->clear();
    QTest::keyClicks(editor.rightAscensionField(), QStringLiteral("5h35m17.3s"));
    EXPECT_TRUE(editor.rightAscensionMessage()->isHidden());
    EXPECT_TRUE(ok->isEnabled());

    // A built-in body needs no coordinates.
    editor.kindField()->setCurrentIndex(editor.kindField()->findData(QStringLiteral("jupiter")));
    EXPECT_FALSE(editor.rightAscensionField()->isEnabled());
    EXPECT_EQ(editor.target()->target, Sky::Target(Sky::Body::jupiter));
}

TEST_F(TargetsWindowTest, copyTargetsPutsAPlainTextTableOnTheClipboard)
{
    window->copyAction()->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Name ")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Hour Angle")));
    for (const QString& name : {QStringLiteral("Vega"), QStringLiteral("Sirius"), QStringLiteral("Moon")})
        EXPECT_TRUE(
            std::any_of(lines.begin() + 1, lines.begin() + 4, [&](const QString& l) { return l.startsWith(name); }));
    // Columns are aligned: every row is as wide as the header.
    EXPECT_EQ(lines[1].size(), lines[0].size());
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Tonight: ")));
}

} // namespace
