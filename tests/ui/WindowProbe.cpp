/*
 * Finds widgets by what they show or by object name and drives them with simulated mouse and key
 * input, so the window tests need no access to private members. The lookups return a pointer or
 * null, while the input helpers expect the named child to exist. Menus are told that they are
 * about to show before they are read, because their items may be built at that moment.
 */
#include "WindowProbe.h"

#include "locations/LocationEditorView.h"
#include "recents/RecentsList.h"
#include "recents/RecentsRowView.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

namespace WindowProbe {

RecentsRowView* row(const RecentsList* list, const QString& title)
{
    // A visible row must have a label named "title", since its text is read without a null check.
    for (RecentsRowView* view : list->findChildren<RecentsRowView*>())
        if (view->isVisible() && view->findChild<QLabel*>(QStringLiteral("title"))->text() == title)
            return view;
    return nullptr;
}

QStringList titles(const RecentsList* list)
{
    QStringList result;
    for (const RecentsRow& r : list->rows())
        result << r.title;
    return result;
}

QStringList labels(const QWidget* widget)
{
    QStringList result;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        if (label->isVisible())
            result << label->text();
    return result;
}

QAbstractButton* button(const QWidget* widget, const QString& tooltip)
{
    for (QAbstractButton* b : widget->findChildren<QAbstractButton*>())
        if (b->isVisible() && (b->toolTip() == tooltip || b->text() == tooltip))
            return b;
    return nullptr;
}

QStringList texts(QMenu* menu)
{
    // A menu that fills itself does so when it is about to show.
    Q_EMIT menu->aboutToShow();
    QStringList result;
    for (const QAction* action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("---") : action->text());
    return result;
}

bool choose(QMenu* menu, const QString& text)
{
    // The refill may replace the actions, so the search runs on the list as it stands after the
    // signal.
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void enter(LocationEditorView* editor, const QString& name, double latitude, double longitude)
{
    // Real key events replace the old text, so the field's validator and edit signals act as they
    // do for a user.
    const auto type = [editor](const char* field, const QString& text) {
        auto* edit = editor->findChild<QLineEdit*>(QString::fromLatin1(field));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    };
    type("nameField", name);
    // Eight decimals keep about a millimetre of latitude, so small distances between places
    // survive the typing.
    type("latitudeField", QString::number(latitude, 'f', 8));
    type("longitudeField", QString::number(longitude, 'f', 8));
    QTest::mouseClick(editor->findChild<QAbstractButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
}

void answer(QMessageBox* alert, const char* answer)
{
    QTest::mouseClick(alert->findChild<QAbstractButton*>(QString::fromLatin1(answer)), Qt::LeftButton);
}

} // namespace WindowProbe
