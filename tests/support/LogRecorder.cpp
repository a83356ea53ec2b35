#include "LogRecorder.h"

namespace {

// The innermost recorder; recorders nest, as a test may watch two categories at once.
LogRecorder* active = nullptr;

} // namespace

LogRecorder::LogRecorder(const char* category) : m_category(category), m_outer(active)
{
    active = this;
    m_previous = qInstallMessageHandler(&LogRecorder::handle);
}

LogRecorder::~LogRecorder()
{
    qInstallMessageHandler(m_previous);
    active = m_outer;
}

void LogRecorder::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    for (LogRecorder* recorder = active; recorder; recorder = recorder->m_outer) {
        if (context.category && recorder->m_category == context.category) {
            recorder->m_messages.append(message);
            return;
        }
    }
    // The outermost recorder holds the handler that was there before any of them.
    LogRecorder* outermost = active;
    while (outermost->m_outer)
        outermost = outermost->m_outer;
    if (outermost->m_previous)
        outermost->m_previous(type, context, message);
}
