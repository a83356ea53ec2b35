#include "ApplicationIdentity.h"

#include "VelmoraBuildInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>

namespace ApplicationIdentity {

namespace {

void installCatalogue(QCoreApplication& app, const QLocale& locale)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, QStringLiteral("velmora"), QStringLiteral("_"),
                         QStringLiteral(":/Velmora/translations")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void apply(QCoreApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tarnwick.net"));
    QCoreApplication::setApplicationName(QString::fromLatin1(VelmoraBuildInfo::name));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VelmoraBuildInfo::version));
    app.setProperty("applicationBuild", QString::fromLatin1(VelmoraBuildInfo::build));

    // English is the source language, whose catalogue holds only its plural forms; it stays
    // underneath, so a language without a catalogue still reads "1 millisecond". A catalogue for
    // the user's language, installed last, is searched first.
    installCatalogue(app, QLocale(QLocale::English));
    if (QLocale().language() != QLocale::English)
        installCatalogue(app, QLocale());
}

} // namespace ApplicationIdentity
