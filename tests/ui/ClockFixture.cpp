/*
 * Builds a clock model over a preferences file in a temporary folder and tears the model down
 * first, because it is given a raw pointer to the preferences.
 */
#include "ClockFixture.h"

ClockFixture::ClockFixture()
{
    start();
}

ClockFixture::~ClockFixture()
{
    m_model.reset();
}

void ClockFixture::restart()
{
    m_model.reset();
    m_preferences.reset();
    start();
}

void ClockFixture::start()
{
    m_preferences = std::make_unique<Preferences>(m_folder.filePath(QStringLiteral("preferences.json")));
    ClockViewModel::Dependencies dependencies;
    dependencies.preferences = m_preferences.get();
    dependencies.startServices = false;
    dependencies.now = [] { return startInstant; };
    m_model = std::make_unique<ClockViewModel>(std::move(dependencies));
}
