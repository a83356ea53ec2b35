// Records what one logging category says while a test runs, and keeps it out of the test's
// output; messages of other categories go where they went before.
#pragma once

#include <QtCore/QStringList>

class LogRecorder {
public:
    explicit LogRecorder(const char* category);
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Every message so far, oldest first.
    QStringList messages() const { return m_messages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QByteArray m_category;
    QStringList m_messages;
    QtMessageHandler m_previous = nullptr;
    LogRecorder* m_outer = nullptr;
};
