/*
 * Builds the settings form and keeps it in step with the stored preferences. A click or a finished
 * edit writes to Preferences, and sync() reads the store back into the controls, both on
 * Preferences::changed and when the view itself needs it, so the controls follow the store and
 * hold no settings of their own. Two inputs can be held back: an own server address that does not
 * parse stays in its field with a message, and a roll switch that needs confirming waits in
 * m_unconfirmedRoll until a message box is answered.
 */
#include "settings/SettingsView.h"

#include "ClockViewModel.h"
#include "PlatformWords.h"
#include "appearance/NamedColors.h"
#include "appearance/ReduceMotion.h"
#include "preferences/Preferences.h"
#include "settings/SiderealTimeInfoView.h"
#include "timecheck/ServerAddress.h"
#include "timecheck/TimeCheck.h"
#include "widgets/Popover.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/SymbolButton.h"
#include "widgets/TextStyles.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int margin = 20;
constexpr int sectionSpacing = 16;
constexpr int headerToBody = 6;
constexpr int bodyPadding = 12;
constexpr int rowSpacing = 6;

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new SecondaryLabel(text, TextStyles::font(TextStyles::Style::caption), parent);
    // Wrapping lets a long caption grow in height instead of forcing the window wider.
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A caption placed under the control it explains, level with the control's text.
void addCaption(QVBoxLayout* body, const QCheckBox* control, QLabel* label)
{
    // The check box's text starts after its indicator and the gap behind it, so the same two style
    // metrics give the indent: an indicator of 16 and a gap of 6 put the caption 22 pixels in.
    // Asking the control's own style keeps them level on each platform.
    const int indent = control->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
        + control->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
    label->setIndent(indent);
    body->addWidget(label);
}

// Why `typed` cannot be the own time server.
QString problemText(const QString& typed)
{
    //: %1 is what the user typed as their own time server
    return SettingsView::tr("\u201C%1\u201D is not a time server address. Write a host name or an IP address, then "
                            ":port if its port is not 123 (1 to 65535); put an IPv6 address in brackets, as in "
                            "[2001:db8::1]:123.")
        .arg(typed);
}

} // namespace

// Makes the sections from top to bottom, then connects the switches, and calls sync() last because
// it touches widgets from all the sections. The view keeps references to both arguments and copies
// neither, so they must outlive it; `reduceMotion` may be null.
SettingsView::SettingsView(Preferences& preferences, ReduceMotion* reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_preferences(preferences)
    , m_reduceMotion(reduceMotion)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(sectionSpacing);

    // A bold header above a framed group of rows.
    const auto section = [this, column](const QString& title) {
        // The block has no parent yet; column->addLayout() below takes ownership of it. The header
        // and the frame are children of the view from the start.
        auto* block = new QVBoxLayout;
        block->setSpacing(headerToBody);
        auto* header = new QLabel(title, this);
        header->setFont(TextStyles::font(TextStyles::Style::headline));
        block->addWidget(header);
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setAccessibleName(title);
        auto* body = new QVBoxLayout(frame);
        body->setContentsMargins(bodyPadding, bodyPadding, bodyPadding, bodyPadding);
        body->setSpacing(rowSpacing);
        block->addWidget(frame);
        column->addLayout(block);
        m_sectionTitles.append(title);
        // Callers need both: the frame as the parent of the row widgets, the body layout to place
        // them in.
        return std::pair{frame, body};
    };

    //: Header of the settings window's first section
    auto [sidereal, siderealRows] = section(tr("Sidereal Time"));
    auto* apparentRow = new QHBoxLayout;
    apparentRow->setSpacing(rowSpacing);
    m_apparent = new QCheckBox(tr("Show apparent sidereal time"), sidereal);
    m_info = new SymbolButton(QStringLiteral("info"),
                              tr("What is the difference between mean and apparent sidereal time?"), sidereal);
    connect(m_info, &QToolButton::clicked, this, &SettingsView::showSiderealInfo);
    // Keyboard users reach the explanation too.
    m_info->setFocusPolicy(Qt::TabFocus);
    apparentRow->addWidget(m_apparent);
    apparentRow->addWidget(m_info);
    apparentRow->addStretch(1);
    siderealRows->addLayout(apparentRow);
    addCaption(siderealRows, m_apparent,
               caption(tr("Off shows mean sidereal time. The readout is labelled with the one it shows."), sidereal));

    //: Header of the settings window's section on the clock check
    auto [time, timeRows] = section(tr("Time"));
    m_check = new QCheckBox(tr("Check the clock against a time server"), time);
    timeRows->addWidget(m_check);
    // The tolerance is in seconds and the text wants whole milliseconds. Rounding matters because
    // a product such as 249.9999 would be cut to 249 by a plain cast. The number also selects the
    // plural form of the translated text through %n.
    const int toleranceMs = int(std::lround(TimeCheck::tolerance * 1000));
    //: %1 is the word for the computer (Mac, computer), %2 the operating system (macOS, the system)
    const QString checkText = tr("Compares your %1's clock with the time servers chosen below when the app starts and "
                                 "every 15 minutes. If it is off by more than %n milliseconds, the times shown are "
                                 "corrected. This contacts those servers, as %2 itself does to set its clock.",
                                 nullptr, toleranceMs)
                                  .arg(PlatformWords::device(), PlatformWords::operatingSystem());
    addCaption(timeRows, m_check, caption(checkText, time));
    const std::pair<QString, QString> providers[] = {
        //: A server check box: %1 is the time server's host name
        {QStringLiteral("time.apple.com"), tr("%1 (Apple)")},
        //: A server check box: %1 is the time server's host name
        {QStringLiteral("time.nist.gov"), tr("%1 (NIST, United States)")},
        //: A server check box: %1 is the time server's host name
        {QStringLiteral("time.cloudflare.com"), tr("%1 (Cloudflare)")},
    };
    // One box for each entry of TimeCheck::servers, in that order. The table above supplies labels
    // only: a host missing from it still gets a box, labelled with the bare host name.
    for (const QString& host : TimeCheck::servers) {
        const auto known = std::find_if(std::begin(providers), std::end(providers),
                                        [&host](const auto& provider) { return provider.first == host; });
        auto* box = new QCheckBox(known != std::end(providers) ? known->second.arg(host) : host, time);
        // The host is captured by value, since the loop's reference is gone by the time the box is
        // clicked. Each server has a preference key of its own, made from its host name.
        connect(box, &QCheckBox::clicked, this,
                [this, host](bool chosen) { m_preferences.setBoolean(TimeCheck::serverKey(host), chosen); });
        // Box i must stay the box of TimeCheck::servers[i]: sync() pairs the two lists by index.
        m_servers.append(box);
        timeRows->addWidget(box);
    }
    timeRows->addWidget(caption(tr("Apple and Cloudflare answer from a server near you; NIST's servers are in the "
                                   "United States. With all three, one server giving a wrong time is outvoted. At "
                                   "least one must be chosen."),
                                time));

    auto* ownRow = new QHBoxLayout;
    ownRow->setSpacing(rowSpacing);
    //: Label of the field for a time server of the user's own
    auto* ownLabel = new QLabel(tr("Your own server:"), time);
    m_ownServer = new QLineEdit(time);
    //: Placeholder of the own time server's field, which is empty when there is none
    m_ownServer->setPlaceholderText(tr("None"));
    ownLabel->setBuddy(m_ownServer);
    ownRow->addWidget(ownLabel);
    ownRow->addWidget(m_ownServer, 1);
    timeRows->addLayout(ownRow);
    // The caption, or in its place why the typed text was not stored. Both share one place as
    // tall as the taller, so the window keeps its size when a message comes or goes.
    m_ownServerNote = new QStackedWidget(time);
    m_ownServerNote->addWidget(caption(tr("Optional: a time server of your own, such as a GPS-disciplined one on your "
                                          "network, written as host, host:port or [IPv6 address]:port. It is asked "
                                          "along with the servers chosen above, under the same rules, or alone when "
                                          "none of them is chosen."),
                                       m_ownServerNote));
    // The sample address gives the hidden page a realistic height from the start, which the stack
    // takes into account for its size. storeOwnServer() replaces the text before it shows this
    // page.
    m_ownServerProblem = new QLabel(problemText(QStringLiteral("[ntp.example]:123")), m_ownServerNote);
    m_ownServerProblem->setWordWrap(true);
    // The message quotes what the user typed, so it must be plain text: a typed <b> is then shown
    // as written and not read as markup.
    m_ownServerProblem->setTextFormat(Qt::PlainText);
    m_ownServerProblem->setFont(TextStyles::font(TextStyles::Style::caption));
    QPalette problemPalette = m_ownServerProblem->palette();
    problemPalette.setColor(QPalette::WindowText, NamedColors::systemRed(problemPalette));
    m_ownServerProblem->setPalette(problemPalette);
    m_ownServerNote->addWidget(m_ownServerProblem);
    timeRows->addWidget(m_ownServerNote);
    // Emitted on Return or when the field loses focus, so a half-typed address is neither stored
    // nor reported as wrong.
    connect(m_ownServer, &QLineEdit::editingFinished, this, &SettingsView::storeOwnServer);
    // A message goes as soon as its cause does.
    connect(m_ownServer, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited comes from the user's typing and not from setText(). This handler can take
        // the message away but never brings one up or stores anything; both wait for
        // storeOwnServer(). An empty field counts as valid, as it means no own server.
        const QString typed = text.trimmed();
        if (typed.isEmpty() || ServerAddress::parse(typed, QStringLiteral("123")))
            m_ownServerNote->setCurrentIndex(0);
    });

    //: Header of the settings window's section on how the readouts look
    auto [display, displayRows] = section(tr("Display"));
    m_animate = new QCheckBox(tr("Animate changing digits"), display);
    displayRows->addWidget(m_animate);
    addCaption(
        displayRows, m_animate,
        caption(tr("Rolls each digit when it changes. This wastes CPU (and energy), but looks prettier."), display));
    m_respect = new QCheckBox(tr("Respect Reduce Motion"), display);
    displayRows->addWidget(m_respect);
    addCaption(displayRows, m_respect,
               caption(tr("When Reduce Motion is on in the system's Accessibility settings, digits change without "
                          "rolling. Turn this off to roll them anyway."),
                       display));

    // The boxes use clicked, which setChecked() does not emit. With toggled, sync() would write
    // back to the store what it had just read from it, and would set off the roll question without
    // a click.
    connect(m_apparent, &QCheckBox::clicked, this,
            [this](bool on) { m_preferences.setBoolean(TickingReadouts::useApparentSiderealTimeKey, on); });
    connect(m_check, &QCheckBox::clicked, this,
            [this](bool on) { m_preferences.setBoolean(ClockCheckPolicy::checkTimeServerKey, on); });
    connect(m_animate, &QCheckBox::clicked, this, [this](bool on) {
        // Starts from the stored pair and changes one switch, so the other keeps its stored value:
        // with both on, clearing this box proposes animate off and respectReduceMotion still on.
        DigitRoll::Switches proposed = DigitRoll::stored(m_preferences);
        proposed.animate = on;
        proposeRoll(proposed);
    });
    connect(m_respect, &QCheckBox::clicked, this, [this](bool on) {
        DigitRoll::Switches proposed = DigitRoll::stored(m_preferences);
        proposed.respectReduceMotion = on;
        proposeRoll(proposed);
    });
    // The server boxes and the clock check box store their value without calling sync()
    // themselves, so the enabled states that depend on them are brought up to date through this
    // signal.
    connect(&m_preferences, &Preferences::changed, this, &SettingsView::sync);
    sync();
}

// Copies the store into the controls and writes nothing back, so it can be called at any time and
// repeatedly.
void SettingsView::sync()
{
    m_apparent->setChecked(m_preferences.boolean(TickingReadouts::useApparentSiderealTimeKey, false));
    const bool checking =
        m_preferences.boolean(ClockCheckPolicy::checkTimeServerKey, ClockCheckPolicy::checkTimeServerDefault);
    m_check->setChecked(checking);
    const std::optional<QString> own = TimeCheck::ownServer(m_preferences);
    const QStringList chosen = TimeCheck::chosenServers(m_preferences);
    // Counts the chosen servers among those that have a box; another entry in `chosen` does not
    // add to the number.
    const auto publicChosen = std::count_if(TimeCheck::servers.cbegin(), TimeCheck::servers.cend(),
                                            [&chosen](const QString& host) { return chosen.contains(host); });
    for (qsizetype i = 0; i < m_servers.size(); ++i) {
        const bool isChosen = chosen.contains(TimeCheck::servers[i]);
        m_servers[i]->setChecked(isChosen);
        // The last chosen public server cannot be cleared unless there is an own server to ask
        // instead. With time.nist.gov alone chosen and no own server, its box is checked but
        // disabled while the other two can be clicked; choosing a second one makes publicChosen 2
        // and frees it. With the check switched off, all are disabled but still show what is
        // chosen.
        m_servers[i]->setEnabled(checking && !(isChosen && publicChosen == 1 && !own));
    }
    // What the user is typing stays until it is finished.
    if (!m_ownServer->isModified())
        m_ownServer->setText(m_preferences.string(TimeCheck::ownServerKey).value_or(QString()));
    m_ownServer->setEnabled(checking);
    // A pending choice is not shown until it is confirmed.
    const DigitRoll::Switches stored = DigitRoll::stored(m_preferences);
    m_animate->setChecked(stored.animate);
    m_respect->setChecked(stored.respectReduceMotion);
    // Respecting Reduce Motion has no bearing when digits do not roll at all, so the box keeps its
    // value but cannot be clicked.
    m_respect->setEnabled(stored.animate);
}

// Stores the trimmed text, so " ntp.example " becomes "ntp.example"; an empty text is stored too
// and means none. A text that does not parse leaves the store as it was and stays in the field,
// still marked modified, so that sync() does not replace it while the user corrects it.
void SettingsView::storeOwnServer()
{
    const QString typed = m_ownServer->text().trimmed();
    if (!typed.isEmpty() && !ServerAddress::parse(typed, QStringLiteral("123"))) {
        m_ownServerProblem->setText(problemText(typed));
        m_ownServerNote->setCurrentIndex(1);
        return;
    }
    m_ownServerNote->setCurrentIndex(0);
    // This comes before setString(), so that a sync() set off by the store finds the field
    // unmodified and free to update.
    m_ownServer->setText(typed); // also marks it unmodified, so it follows the store again
    m_preferences.setString(TimeCheck::ownServerKey, typed);
}

std::optional<QString> SettingsView::ownServerProblem() const
{
    // The page on show decides, not the label's text: the label holds the sample message from the
    // start and keeps an old message after the caption returns.
    return m_ownServerNote->currentWidget() == m_ownServerProblem ? std::optional(m_ownServerProblem->text())
                                                                  : std::nullopt;
}

void SettingsView::proposeRoll(const DigitRoll::Switches& proposed)
{
    // Without a ReduceMotion object the setting counts as off.
    const bool reduceMotion = m_reduceMotion && m_reduceMotion->isOn();
    // The stored switches are compared with the proposed ones before anything is written, so a
    // change that needs an answer leaves the store untouched until it gets one.
    if (DigitRoll::needsConfirmation(DigitRoll::stored(m_preferences), proposed, reduceMotion)) {
        // The clicked box shows the stored value again until the answer.
        sync();
        askToRoll(proposed);
        return;
    }
    DigitRoll::store(proposed, m_preferences);
    sync();
}

void SettingsView::askToRoll(const DigitRoll::Switches& proposed)
{
    // The proposal is kept here because the function returns before the user answers; the finished
    // handler below picks it up.
    m_unconfirmedRoll = proposed;
    auto* alert = new QMessageBox(QMessageBox::Warning, tr("Reduce Motion Is On"),
                                  tr("Reduce Motion is on in the system's Accessibility settings, so digits change "
                                     "without rolling. Are you sure you want them to roll anyway?"),
                                  QMessageBox::NoButton, this);
    // The box deletes itself after closing, through the event loop, so `alert` and its buttons are
    // still valid in the finished handler.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* animate = alert->addButton(tr("Animate Anyway"), QMessageBox::AcceptRole);
    QPushButton* cancel = alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so pressing Return at once or Escape
    // leaves the stored switches alone.
    alert->setDefaultButton(cancel);
    alert->setEscapeButton(cancel);
    // Any way the question ends clears it; only "Animate Anyway" stores the pending switches.
    connect(alert, &QMessageBox::finished, this, [this, alert, animate] {
        m_confirmation = nullptr;
        // Takes the proposal out and empties the member before storing, so that code run by the
        // store's change signal finds nothing pending.
        const std::optional<DigitRoll::Switches> pending = std::exchange(m_unconfirmedRoll, std::nullopt);
        if (pending && alert->clickedButton() == animate)
            DigitRoll::store(*pending, m_preferences);
        sync();
    });
    m_confirmation = alert;
    // Opens the box modal to this window and returns at once. The switches behind it cannot be
    // clicked meanwhile, so a click cannot start a second question over the first.
    alert->open();
}

void SettingsView::showSiderealInfo()
{
    // A second click while the explanation is showing leaves it as it is.
    if (m_infoPopover && m_infoPopover->isVisible())
        return;
    // A popover that has closed may still be waiting for its deleteLater, so it is removed here
    // before the new one takes its place. Deleting null does nothing, which covers the first call.
    delete m_infoPopover;
    m_infoPopover = new Popover(new SiderealTimeInfoView, this);
    connect(m_infoPopover, &Popover::closed, m_infoPopover, &QObject::deleteLater);
    m_infoPopover->showAt(m_info, Popover::Edge::trailing);
}

SiderealTimeInfoView* SettingsView::siderealInfo() const
{
    // Visibility is tested as well because a closed popover lives on until the event loop deletes
    // it; in that time this already returns null.
    return m_infoPopover && m_infoPopover->isVisible() ? qobject_cast<SiderealTimeInfoView*>(m_infoPopover->content())
                                                       : nullptr;
}

QMessageBox* SettingsView::rollConfirmation() const
{
    // Null again as soon as the question is answered, even though the box itself is deleted a
    // little later.
    return m_confirmation;
}

QStringList SettingsView::sectionTitles() const
{
    // The translated headers in the order the constructor made them: Sidereal Time, Time, Display.
    return m_sectionTitles;
}
