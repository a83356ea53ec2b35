/*
 * Lays out a fixed-width column that explains a clock-check result, from a heading with its symbol
 * down to a legend. The constructor builds the widgets and ends with refresh(), which sets the
 * changing texts, the visibility and the enabled state from three stored values: state, checking
 * flag and correction. Each setter returns early on an unchanged value and otherwise stores it and
 * calls refresh(). The buttons only emit signals, so acting on a click is left to whoever is
 * connected. The reading methods report what the widgets currently hold.
 */
#include "clockcheck/TimeCheckPanel.h"

#include "clockcheck/TimeCheckDot.h"
#include "widgets/BusyIndicator.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/TextStyles.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int rowSpacing = 8;
constexpr int blockSpacing = 4;
constexpr double headerSymbolSize = 12;
constexpr double legendSymbolSize = 9;
constexpr int progressSide = 16;

QLabel* wrappingLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // Plain text keeps a "<" in a string from being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QHBoxLayout* row()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    return layout;
}

} // namespace

// Takes ownership of the wording, which must not be null, as construction already reads texts from
// it. The body uses m_wording because the argument is empty after the move.
TimeCheckPanel::TimeCheckPanel(std::unique_ptr<const Wording> wording, const TimeCheckState& state, bool isChecking,
                               double correction, QWidget* parent)
    : QWidget(parent)
    , m_wording(std::move(wording))
    , m_state(state)
    , m_isChecking(isChecking)
    , m_correction(correction)
{
    setFixedWidth(fixedWidth);
    // Children without a font of their own inherit this one; it must be set before the bold advice
    // heading below copies it through font().
    setFont(TextStyles::font(TextStyles::Style::callout));
    const QFont caption = TextStyles::font(TextStyles::Style::caption);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);

    auto* header = row();
    m_symbol = new TimeCheckDot(state, isChecking, headerSymbolSize, this);
    m_heading = wrappingLabel(this);
    m_heading->setFont(TextStyles::font(TextStyles::Style::headline));
    header->addWidget(m_symbol, 0, Qt::AlignVCenter);
    header->addWidget(m_heading, 1, Qt::AlignVCenter);
    column->addLayout(header);

    m_message = wrappingLabel(this);
    column->addWidget(m_message);

    // One container holds the advice, so refresh() can show or hide the heading and all steps
    // together.
    m_advice = new QWidget(this);
    auto* advice = new QVBoxLayout(m_advice);
    advice->setContentsMargins(0, 0, 0, 0);
    advice->setSpacing(blockSpacing);
    m_adviceHeading = wrappingLabel(m_advice);
    QFont bold = font();
    bold.setBold(true);
    m_adviceHeading->setFont(bold);
    advice->addWidget(m_adviceHeading);
    column->addWidget(m_advice);

    m_detail = new SecondaryLabel(QString(), caption, this);
    m_detail->setWordWrap(true);
    column->addWidget(m_detail);

    auto* action = row();
    m_checkNow = new QPushButton(m_wording->checkNowButton(), this);
    connect(m_checkNow, &QPushButton::clicked, this, &TimeCheckPanel::checkNowRequested);
    m_progress = new BusyIndicator(QSize(progressSide * 3, progressSide / 2), this);
    m_openSettings = new QPushButton(this);
    connect(m_openSettings, &QPushButton::clicked, this, &TimeCheckPanel::openSettingsRequested);
    action->addWidget(m_checkNow, 0, Qt::AlignVCenter);
    action->addWidget(m_progress, 0, Qt::AlignVCenter);
    action->addWidget(m_openSettings, 0, Qt::AlignVCenter);
    action->addStretch(1);
    column->addLayout(action);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    column->addWidget(divider);

    auto* legend = new QVBoxLayout;
    legend->setSpacing(blockSpacing);
    // Only the looks of these samples are used, in the order of the wording's lines: the first
    // line gets green, the second red, the third the outline.
    const TimeCheckState symbols[] = {TimeCheckState::verified({}, 0), TimeCheckState::corrected({}, 0),
                                      TimeCheckState::checking()};
    const QStringList lines = m_wording->legend();
    for (qsizetype i = 0; i < qsizetype(std::size(symbols)); ++i) {
        auto* line = row();
        line->addWidget(new TimeCheckDot(symbols[i], false, legendSymbolSize, this), 0, Qt::AlignVCenter);
        // value(i) gives an empty string when the wording has fewer than three lines, where
        // indexing would be out of range; lines past the third are not shown.
        auto* label = new SecondaryLabel(lines.value(i), caption, this);
        label->setWordWrap(true);
        m_legend.append(label);
        line->addWidget(label, 1, Qt::AlignVCenter);
        legend->addLayout(line);
    }
    column->addLayout(legend);

    refresh();
}

TimeCheckPanel::~TimeCheckPanel() = default;

void TimeCheckPanel::setState(const TimeCheckState& state)
{
    if (state == m_state)
        return;
    m_state = state;
    refresh();
}

void TimeCheckPanel::setChecking(bool isChecking)
{
    if (isChecking == m_isChecking)
        return;
    m_isChecking = isChecking;
    refresh();
}

void TimeCheckPanel::setCorrection(double correction)
{
    // The comparison is exact: a difference however small refreshes, and a NaN does so each time,
    // since it never equals itself.
    if (correction == m_correction)
        return;
    m_correction = correction;
    refresh();
}

void TimeCheckPanel::refresh()
{
    m_symbol->setState(m_state);
    m_symbol->setChecking(m_isChecking);
    m_heading->setText(m_wording->title(m_state, m_isChecking));
    m_message->setText(m_wording->message(m_state, m_isChecking, m_correction));

    const auto advice = m_wording->advice(m_state, m_isChecking);
    m_advice->setVisible(advice.has_value());
    if (advice) {
        const auto& [heading, steps] = *advice;
        m_adviceHeading->setText(heading);
        auto* layout = static_cast<QVBoxLayout*>(m_advice->layout());
        // Step labels are added but never removed: after advice of three steps, advice of two
        // reuses the first two labels and hides the third.
        while (m_adviceSteps.size() < steps.size()) {
            m_adviceSteps.append(wrappingLabel(m_advice));
            layout->addWidget(m_adviceSteps.last());
        }
        for (qsizetype i = 0; i < m_adviceSteps.size(); ++i) {
            const bool used = i < steps.size();
            m_adviceSteps[i]->setVisible(used);
            if (used)
                m_adviceSteps[i]->setText(QString::number(i + 1) + QStringLiteral(". ") + steps[i]);
        }
    }

    // The detail is that of the last result, so it stays while a new check runs.
    const auto detail = m_wording->detail(m_state);
    m_detail->setVisible(detail.has_value());
    m_detail->setText(detail.value_or(QString()));

    // Nothing to check while the check is switched off: the settings button leads to where it is
    // switched on instead.
    m_checkNow->setEnabled(!m_isChecking && !m_state.is<TimeCheckState::Off>());
    m_progress->setVisible(m_isChecking);
    const auto settings = m_wording->openSettingsButton(m_state);
    m_openSettings->setVisible(settings.has_value());
    m_openSettings->setText(settings.value_or(QString()));
}

QString TimeCheckPanel::heading() const
{
    return m_heading->text();
}

QString TimeCheckPanel::message() const
{
    return m_message->text();
}

std::optional<QString> TimeCheckPanel::detail() const
{
    // isHidden() tells whether refresh() hid the label, whereas isVisible() would also be false
    // while the panel itself isn't on screen.
    if (m_detail->isHidden())
        return std::nullopt;
    return m_detail->text();
}

QStringList TimeCheckPanel::adviceLines() const
{
    QStringList lines;
    if (m_advice->isHidden())
        return lines;
    lines.append(m_adviceHeading->text());
    // Labels kept from longer advice are skipped, since they still hold their old text.
    for (const QLabel* step : m_adviceSteps) {
        if (!step->isHidden())
            lines.append(step->text());
    }
    return lines;
}

QStringList TimeCheckPanel::legend() const
{
    QStringList lines;
    for (const QLabel* label : m_legend)
        lines.append(label->text());
    return lines;
}

bool TimeCheckPanel::isCheckNowEnabled() const
{
    // Also false when the panel or a parent is disabled, since Qt disables children with them.
    return m_checkNow->isEnabled();
}

bool TimeCheckPanel::showsProgress() const
{
    return !m_progress->isHidden();
}

std::optional<QString> TimeCheckPanel::openSettingsTitle() const
{
    // Absence is told by the hidden flag: refresh() empties the button's text in that case, which
    // alone would read as an empty title.
    if (m_openSettings->isHidden())
        return std::nullopt;
    return m_openSettings->text();
}
