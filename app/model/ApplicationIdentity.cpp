#include "ApplicationIdentity.h"

#include "VelmoraBuildInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>

namespace ApplicationIdentity {

void apply(QCoreApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tarnwick.net"));
    QCoreApplication::setApplicationName(QString::fromLatin1(VelmoraBuildInfo::name));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VelmoraBuildInfo::version));
    app.setProperty("applicationBuild", QString::fromLatin1(VelmoraBuildInfo::build));

    // English is the source language; a catalogue for the user's language replaces it when shipped.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("velmora"), QStringLiteral("_"),
                         QStringLiteral(":/Velmora/translations")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace ApplicationIdentity
