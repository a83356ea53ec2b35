/*
 * Binds a column of check boxes to the preferences store. A box the user toggles writes its key;
 * the store's change signal leads to a refresh, which reads the switch and the servers again and
 * sets the boxes from them, including which may be clicked.
 */
#include "clockcheck/TimeCheckSettings.h"

#include "preferences/Preferences.h"
#include "timecheck/TimeCheck.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/TextStyles.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

constexpr double captionPixels = 11;

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new SecondaryLabel(text, TextStyles::system(captionPixels), parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TimeCheckSettings::TimeCheckSettings(QString enabledKey, bool enabledDefault, const std::optional<QLocale>& locale,
                                     Preferences* preferences, QWidget* parent)
    : QWidget(parent)
    , m_preferences(preferences ? *preferences : Preferences::standard())
    , m_enabledKey(std::move(enabledKey))
    , m_enabledDefault(enabledDefault)
    , m_wording{locale}
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    m_toggle = new QCheckBox(m_wording.settingsToggle(), this);
    connect(m_toggle, &QCheckBox::toggled, this, [this](bool on) { m_preferences.setBoolean(m_enabledKey, on); });
    column->addWidget(m_toggle);
    column->addWidget(caption(m_wording.settingsCaption(), this));

    for (const QString& host : TimeCheck::servers) {
        auto* box = new QCheckBox(m_wording.serverLabel(host), this);
        // The host is captured by value, so the box keeps its own key after the loop has moved on.
        connect(box, &QCheckBox::toggled, this,
                [this, host](bool on) { m_preferences.setBoolean(TimeCheck::serverKey(host), on); });
        m_servers.append(box);
        column->addWidget(box);
    }
    column->addWidget(caption(m_wording.settingsServersCaption(), this));

    connect(&m_preferences, &Preferences::changed, this, &TimeCheckSettings::refresh);
    // The boxes start out unticked; this first call gives them their stored or default values.
    refresh();
}

void TimeCheckSettings::refresh()
{
    const bool enabled = m_preferences.boolean(m_enabledKey, m_enabledDefault);
    // With signals blocked, setting the box does not run its write handler. Otherwise a refresh
    // would store the defaults it had just read as if the user had chosen them.
    const QSignalBlocker quietToggle(m_toggle);
    m_toggle->setChecked(enabled);

    QList<bool> chosen;
    for (const QString& host : TimeCheck::servers)
        chosen.append(m_preferences.boolean(TimeCheck::serverKey(host), TimeCheck::serverDefault));
    const auto ticked = std::count(chosen.cbegin(), chosen.cend(), true);
    // Boxes and chosen values were both filled in the order of the server list, so one index
    // serves both.
    for (qsizetype i = 0; i < m_servers.size(); ++i) {
        const QSignalBlocker quietBox(m_servers[i]);
        m_servers[i]->setChecked(chosen[i]);
        // With the check on and choices true, false, false, one is ticked, so the first box is
        // locked and the others stay open. Ticking the second makes two and unlocks the first.
        m_servers[i]->setEnabled(enabled && !(chosen[i] && ticked == 1));
    }
}
