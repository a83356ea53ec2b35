/*
 * Checks which Qt catalogue gets installed for a default locale by translating Qt's own "Cancel"
 * through the running application. Cases share that application and the global default locale, so
 * both are restored before the next one.
 */
#include "ApplicationIdentity.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Qt's standard buttons speak the application's language, and only a language it ships.
TEST(ApplicationIdentity, installsQtsOwnCatalogueForTheApplicationsLanguage)
{
    struct Case {
        QLocale locale;
        const char* cancel;
    };
    const std::vector<Case> cases{
        {QLocale(QLocale::German, QLocale::Germany), "Abbrechen"},
        {QLocale(QLocale::French, QLocale::Canada), "Annuler"},
        {QLocale(QLocale::Spanish, QLocale::Mexico), "Cancelar"},
        {QLocale(QLocale::Italian, QLocale::Italy), "Cancel"}, // not one of the application's languages
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "Cancel"},
    };
    QCoreApplication& app = *QCoreApplication::instance();
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        // The new translator is recognised as one more direct child of the application.
        const auto before = app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).size();
        const bool installed = ApplicationIdentity::installQtCatalogue(app);
        // Read while the catalogue is still installed.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        // Reset ahead of the checks.
        QLocale::setDefault(QLocale::c());
        const auto translators = app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(translators.size(), before + (installed ? 1 : 0));
        // The newest child comes last.
        if (installed)
            delete translators.last(); // uninstalls it
        EXPECT_EQ(cancel, QString::fromUtf8(c.cancel)) << c.locale.name().toStdString();
    }
}
