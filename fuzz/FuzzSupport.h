// What every fuzz target shares: a Qt core application for the code that needs one, the input as
// text, and a check that ends the run (so libFuzzer keeps the input) when a property fails.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

inline void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property does not hold: %s\n", property);
    std::abort();
}

inline QString text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// For LLVMFuzzerInitialize: the application object lives for the whole run.
inline void startApplication(int* argc, char*** argv)
{
    qputenv("QT_LOGGING_RULES", "*=false");
    static QCoreApplication* application = new QCoreApplication(*argc, *argv);
    Q_UNUSED(application);
}

} // namespace Fuzz
