/*
 * Supplies Qt's accessibility with list and list-item interfaces for the recents widgets. Once
 * install has registered the factory, Qt asks it by class name for each object, and a null answer
 * leaves the object to Qt's other factories.
 */
#include "recents/RecentsAccessibility.h"

#include "recents/CurrentLocationRow.h"
#include "recents/RecentsRowView.h"

#include <QtCore/QLatin1StringView>
#include <QtWidgets/QAccessibleWidget>

namespace RecentsAccessibility {

namespace {

// Reads title, description and selection from the row at each query, so nothing here needs
// refreshing when the row changes.
class RowInterface : public QAccessibleWidget {
public:
    explicit RowInterface(RecentsRowView* row) : QAccessibleWidget(row, QAccessible::ListItem) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return row()->title();
        if (kind == QAccessible::Description)
            return row()->description();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = row()->isSelected();
        return state;
    }

private:
    RecentsRowView* row() const { return static_cast<RecentsRowView*>(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1StringView("RecentsRowView"))
        return new RowInterface(static_cast<RecentsRowView*>(widget));
    if (className == QLatin1StringView("CurrentLocationRow"))
        return new QAccessibleWidget(widget, QAccessible::ListItem);
    // The class name alone would match plain widgets everywhere; the object name narrows it to the
    // page RecentsList marks.
    if (className == QLatin1StringView("QWidget") && object->objectName() == QLatin1StringView(listObjectName))
        return new QAccessibleWidget(widget, QAccessible::List);
    return nullptr;
}

} // namespace

void install()
{
    // A function's static is initialised once, so later calls skip the registration.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace RecentsAccessibility
