/*
 * Marks windows with a dynamic property that an accessibility factory looks up; for unmarked
 * objects it returns null, which leaves them to Qt's other factories.
 */
#include "windows/WindowAccessibility.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

namespace {

const char* const windowProperty = "tarnwickAccessibleWindow";

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(windowProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

namespace WindowAccessibility {

void markAsWindow(QWidget* window)
{
    // The static's initialiser runs once, however many windows are marked.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed)
    window->setProperty(windowProperty, true);
}

} // namespace WindowAccessibility
