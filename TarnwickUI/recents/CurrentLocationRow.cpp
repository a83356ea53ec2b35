/*
 * Lays out a title and subtitle on the left and a changing group of badges or a button on the
 * right. The constructor and setState both go through rebuildTrailing, which replaces that whole
 * group from the two flags. The button and the context menu only emit makeDefaultRequested; the
 * row changes when its owner answers with setState.
 */
#include "recents/CurrentLocationRow.h"

#include "recents/RecentsBadges.h"
#include "strings/UIStrings.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/TextStyles.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

CurrentLocationRow::CurrentLocationRow(bool inUse, bool isDefault, const std::optional<QLocale>& locale,
                                       QWidget* parent)
    : QWidget(parent)
    , m_inUse(inUse)
    , m_isDefault(isDefault)
    , m_locale(locale)
{
    m_line = new QHBoxLayout(this);
    m_line->setContentsMargins(8, 4, 4, 4);
    m_line->setSpacing(6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString title = UIStrings::text(QStringLiteral("currentLocation.title"), m_locale);
    const QString subtitle = UIStrings::text(QStringLiteral("currentLocation.subtitle"), m_locale);
    texts->addWidget(new QLabel(title, this));
    texts->addWidget(new SecondaryLabel(subtitle, TextStyles::system(11), this));
    // A list item to screen readers (RecentsAccessibility), named like the line.
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
    m_line->addLayout(texts);
    m_line->addStretch(1);
    // Besides keeping room, this widget marks where rebuildTrailing inserts, so it has to be in
    // the line before the first rebuild below.
    m_trailingSpace = new QWidget(this);
    m_trailingSpace->setFixedSize(0, 0);
    m_trailingSpace->hide();
    m_line->addWidget(m_trailingSpace);
    rebuildTrailing();
}

void CurrentLocationRow::setTrailingSpace(int width)
{
    m_trailingSpace->setFixedWidth(width);
    m_trailingSpace->setVisible(width > 0); // hidden, it takes no spacing either
}

void CurrentLocationRow::setState(bool inUse, bool isDefault)
{
    // An unchanged state keeps the existing widgets, and with them the button's focus.
    if (inUse == m_inUse && isDefault == m_isDefault)
        return;
    m_inUse = inUse;
    m_isDefault = isDefault;
    rebuildTrailing();
}

void CurrentLocationRow::rebuildTrailing()
{
    // The make-default button may be delivering the click that led here: delete it later.
    for (QWidget* widget : std::as_const(m_trailing)) {
        m_line->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    }
    // The old widgets still exist until the event loop deletes them, but the row no longer tracks
    // them.
    m_trailing.clear();
    if (m_inUse)
        m_trailing.append(new InUseBadge(m_locale, this));
    if (m_isDefault) {
        m_trailing.append(new DefaultBadge(m_locale, this));
    } else {
        auto* button = new QPushButton(UIStrings::text(QStringLiteral("default.makeRow"), m_locale), this);
        button->setObjectName(QStringLiteral("makeDefault"));
        button->setFlat(true);
        button->setFont(TextStyles::font(TextStyles::Style::caption));
        button->setCursor(Qt::ArrowCursor);
        connect(button, &QPushButton::clicked, this, &CurrentLocationRow::makeDefaultRequested);
        m_trailing.append(button);
    }
    // Before the kept room, so the badges stand where those of the rows below stand.
    int at = m_line->indexOf(m_trailingSpace);
    for (QWidget* widget : std::as_const(m_trailing)) {
        // Each insertion pushes the kept room one place on. With the texts at 0, the stretch at 1
        // and the room at 2, two badges land at 2 and 3 and the room ends at 4.
        m_line->insertWidget(at++, widget);
        widget->show();
    }
}

QMenu* CurrentLocationRow::contextMenu()
{
    if (m_isDefault)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(UIStrings::text(QStringLiteral("default.makeRow"), m_locale), this,
                    &CurrentLocationRow::makeDefaultRequested);
    return menu;
}

void CurrentLocationRow::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = contextMenu()) {
        // popup returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
    // Accepted even without a menu, so the request doesn't travel on to the parent widget.
    event->accept();
}
