/*
 * Puts an open popover into the accessibility tree beneath the control that opens it, and makes
 * that control report a popup. One factory, installed in Qt, picks the interface for an object: a
 * popover is recognised by its class, a control by a dynamic property set on it. Neither interface
 * stores whether a popover is open; they look it up at each question, so the answers follow its
 * opening and closing.
 */
#include "widgets/PopoverAccessibility.h"

#include "widgets/Popover.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAccessibleWidget>

namespace {

const char* const anchorProperty = "tarnwickPopoverAnchor";

// Searches only the window's direct children, which is enough because PopoverOpener makes the
// anchor's window the popover's parent. The visibility test skips a popover that has closed but
// still awaits its deletion.
Popover* openPopoverOf(const QWidget* anchor)
{
    if (!anchor)
        return nullptr;
    for (Popover* popover : anchor->window()->findChildren<Popover*>(Qt::FindDirectChildrenOnly)) {
        if (popover->anchor() == anchor && popover->isVisible())
            return popover;
    }
    return nullptr;
}

// The control: a button with a popup, whose one child is its popover while open.
class AnchorInterface : public QAccessibleWidget {
public:
    explicit AnchorInterface(QWidget* anchor) : QAccessibleWidget(anchor, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.expanded = openPopoverOf(widget()) != nullptr;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        const auto* button = qobject_cast<const QAbstractButton*>(widget());
        // A button without an accessible name of its own is named by its text, as Qt names buttons.
        return t == QAccessible::Name && own.isEmpty() && button ? button->text() : own;
    }

    // This, child() and indexOfChild() all ask openPopoverOf, so they agree: while open, the count
    // is 1 and index 0 is the popover; once closed, the count is 0 and child(0) is null.
    int childCount() const override { return openPopoverOf(widget()) ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        Popover* popover = index == 0 ? openPopoverOf(widget()) : nullptr;
        return popover ? QAccessible::queryAccessibleInterface(popover) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        Popover* popover = openPopoverOf(widget());
        return popover && child && child->object() == popover ? 0 : -1;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        auto* button = qobject_cast<QAbstractButton*>(widget());
        if (name == pressAction() && button)
            button->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

// The popover: a dialog named after its anchor (whose name says what it explains).
class PopoverInterface : public QAccessibleWidget {
public:
    explicit PopoverInterface(Popover* popover) : QAccessibleWidget(popover, QAccessible::Dialog) {}

    // The popover's widget parent is the window, so the anchor is named here to match
    // AnchorInterface::child(). Once the anchor is gone, the usual parent serves.
    QAccessibleInterface* parent() const override
    {
        QWidget* anchor = static_cast<Popover*>(widget())->anchor();
        return anchor ? QAccessible::queryAccessibleInterface(anchor) : QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        QWidget* anchor = static_cast<Popover*>(widget())->anchor();
        if (t == QAccessible::Name && own.isEmpty() && anchor)
            return anchor->accessibleName();
        return own;
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* popover = qobject_cast<Popover*>(object))
        return new PopoverInterface(popover);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(anchorProperty).toBool())
        return new AnchorInterface(widget);
    // Null passes the object on to Qt's other factories, so unmarked widgets keep their usual
    // interface.
    return nullptr;
}

} // namespace

namespace PopoverAccessibility {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed)
}

// Qt caches an object's interface, so the mark must be set before one is first asked for.
void markAnchor(QWidget* anchor)
{
    anchor->setProperty(anchorProperty, true);
}

} // namespace PopoverAccessibility
