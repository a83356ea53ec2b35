#include "clockcheck/TimeStatusPopover.h"

#include "PlatformWords.h"
#include "clockcheck/ClockCheckWording.h"
#include "clockcheck/TimeStatusSymbol.h"
#include "widgets/BusyIndicator.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/TextStyles.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>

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

TimeStatusPopover::TimeStatusPopover(const TimeCheckState& state, bool isChecking, std::function<void()> checkNow,
                                     QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_isChecking(isChecking)
{
    setFixedWidth(fixedWidth);
    setFont(TextStyles::font(TextStyles::Style::callout));
    const QFont caption = TextStyles::font(TextStyles::Style::caption);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);

    auto* header = row();
    m_symbol = new TimeStatusSymbol(state, isChecking, headerSymbolSize, this);
    m_heading = wrappingLabel(this); // a long title (Spanish) takes a second line
    m_heading->setFont(TextStyles::font(TextStyles::Style::headline));
    header->addWidget(m_symbol, 0, Qt::AlignVCenter);
    header->addWidget(m_heading, 1, Qt::AlignVCenter);
    column->addLayout(header);

    m_message = wrappingLabel(this);
    column->addWidget(m_message);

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
    m_checkNow = new QPushButton(ClockCheckWording::checkNow(), this);
    connect(m_checkNow, &QPushButton::clicked, this, [checkNow = std::move(checkNow)] {
        if (checkNow)
            checkNow();
    });
    m_progress = new BusyIndicator(QSize(progressSide * 3, progressSide / 2), this);
    action->addWidget(m_checkNow, 0, Qt::AlignVCenter);
    action->addWidget(m_progress, 0, Qt::AlignVCenter);
    action->addStretch(1);
    column->addLayout(action);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    column->addWidget(divider);

    auto* legend = new QVBoxLayout;
    legend->setSpacing(blockSpacing);
    const std::pair<TimeCheckState, QString> entries[] = {
        {TimeCheckState::verified({}, 0), ClockCheckWording::legendVerified()},
        {TimeCheckState::corrected({}, 0), ClockCheckWording::legendCorrected()},
        {TimeCheckState::checking(), ClockCheckWording::legendUnchecked()},
    };
    for (const auto& [symbolState, text] : entries) {
        auto* line = row();
        line->addWidget(new TimeStatusSymbol(symbolState, false, legendSymbolSize, this), 0, Qt::AlignVCenter);
        auto* label = new SecondaryLabel(text, caption, this);
        label->setWordWrap(true);
        m_legend.append(label);
        line->addWidget(label, 1, Qt::AlignVCenter);
        legend->addLayout(line);
    }
    column->addLayout(legend);

    refresh();
}

void TimeStatusPopover::setState(const TimeCheckState& state)
{
    if (state == m_state)
        return;
    m_state = state;
    refresh();
}

void TimeStatusPopover::setChecking(bool isChecking)
{
    if (isChecking == m_isChecking)
        return;
    m_isChecking = isChecking;
    refresh();
}

void TimeStatusPopover::refresh()
{
    const TimeCheckState shown = TimeStatusSymbol::shownState(m_state, m_isChecking);
    const QString device = PlatformWords::device();
    m_symbol->setState(m_state);
    m_symbol->setChecking(m_isChecking);
    m_heading->setText(ClockCheckWording::title(shown));
    m_message->setText(ClockCheckWording::message(shown, device));

    const auto advice = ClockCheckWording::advice(shown, device);
    m_advice->setVisible(advice.has_value());
    if (advice) {
        m_adviceHeading->setText(advice->heading);
        auto* layout = static_cast<QVBoxLayout*>(m_advice->layout());
        while (m_adviceSteps.size() < advice->steps.size()) {
            m_adviceSteps.append(wrappingLabel(m_advice));
            layout->addWidget(m_adviceSteps.last());
        }
        for (qsizetype i = 0; i < m_adviceSteps.size(); ++i) {
            const bool used = i < advice->steps.size();
            m_adviceSteps[i]->setVisible(used);
            if (used)
                m_adviceSteps[i]->setText(QString::number(i + 1) + QStringLiteral(". ") + advice->steps[i]);
        }
    }

    // The detail is that of the last result, so it stays while a new check runs.
    const auto detail = ClockCheckWording::detail(m_state);
    m_detail->setVisible(detail.has_value());
    m_detail->setText(detail.value_or(QString()));

    m_checkNow->setEnabled(!m_isChecking);
    m_progress->setVisible(m_isChecking);
}

QString TimeStatusPopover::heading() const
{
    return m_heading->text();
}

QString TimeStatusPopover::message() const
{
    return m_message->text();
}

std::optional<QString> TimeStatusPopover::detail() const
{
    if (m_detail->isHidden())
        return std::nullopt;
    return m_detail->text();
}

QStringList TimeStatusPopover::adviceLines() const
{
    QStringList lines;
    if (m_advice->isHidden())
        return lines;
    lines.append(m_adviceHeading->text());
    for (const QLabel* step : m_adviceSteps) {
        if (!step->isHidden())
            lines.append(step->text());
    }
    return lines;
}

QStringList TimeStatusPopover::legend() const
{
    QStringList lines;
    for (const QLabel* label : m_legend)
        lines.append(label->text());
    return lines;
}

bool TimeStatusPopover::isCheckNowEnabled() const
{
    return m_checkNow->isEnabled();
}

bool TimeStatusPopover::showsProgress() const
{
    return !m_progress->isHidden();
}
