// The menu command that checks the computer's clock against the time servers at once, titled
// with the library's own text ("menu.checkClock").
#pragma once

#include <QtCore/QLocale>
#include <QtGui/QAction>

#include <functional>
#include <optional>

// Its owner keeps isDisabled current (for example while a check runs or checking is off).
class CheckClockButton : public QAction {
    Q_OBJECT

public:
    // `locale` forces the title's language; none uses the user's.
    CheckClockButton(bool isDisabled, const std::optional<QLocale>& locale, std::function<void()> action,
                     QObject* parent = nullptr);

    static QString title(const std::optional<QLocale>& locale = std::nullopt);

    bool isDisabled() const { return !isEnabled(); }
    void setDisabled(bool isDisabled) { setEnabled(!isDisabled); }
};
