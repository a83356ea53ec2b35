// Switches the process to a locale whose decimal separator is a comma for the life of the object,
// to show that number reading and formatting do not follow the process locale.
#pragma once

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

class CommaDecimalLocale {
public:
    // Machines without a German locale get one compiled into a private folder (the `locales`
    // package's sources and `localedef`); `isActive()` is false when that is not possible.
    CommaDecimalLocale() : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        if (activate("de_DE.UTF-8"))
            return;
        if (!m_folder.isValid())
            return;
        const QString name = QStringLiteral("de_DE.UTF-8");
        if (QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), m_folder.filePath(name)})
            != 0)
            return;
        const char* previousPath = std::getenv("LOCPATH");
        m_previousPath = previousPath ? std::optional<std::string>(previousPath) : std::nullopt;
        ::setenv("LOCPATH", m_folder.path().toLocal8Bit().constData(), 1);
        m_changedPath = true;
        activate("de_DE.UTF-8");
    }

    ~CommaDecimalLocale()
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        if (m_changedPath) {
            if (m_previousPath)
                ::setenv("LOCPATH", m_previousPath->c_str(), 1);
            else
                ::unsetenv("LOCPATH");
        }
    }

    bool isActive() const { return m_active; }

private:
    bool activate(const char* name)
    {
        m_active = std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point == std::string(",");
        return m_active;
    }

    std::string m_previous;
    QTemporaryDir m_folder;
    std::optional<std::string> m_previousPath;
    bool m_changedPath = false;
    bool m_active = false;
};
