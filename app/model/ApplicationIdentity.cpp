#include "ApplicationIdentity.h"

#include "VelmoraBuildInfo.h"
#include "strings/LibraryLanguage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>

#ifdef Q_OS_MACOS
#include <CoreFoundation/CoreFoundation.h>
#endif

namespace {

#ifdef Q_OS_MACOS
// A text of the running bundle's Info.plist, empty outside a bundle.
QString bundleValue(const char* key)
{
    const CFBundleRef bundle = CFBundleGetMainBundle();
    if (!bundle)
        return {};
    const CFStringRef name = CFStringCreateWithCString(kCFAllocatorDefault, key, kCFStringEncodingUTF8);
    const CFTypeRef value = CFBundleGetValueForInfoDictionaryKey(bundle, name);
    CFRelease(name);
    if (!value || CFGetTypeID(value) != CFStringGetTypeID())
        return {};
    return QString::fromCFString(static_cast<CFStringRef>(value));
}
#endif

// The version and build this program was made as: the bundle's own on macOS (which the update
// check compares with the published version), else the build settings compiled in.
QString installedText(const char* bundleKey, const char* compiled)
{
#ifdef Q_OS_MACOS
    if (const QString value = bundleValue(bundleKey); !value.isEmpty())
        return value;
#else
    Q_UNUSED(bundleKey);
#endif
    return QString::fromLatin1(compiled);
}

} // namespace

namespace ApplicationIdentity {

namespace {

void installCatalogue(QCoreApplication& app, const QLocale& locale)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, QStringLiteral("velmora"), QStringLiteral("_"), translationsFolder()))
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
    QCoreApplication::setApplicationVersion(installedText("CFBundleShortVersionString", VelmoraBuildInfo::version));
    app.setProperty("applicationBuild", installedText("CFBundleVersion", VelmoraBuildInfo::build));

    // English is the source language, whose catalogue holds only its plural forms; it stays
    // underneath, so a language without a catalogue still reads "1 millisecond". A catalogue for
    // the user's language, installed last, is searched first.
    installCatalogue(app, QLocale(QLocale::English));
    if (QLocale().language() != QLocale::English)
        installCatalogue(app, QLocale());
}

bool installQtCatalogue(QCoreApplication& app)
{
    const QString language = LibraryLanguage::resolve(std::nullopt, QLocale().uiLanguages());
    if (language == QStringLiteral("en"))
        return false;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QString translationsFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
#ifdef Q_OS_MACOS
    if (program.dirName() == QLatin1String("MacOS"))
        return QDir::cleanPath(program.filePath(QStringLiteral("../Resources/translations")));
#endif
    return QDir::cleanPath(program.filePath(QString::fromLatin1(VelmoraBuildInfo::translationsFromProgram)));
}

} // namespace ApplicationIdentity
