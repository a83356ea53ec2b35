/*
 * Lays out a fixed-width explanation of mean and apparent sidereal time as a column of wrapped
 * labels: a heading, an introduction, two terms with their explanations and a closing note. The
 * labels are direct children of the view, which is how texts() finds them again.
 */
#include "settings/SiderealTimeInfoView.h"

#include "widgets/SecondaryLabel.h"
#include "widgets/TextStyles.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Returns the label it was given, so a new label can be set up and added to a layout in one
// expression.
QLabel* paragraph(QLabel* label)
{
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A bold term above its explanation.
QVBoxLayout* term(const QString& name, const QString& explanation, QWidget* parent)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SiderealTimeInfoView::termSpacing);
    QLabel* title = paragraph(new QLabel(name, parent));
    // Copies the parent's font and changes only its weight, so the term keeps the size of its
    // explanation.
    QFont bold = parent->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    column->addWidget(paragraph(new QLabel(explanation, parent)));
    return column;
}

} // namespace

SiderealTimeInfoView::SiderealTimeInfoView(QWidget* parent) : QWidget(parent)
{
    // The padding counts twice, once for each side, which leaves exactly textWidth for the wrapped
    // lines.
    setFixedWidth(textWidth + 2 * padding);
    // Set before any label is made, because term() and the closing note read the view's font at
    // the moment they are built.
    setFont(TextStyles::font(TextStyles::Style::callout));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);

    QLabel* heading = paragraph(new QLabel(tr("Mean and apparent sidereal time"), this));
    heading->setFont(TextStyles::font(TextStyles::Style::headline));
    column->addWidget(heading);
    column->addWidget(paragraph(new QLabel(tr("Sidereal time is measured from the equinox, the point where the sky's "
                                              "equator crosses the ecliptic. That point is not fixed."),
                                           this)));
    column->addLayout(term(tr("Mean sidereal time"),
                           tr("uses the mean equinox, which allows for the slow precession of Earth's axis but not "
                              "its small wobble. It advances smoothly."),
                           this));
    column->addLayout(term(tr("Apparent sidereal time"),
                           tr("uses the true equinox, which also includes nutation, an 18.6 year wobble of the axis. "
                              "It runs ahead of or behind mean by the equation of the equinoxes, never more than "
                              "about 1.1 seconds."),
                           this));
    column->addWidget(paragraph(new SecondaryLabel(tr("For most observing the difference is under 17 arcseconds of "
                                                      "hour angle. Use apparent to match an almanac or for precise "
                                                      "pointing."),
                                                   font(), this)));
}

QStringList SiderealTimeInfoView::texts() const
{
    QStringList texts;
    // Only direct children are searched, so a label nested inside another widget would be left
    // out. term() passes on the view as parent, so its labels are included.
    for (const QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        texts.append(label->text());
    return texts;
}
