// The start of every fuzz target: a Qt core application for the code that wants one, for the
// whole run, and no log output (damaged input is logged at every turn otherwise).

#include <QtCore/QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_LOGGING_RULES", "*=false");
    static QCoreApplication* const application = new QCoreApplication(*argc, *argv);
    Q_UNUSED(application);
    return 0;
}
