/*
 * Answers Qt's requests for the accessible interfaces of a readouts view and its digit lines. A
 * factory registered with Qt recognises the object it is asked about and wraps it: the view as a
 * grouping, a digit line as static text tied to its cell. Neither wrapper keeps any text or child
 * list; each call asks the view again, so a tick or a location notice needs no update here.
 */
#include "readouts/ReadoutAccessibility.h"

#include "readouts/ReadoutsView.h"
#include "readouts/RollingText.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

namespace {

using Cell = ReadoutsView::Cell;

ReadoutsView* owningView(QObject* object)
{
    return object ? qobject_cast<ReadoutsView*>(object->parent()) : nullptr;
}

// One readout: a static text named by its caption, whose value and text are what it shows.
class ReadoutInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadoutInterface(RollingText* text, ReadoutsView* view, Cell cell)
        : QAccessibleWidget(text, QAccessible::StaticText)
        , m_view(view)
        , m_cell(cell)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return m_view->label(m_cell);
        case QAccessible::Value:
            return m_view->spokenValue(m_cell);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The text interface is a second base that the widget class does not offer by itself. The cast
    // must come before the conversion to void*, because that base lies at a different address
    // within the object.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Read-only text without a caret or selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end is exclusive: for "13:30:21", 0 to 2 gives "13".
    QString text(int start, int end) const override { return whole().mid(start, end - start); }
    int characterCount() const override { return int(whole().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    // Offsets count through the spoken value, date included: "13:30:21, January 4, 2027" has 25
    // characters, not 8.
    QString whole() const { return m_view->spokenValue(m_cell); }

    ReadoutsView* m_view;
    Cell m_cell;
};

// The view: its readouts and the status dot in reading order, without the date stamps.
class ReadoutsViewInterface : public QAccessibleWidget {
public:
    explicit ReadoutsViewInterface(ReadoutsView* view) : QAccessibleWidget(view, QAccessible::Grouping) {}

    int childCount() const override { return int(elements().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> list = elements();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(elements().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // Hidden elements drop out and later indexes move up: while a notice hides the sidereal
    // digits, UTC is child 2 instead of 3. Count, lookup and index all use this list, so they
    // agree.
    QList<QWidget*> elements() const
    {
        const auto* view = static_cast<const ReadoutsView*>(widget());
        QList<QWidget*> list;
        for (QWidget* element : view->readingOrder()) {
            if (element->isVisible())
                list.append(element);
        }
        return list;
    }
};

// Returning null leaves the object to Qt's other factories; a returned interface belongs to Qt's
// cache.
QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<ReadoutsView*>(object))
        return new ReadoutsViewInterface(view);
    auto* text = qobject_cast<RollingText*>(object);
    ReadoutsView* view = owningView(object);
    if (!text || !view)
        return nullptr;
    // The cell is found by the widget's identity, so a digit line that is none of the view's four
    // gets no interface here.
    for (Cell cell : {Cell::localTime, Cell::siderealTime, Cell::utc, Cell::julianDate}) {
        if (&view->valueText(cell) == text)
            return new ReadoutInterface(text, view, cell);
    }
    return nullptr;
}

} // namespace

namespace ReadoutAccessibility {

void install()
{
    // The static's initialiser runs on the first call only, however many views are built.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace ReadoutAccessibility
