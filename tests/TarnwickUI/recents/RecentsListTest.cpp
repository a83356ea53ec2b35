/*
 * Drives a list of recent places from outside, with clicks, keys, menus and toolbar actions, and
 * checks what it asks for and what it then shows. The list reports each wish as a signal; an Owner
 * writes it to `calls` and, for removing and clearing, drops the rows from its own copy and hands
 * the rest back through setRows(). Selection, empty state and visible rows are then read from the
 * list. Other tests use a bare list or fixed palettes to check wording, contrast, accessibility
 * and layout.
 */
#include "recents/RecentsList.h"
#include "ContrastRatio.h"
#include "MenuProbe.h"
#include "PaletteGuard.h"
#include "TestSupport.h"
#include "appearance/AppearancePalettes.h"
#include "recents/CurrentLocationRow.h"
#include "recents/RecentsRowView.h"

#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <memory>

namespace {

// An owner that keeps its rows, records what the list asked for and hands new rows back, as the
// real windows do.
class Owner {
public:
    // The list is created in the body because it reads m_rows, which is declared after it and so
    // is initialised later. The connected lambdas hold `this`, so an Owner must stay where it was
    // built.
    explicit Owner(QList<RecentsRow> rows, bool withAdd = true, bool withEdit = true, bool withMakeDefault = true,
                   QWidget* leading = nullptr)
        : m_rows(std::move(rows))
    {
        list = std::make_unique<RecentsList>(m_rows, RecentsPrimaryAction::use, RecentsSubtitleStyle::coordinates,
                                             QStringLiteral("Everything goes."), std::nullopt,
                                             RecentsList::Offers{withAdd, withEdit, withMakeDefault}, leading);
        RecentsList* l = list.get();
        QObject::connect(l, &RecentsList::addRequested, [this] { calls << QStringLiteral("add"); });
        QObject::connect(l, &RecentsList::editRequested,
                         [this](const QString& id) { calls << QStringLiteral("edit ") + id; });
        QObject::connect(l, &RecentsList::useRequested,
                         [this](const QString& id) { calls << QStringLiteral("use ") + id; });
        QObject::connect(l, &RecentsList::makeDefaultRequested,
                         [this](const QString& id) { calls << QStringLiteral("makeDefault ") + id; });
        // The new rows go back while the signal is still being handled. By the time a simulated
        // click returns, the list already shows the remaining rows, so the tests need not wait.
        QObject::connect(l, &RecentsList::removeRequested, [this](const QString& id) {
            calls << QStringLiteral("remove ") + id;
            m_rows.removeIf([&](const RecentsRow& r) { return r.id == id; });
            list->setRows(m_rows);
        });
        QObject::connect(l, &RecentsList::clearAllRequested, [this] {
            calls << QStringLiteral("clearAll");
            m_rows.clear();
            list->setRows(m_rows);
        });
        // Shown at once, because rowView() and the visibility checks find nothing in a hidden
        // list.
        list->resize(420, 300);
        list->show();
    }

    // Returns the row on screen for `id`, or null. The visibility condition passes over a view
    // that is still a child of the list but no longer shown, so null can be read as "this row is
    // gone".
    RecentsRowView* rowView(const QString& id) const
    {
        for (RecentsRowView* view : list->findChildren<RecentsRowView*>())
            if (view->id() == id && view->isVisible())
                return view;
        return nullptr;
    }

    // The buttons are told apart by their tooltips. Null means either that the row is not on
    // screen or that it does not offer the button, so a test of a missing button must know that
    // its row exists.
    QToolButton* rowButton(const QString& id, const QString& tooltip) const
    {
        RecentsRowView* view = rowView(id);
        if (!view)
            return nullptr;
        for (QToolButton* button : view->findChildren<QToolButton*>())
            if (button->toolTip() == tooltip)
                return button;
        return nullptr;
    }

    // Finds an action by its visible text; null means that the toolbar does not offer it.
    QAction* toolbarAction(const QString& text) const
    {
        for (QAction* action : list->toolbarActions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // Requests in the order they arrived, as a verb followed by the row's id where there is one,
    // such as "edit a". Comparing the whole list also catches requests that should not have come.
    QStringList calls;
    std::unique_ptr<RecentsList> list;

private:
    QList<RecentsRow> m_rows;
};

// The two flags are "in use" and "default": Alpha has the first, Bravo the second and Charlie
// neither, so the tests can pick a row for each case.
QList<RecentsRow> threeRows()
{
    return {{QStringLiteral("a"), QStringLiteral("Alpha"), QStringLiteral("1° N"), true, false},
            {QStringLiteral("b"), QStringLiteral("Bravo"), QStringLiteral("2° N"), false, true},
            {QStringLiteral("c"), QStringLiteral("Charlie"), QStringLiteral("3° N"), false, false}};
}

// Opens a row's context menu the way a right click does and returns the menu on screen.
QMenu* openContextMenu(QWidget* row)
{
    // sendEvent() delivers the event before it returns, and the menu is then open as the active
    // popup. The result is null if no menu opened, which the caller has to check.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), row->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(row, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

TEST(RecentsList, withoutRowsOrLeadingViewShowsTheEmptyStateAndStillOffersTheToolbar)
{
    Owner owner({});
    EXPECT_TRUE(owner.list->isShowingEmptyState());
    const auto* title = owner.list->findChild<QLabel*>(QStringLiteral("emptyTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("No Recent Locations"));
    // The three are adding, removing the selected row and clearing all. The last two are present
    // but disabled, as there is nothing for them to act on.
    EXPECT_EQ(owner.list->toolbarActions().size(), 3);
    EXPECT_FALSE(owner.list->removeSelectedAction()->isEnabled());
    EXPECT_FALSE(owner.list->clearAllAction()->isEnabled());
    EXPECT_EQ(owner.list->navigationTitle(), QStringLiteral("Recents"));
    EXPECT_GE(owner.list->minimumWidth(), 380);
    EXPECT_GE(owner.list->minimumHeight(), 240);

    // `title` is kept across the change of rows: the empty state is hidden, not deleted, and the
    // pointer is used again below.
    owner.list->setRows(threeRows());
    EXPECT_FALSE(owner.list->isShowingEmptyState());
    EXPECT_FALSE(title->isVisible());
    EXPECT_TRUE(owner.list->clearAllAction()->isEnabled());
}

TEST(RecentsList, aLeadingViewWithoutRowsShowsTheListWithTheHintLine)
{
    // A leading view counts as content, so the list stays on screen without rows and a hint line
    // takes the place of the empty state.
    auto* leading = new CurrentLocationRow(true, true, std::nullopt);
    Owner owner({}, true, true, true, leading);
    EXPECT_FALSE(owner.list->isShowingEmptyState());
    EXPECT_TRUE(leading->isVisible());
    const auto* hint = owner.list->findChild<QLabel*>(QStringLiteral("listHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());

    // The hint goes as soon as there are rows, while the leading view stays above any change of
    // them.
    owner.list->setRows(threeRows());
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(leading->isVisible());
}

TEST(RecentsList, rowsShowTheirBadgesAndButtonsCallTheOwner)
{
    Owner owner(threeRows());
    RecentsRowView* alpha = owner.rowView(QStringLiteral("a"));
    ASSERT_NE(alpha, nullptr);
    QStringList alphaTexts;
    for (const QLabel* label : alpha->findChildren<QLabel*>())
        alphaTexts << label->text();
    EXPECT_TRUE(alphaTexts.contains(QStringLiteral("In Use")));
    EXPECT_FALSE(alphaTexts.contains(QStringLiteral("Default")));
    QStringList bravoTexts;
    for (const QLabel* label : owner.rowView(QStringLiteral("b"))->findChildren<QLabel*>())
        bravoTexts << label->text();
    EXPECT_TRUE(bravoTexts.contains(QStringLiteral("Default")));

    QTest::mouseClick(owner.rowButton(QStringLiteral("a"), QStringLiteral("Use this location")), Qt::LeftButton);
    QTest::mouseClick(owner.rowButton(QStringLiteral("a"), QStringLiteral("Edit this location")), Qt::LeftButton);
    // Aimed at the title label instead of the row itself: a double click on the text has to count
    // as one on its row. It both uses and selects the row.
    QTest::mouseDClick(owner.rowView(QStringLiteral("c"))->findChild<QLabel*>(QStringLiteral("title")), Qt::LeftButton);
    EXPECT_EQ(owner.calls, (QStringList{QStringLiteral("use a"), QStringLiteral("edit a"), QStringLiteral("use c")}));
    EXPECT_EQ(owner.list->selection(), QStringLiteral("c"));
}

TEST(RecentsList, removingTheSelectedRowClearsTheSelectionAndRemovingAnotherKeepsIt)
{
    Owner owner(threeRows());
    QTest::mouseClick(owner.rowView(QStringLiteral("b")), Qt::LeftButton);
    ASSERT_EQ(owner.list->selection(), QStringLiteral("b"));
    EXPECT_TRUE(owner.list->removeSelectedAction()->isEnabled());

    // Uses the button of a row that is not selected, so the selection must neither jump to that
    // row nor be lost when the rows are replaced.
    QTest::mouseClick(owner.rowButton(QStringLiteral("c"), QStringLiteral("Remove")), Qt::LeftButton);
    EXPECT_EQ(owner.list->selection(), QStringLiteral("b"));
    EXPECT_EQ(owner.rowView(QStringLiteral("c")), nullptr);

    // Here the selected id is missing from the new rows. The selection becomes empty instead of
    // moving to a neighbour, and the toolbar's remove action is disabled with it.
    QTest::mouseClick(owner.rowButton(QStringLiteral("b"), QStringLiteral("Remove")), Qt::LeftButton);
    EXPECT_EQ(owner.list->selection(), std::nullopt);
    EXPECT_FALSE(owner.list->removeSelectedAction()->isEnabled());
    EXPECT_EQ(owner.calls, (QStringList{QStringLiteral("remove c"), QStringLiteral("remove b")}));
}

TEST(RecentsList, theDeleteKeyRemovesTheSelectedRowAndNothingWithoutASelection)
{
    Owner owner(threeRows());
    // The key goes to the list itself with nothing selected, and no request may be sent.
    QTest::keyClick(owner.list.get(), Qt::Key_Delete);
    EXPECT_TRUE(owner.calls.isEmpty());

    QTest::mouseClick(owner.rowView(QStringLiteral("a")), Qt::LeftButton);
    QTest::keyClick(owner.list.get(), Qt::Key_Delete);
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("remove a")});
    EXPECT_EQ(owner.list->selection(), std::nullopt);

    // The toolbar's remove button does the same for a row chosen with the keyboard.
    QTest::keyClick(owner.list.get(), Qt::Key_Down);
    // Alpha is gone and the selection is empty, so Down starts at the first row left, which is
    // Bravo.
    EXPECT_EQ(owner.list->selection(), QStringLiteral("b"));
    owner.list->removeSelectedAction()->trigger();
    EXPECT_EQ(owner.calls.last(), QStringLiteral("remove b"));
}

TEST(RecentsList, contextMenusOfferWhatTheOwnerCanDo)
{
    struct Case {
        const char* name;
        bool withEdit, withMakeDefault;
        QString row;
        QStringList items;
    };
    const QString use = QStringLiteral("Use This Location"), edit = QStringLiteral("Edit…"),
                  makeDefault = QStringLiteral("Make Default"), sep = QStringLiteral("---"),
                  remove = QStringLiteral("Remove");
    // "Make Default" needs both an owner that offers it and a row that is not the default yet,
    // which is why Bravo lacks it even when everything is offered. The separator stands before
    // "Remove" in each case.
    const QList<Case> cases{
        {"everything", true, true, QStringLiteral("a"), {use, edit, makeDefault, sep, remove}},
        {"already the default", true, true, QStringLiteral("b"), {use, edit, sep, remove}},
        {"no makeDefault", true, false, QStringLiteral("a"), {use, edit, sep, remove}},
        {"no edit", false, true, QStringLiteral("a"), {use, makeDefault, sep, remove}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner(threeRows(), true, c.withEdit, c.withMakeDefault);
        // The menu is opened through the row, so the way from the right click to the menu is
        // tested along with its entries.
        QMenu* menu = openContextMenu(owner.rowView(c.row));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(MenuProbe::texts(menu), c.items);
        // Closed before the next round, so that the active popup found there is that round's own
        // menu.
        menu->close();
        // The edit button in the row follows the same offer as the menu entry, so the two cannot
        // disagree.
        EXPECT_EQ(owner.rowButton(c.row, QStringLiteral("Edit this location")) != nullptr, c.withEdit);
    }
}

TEST(RecentsList, contextMenuItemsCallTheOwnerAndRemoveClearsTheSelection)
{
    Owner owner(threeRows());
    QTest::mouseClick(owner.rowView(QStringLiteral("a")), Qt::LeftButton);
    // The caller owns the menu returned here. It is never shown; triggering its actions is enough
    // to send the requests.
    std::unique_ptr<QMenu> menu(owner.list->contextMenu(QStringLiteral("a")));
    // Triggers the entries in menu order and leaves out "Remove", which would take the row away
    // before the other requests are compared.
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->text() != QStringLiteral("Remove"))
            action->trigger();
    EXPECT_EQ(owner.calls,
              (QStringList{QStringLiteral("use a"), QStringLiteral("edit a"), QStringLiteral("makeDefault a")}));
    menu->actions().last()->trigger();
    EXPECT_EQ(owner.calls.last(), QStringLiteral("remove a"));
    EXPECT_EQ(owner.list->selection(), std::nullopt);
}

TEST(RecentsList, withoutAddThereIsNoAddButton)
{
    Owner with(threeRows(), true);
    Owner without(threeRows(), false);
    ASSERT_NE(with.toolbarAction(QStringLiteral("Add")), nullptr);
    with.toolbarAction(QStringLiteral("Add"))->trigger();
    EXPECT_EQ(with.calls, QStringList{QStringLiteral("add")});
    EXPECT_EQ(without.toolbarAction(QStringLiteral("Add")), nullptr);
    // One fewer than the three actions of a list that offers adding: the action is left out, not
    // merely disabled.
    EXPECT_EQ(without.list->toolbarActions().size(), 2);
}

TEST(RecentsList, clearingAllAsksFirstAndOnlyConfirmingClears)
{
    Owner owner(threeRows());
    QTest::mouseClick(owner.rowView(QStringLiteral("c")), Qt::LeftButton);

    // The trigger returns while the question is still open, so the test can look at the box and
    // press its buttons. Nothing has been requested from the owner at this point.
    owner.list->clearAllAction()->trigger();
    QMessageBox* box = owner.list->clearConfirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Clear all recent locations?"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("Everything goes."));
    // Wide enough that the title bar shows its whole title, with room for its buttons.
    TestSupport::spinEventLoop(20);
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->windowTitle()) + 150);
    auto* confirm = box->findChild<QPushButton*>(QStringLiteral("confirmClear"));
    ASSERT_NE(confirm, nullptr);
    // The destructive role marks the button as the one that discards data, whatever its label says
    // in a given language.
    EXPECT_EQ(box->buttonRole(confirm), QMessageBox::DestructiveRole);
    EXPECT_EQ(confirm->text(), QStringLiteral("Clear All"));
    QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cancelClear")), Qt::LeftButton);
    // The box goes away through the event loop and not within the click, so the test waits until
    // the list no longer reports one.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return owner.list->clearConfirmation() == nullptr; }));
    // Cancelling has to leave everything as it was: no request and the same selection.
    EXPECT_TRUE(owner.calls.isEmpty());
    EXPECT_EQ(owner.list->selection(), QStringLiteral("c"));

    owner.list->clearAllAction()->trigger();
    QTest::mouseClick(owner.list->clearConfirmation()->findChild<QPushButton*>(QStringLiteral("confirmClear")),
                      Qt::LeftButton);
    // The request is sent within the click, and the Owner answers it with no rows, so selection,
    // empty state and toolbar can be checked at once.
    EXPECT_EQ(owner.calls, QStringList{QStringLiteral("clearAll")});
    EXPECT_EQ(owner.list->selection(), std::nullopt);
    EXPECT_TRUE(owner.list->isShowingEmptyState());
    EXPECT_FALSE(owner.list->clearAllAction()->isEnabled());
}

TEST(RecentsList, openInNewWindowRowsSayTheyOpenANewWindow)
{
    // A bare list without an Owner: only its wording is read, so it is never shown. For that
    // reason the first row is taken from findChildren() instead of through a lookup that wants
    // visible rows.
    RecentsList list(threeRows(), RecentsPrimaryAction::openInNewWindow, RecentsSubtitleStyle::caption, QString(),
                     std::nullopt, {});
    const QStringList expected{QStringLiteral("Open this location in a new window")};
    QStringList tooltips;
    for (const QToolButton* button : list.findChildren<RecentsRowView*>().first()->findChildren<QToolButton*>())
        tooltips << button->toolTip();
    EXPECT_TRUE(tooltips.contains(expected.first()));
    std::unique_ptr<QMenu> menu(list.contextMenu(QStringLiteral("a")));
    // The primary action comes first in the menu and changes its wording with the action chosen
    // for the list, as the row's button does.
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Open in New Window"));
}

TEST(RecentsList, aSelectedRowIsHighlightedAndItsTextStaysReadable)
{
    // Stands before the loop, as each round changes the palette of the whole application.
    TestSupport::PaletteGuard guard;
    const std::pair<const char*, QPalette> looks[] = {
        {"light", AppearancePalettes::light()},
        {"dark", AppearancePalettes::dark()},
        {"night vision", AppearancePalettes::nightVision()},
    };
    for (const auto& [look, palette] : looks) {
        SCOPED_TRACE(look);
        QApplication::setPalette(palette);
        // Built after the palette is set, so the list takes its colours from the look under test.
        Owner owner(threeRows());
        QTest::mouseClick(owner.rowView(QStringLiteral("b")), Qt::LeftButton);
        RecentsRowView* row = owner.rowView(QStringLiteral("b"));
        // Asks the row which role it paints its background with, so the comparison with Highlight
        // fails if the row is selected but still uses its ordinary background.
        const QColor background = row->palette().color(row->backgroundRole());
        EXPECT_EQ(background, row->palette().color(QPalette::Highlight));
        for (const char* name : {"title", "subtitle"}) {
            SCOPED_TRACE(name);
            const QLabel* label = row->findChild<QLabel*>(QString::fromLatin1(name));
            // The label's own foreground role is used for the same reason. Both lines are
            // measured, since a subtitle in a dimmer colour can lose its contrast on the highlight
            // while the title keeps it.
            EXPECT_GE(TestSupport::contrast(label->palette().color(label->foregroundRole()), background),
                      TestSupport::textContrastMinimum);
        }
    }
}

// To a screen reader the rows are a list of selectable items named by their titles; the keyboard
// alone moves, uses, edits and opens the menu of a row, and Tab crosses the list in one stop.
TEST(RecentsList, rowsAreListItemsTheKeyboardAloneCanUseEditAndOpen)
{
    Owner owner(threeRows());
    // Keyboard focus is given only inside the active window; without this, focusWidget() below
    // could not return the row.
    QApplication::setActiveWindow(owner.list.get());
    RecentsRowView* alpha = owner.rowView(QStringLiteral("a"));
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(alpha);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Alpha"));
    // The description joins the subtitle and the badge, so that a listener hears the "In Use" that
    // others see.
    EXPECT_EQ(item->text(QAccessible::Description), QStringLiteral("1° N, In Use"));
    ASSERT_NE(item->parent(), nullptr);
    EXPECT_EQ(item->parent()->role(), QAccessible::List);
    EXPECT_EQ(item->parent()->text(QAccessible::Name), QStringLiteral("Recents"));
    EXPECT_TRUE(item->state().selectable);

    // The list's focus lands on its first line, which is selected with it.
    owner.list->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), alpha);
    EXPECT_EQ(owner.list->selection(), QStringLiteral("a"));
    EXPECT_TRUE(item->state().selected);
    EXPECT_TRUE(item->state().focused);

    // Each key goes to whatever has the focus at that moment, as a real keyboard would send it,
    // because moving down moves the focus from one row to the next.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), owner.rowView(QStringLiteral("b")));
    EXPECT_EQ(owner.list->selection(), QStringLiteral("b"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_EQ(owner.calls, (QStringList{QStringLiteral("use b"), QStringLiteral("edit b")}));

    // Tab reaches the current line's buttons, then leaves the list; the other lines are not stops.
    QStringList stops;
    // Three presses visit the buttons of Bravo and the fourth must leave the list. Its tooltip is
    // recorded too but not compared; only the place of the focus matters there, and it must not be
    // Charlie.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->toolTip();
    }
    EXPECT_EQ(stops.mid(0, 3), (QStringList{"Use this location", "Edit this location", "Remove"}));
    EXPECT_NE(QApplication::focusWidget(), owner.rowView(QStringLiteral("c")));

    // Tab has taken the focus out of the list, so it is put back on the row before the menu key is
    // pressed.
    owner.rowView(QStringLiteral("b"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the menu key opens the row's context menu";
    menu->close();
}

// The rows lay out for their longest tags in every language: with a scroll bar and the Spanish
// "En uso" and "Predeterminada" on the current-location line, every badge and button of every
// line stays whole inside the list at its narrowest.
TEST(RecentsList, everyLineKeepsItsButtonsInSightBesideTheScrollBarInSpanish)
{
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    QList<RecentsRow> rows;
    // Eight lines are more than the height of 260 set below can show, which brings up the scroll
    // bar and narrows the room for each line. Row 3 is marked as the default, so an ordinary row
    // shows the long badge as well.
    for (int i = 0; i < 8; ++i)
        rows.append({QString::number(i), QStringLiteral("Observatorio %1").arg(i),
                     QStringLiteral("46.8721°N / 96.7898°W"), false, i == 3});
    // Both flags are set, so this line carries both badges at once and is the tightest case.
    auto* current = new CurrentLocationRow(true, true, spanish);
    RecentsList list(rows, RecentsPrimaryAction::use, RecentsSubtitleStyle::coordinates, QStringLiteral("Todo."),
                     spanish, RecentsList::Offers{true, true, true}, current);
    // The minimum width is the worst case the list allows, so what fits here also has room in a
    // wider list.
    list.resize(list.minimumWidth(), 260);
    list.show();
    // Gives the layout and the scroll bar time to settle before positions are read.
    TestSupport::spinEventLoop(30);
    auto* scroll = list.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible()) << "enough lines for a scroll bar";
    const QWidget* viewport = scroll->viewport();
    QStringList badges;
    // The current-location line is not a RecentsRowView, so it is added by hand to be checked with
    // the rows.
    QList<QWidget*> lines{current};
    for (RecentsRowView* row : list.findChildren<RecentsRowView*>())
        lines.append(row);
    for (const QWidget* line : std::as_const(lines)) {
        for (const QWidget* control : line->findChildren<QWidget*>()) {
            // Hidden controls have no place to check. The title is left out too, as only the
            // badges, buttons and other parts beside it have to stay whole.
            if (!control->isVisible() || control->objectName() == QStringLiteral("title"))
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(control))
                badges << label->text();
            // Sideways, that is: the lines below scroll into view.
            const int left = control->mapTo(viewport, QPoint(0, 0)).x();
            // Measured against the viewport, which excludes the scroll bar: a control that reached
            // beneath the bar would end past the viewport's width and fail.
            EXPECT_TRUE(left >= 0 && left + control->width() <= viewport->width())
                << control->metaObject()->className() << " " << control->toolTip().toStdString();
        }
    }
    // Shows that the loop really met both badges; as hidden controls are skipped, a badge that had
    // vanished would otherwise pass unnoticed.
    EXPECT_TRUE(badges.contains(QStringLiteral("En uso")));
    EXPECT_TRUE(badges.contains(QStringLiteral("Predeterminada")));
}
