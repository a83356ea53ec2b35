// Entry point of every test binary: isolates the tests from the user's home and display.
//
// ctest runs the binary without any test environment, so the isolation happens here, before the
// Qt application object exists: a private home and XDG folders (nothing reads or writes the real
// preferences), a private runtime folder of mode 0700, and the offscreen platform unless a display
// was chosen on purpose.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTranslator>
#ifdef VELMORA_TEST_GUI
#include <QtWidgets/QApplication>
#endif

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

std::string makePrivateHome()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/velmora-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    for (const char* sub : {"/config", "/data", "/cache", "/runtime"})
        mkdir((pattern + sub).c_str(), 0700);
    setenv("HOME", pattern.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (pattern + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (pattern + "/runtime").c_str(), 1);
    return pattern;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string home = makePrivateHome();
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Tests compare English texts; the user's language must not leak in.
    setenv("LANGUAGE", "en", 1);
    setenv("LC_ALL", "C.UTF-8", 1);

    testing::InitGoogleMock(&argc, argv);
#ifdef VELMORA_TEST_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTests"));
    QCoreApplication::setApplicationName(QStringLiteral("VelmoraTests"));
    // Binaries that carry the application's catalogues read English as the application does, with
    // the English plural forms ("1 millisecond") underneath.
    QTranslator englishPlurals;
    if (englishPlurals.load(QStringLiteral("velmora_en"), QStringLiteral(VELMORA_TEST_TRANSLATIONS_DIR)))
        QCoreApplication::installTranslator(&englishPlurals);
    const int result = RUN_ALL_TESTS();
    QDir(QString::fromStdString(home)).removeRecursively();
    return result;
}
