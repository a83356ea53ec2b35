/*
 * Turns one desktop portal setting into an on/off flag with a change signal: the constructor
 * subscribes, asks for a watch, then takes a value already known, and later values arrive through
 * the lambda.
 */
#include "appearance/PortalReduceMotion.h"

#include "platform/DesktopPortalSettings.h"

namespace {

const QString group = QStringLiteral("org.gnome.desktop.interface");
const QString key = QStringLiteral("enable-animations");

// Only a real "false" means reduce motion; an odd value is as good as unknown.
bool reducesMotion(const QVariant& value)
{
    // The type is tested first because toBool() would also turn a number 0 or the string "false"
    // into false.
    return value.metaType().id() == QMetaType::Bool && !value.toBool();
}

} // namespace

PortalReduceMotion::PortalReduceMotion(DesktopPortalSettings& settings, QObject* parent) : ReduceMotion(parent)
{
    connect(&settings, &DesktopPortalSettings::valueChanged, this,
            [this](const QString& changedGroup, const QString& changedKey, const QVariant& value) {
                if (changedGroup != group || changedKey != key)
                    return;
                const bool on = reducesMotion(value);
                if (on == m_on)
                    return;
                m_on = on;
                Q_EMIT changed(on);
            });
    settings.watch(group, key);
    if (const auto known = settings.value(group, key))
        m_on = reducesMotion(*known);
}
