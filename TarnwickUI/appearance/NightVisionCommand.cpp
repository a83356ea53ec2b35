/*
 * Keeps a checkable menu action and the stored night-vision setting in step: a user's trigger
 * writes the store, and the store's change signal runs sync(), which reads the value back into the
 * check mark.
 */
#include "appearance/NightVisionCommand.h"

#include "preferences/NightVisionSetting.h"
#include "preferences/Preferences.h"
#include "strings/UIStrings.h"

NightVisionCommand::NightVisionCommand(Preferences& preferences, const std::optional<QLocale>& locale, QObject* parent)
    : QAction(UIStrings::text(QStringLiteral("nightVision.title"), locale), parent)
    , m_preferences(preferences)
{
    setCheckable(true);
    setShortcut(keys());
    // Only the user's choice is stored; following the store checks the item without triggering it.
    connect(this, &QAction::triggered, this, [this](bool on) { NightVisionSetting::store(on, m_preferences); });
    connect(&m_preferences, &Preferences::changed, this, &NightVisionCommand::sync);
    // The changed signal reports later changes only, so the starting check mark is read here.
    sync();
}

QKeySequence NightVisionCommand::keys()
{
    return QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_N);
}

void NightVisionCommand::sync()
{
    setChecked(NightVisionSetting::isOn(m_preferences));
}
