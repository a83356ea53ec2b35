// Collects the messages logged under one category while it exists, from any thread, so a test
// can check what a failure wrote to the log (and that it wrote it once).
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

class LogCapture {
public:
    // Captures `category` (e.g. "tarnwick.ntp"); other messages go on to the previous handler.
    explicit LogCapture(const char* category);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages so far, each prefixed by its level ("warning: ", "info: ", "debug: ").
    QStringList messages() const;
    // Those of at least warning level.
    QStringList warnings() const;
};
