// Whose turn it is to show the splash: whether this run of the application is due one (a new
// version) and whether a window has already taken it. One per application, shared by its windows.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <optional>

class Preferences;

// What callers may rely on:
// - isDue() is decided on its first call from the record in the store and never changes after;
// - at most one claim() succeeds, and it records the version in the store at once, so quitting
//   while the splash shows still counts it as shown.
class SplashTurn : public QObject {
    Q_OBJECT

public:
    // `preferences` holds the record and must outlive this object; `version` defaults to
    // SplashRecord::currentVersion().
    explicit SplashTurn(Preferences& preferences, std::optional<QString> version = std::nullopt,
                        QObject* parent = nullptr);

    bool isDue();
    bool isClaimed() const { return m_claimed; }

    // Takes the splash for the caller; false when it is not due or another window has it.
    bool claim();

Q_SIGNALS:
    void claimed();

private:
    Preferences& m_preferences;
    QString m_version;
    std::optional<bool> m_due;
    bool m_claimed = false;
};
