// The explanation of the clock check that opens from a status dot or line: what the state means,
// when and how the clock was last checked, advice for a corrected clock, "Check Now" and the
// legend. One layout for every clock-check popover; each owner brings its own wording.
#pragma once

#include "timecheck/TimeCheckState.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <memory>
#include <optional>

class BusyIndicator;
class QLabel;
class QPushButton;
class TimeCheckDot;

// A column of fixed width whose contents follow every change of state, checking or correction at
// once, so an open panel shows a check starting and ending. "Check Now" is offered only while the
// check is switched on and not running. Reports its buttons through signals.
class TimeCheckPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int fixedWidth = 340;
    static constexpr int padding = 16;
    static constexpr int spacing = 10;

    // The texts of a panel. Every operation gets the state itself and whether a check runs.
    class Wording {
    public:
        virtual ~Wording() = default;
        virtual QString title(const TimeCheckState& state, bool isChecking) const = 0;
        // `correction`: seconds the times shown are still corrected by.
        virtual QString message(const TimeCheckState& state, bool isChecking, double correction) const = 0;
        // The last check's detail, kept while a new one runs.
        virtual std::optional<QString> detail(const TimeCheckState& state) const = 0;
        // A heading and its steps (numbered by the panel); none when no advice is offered.
        virtual std::optional<std::pair<QString, QStringList>> advice(const TimeCheckState& state,
                                                                      bool isChecking) const = 0;
        virtual QString checkNowButton() const = 0;
        // The lines beside the verified, corrected and unchecked symbols.
        virtual QStringList legend() const = 0;
        // The button that leads to where the check is switched on; none where there is none.
        virtual std::optional<QString> openSettingsButton(const TimeCheckState&) const { return std::nullopt; }
    };

    TimeCheckPanel(std::unique_ptr<const Wording> wording, const TimeCheckState& state, bool isChecking,
                   double correction = 0, QWidget* parent = nullptr);
    ~TimeCheckPanel() override;

    void setState(const TimeCheckState& state);
    void setChecking(bool isChecking);
    void setCorrection(double correction);

    // What a reader sees, for assistive technology and tests.
    QString heading() const;
    QString message() const;
    std::optional<QString> detail() const;
    // The advice heading and numbered steps; empty when no advice is shown.
    QStringList adviceLines() const;
    QStringList legend() const;
    bool isCheckNowEnabled() const;
    bool showsProgress() const;
    // The settings button's title while it is shown.
    std::optional<QString> openSettingsTitle() const;
    const TimeCheckDot& headerSymbol() const { return *m_symbol; }
    QPushButton& checkNowButton() const { return *m_checkNow; }
    QPushButton& openSettingsButton() const { return *m_openSettings; }

Q_SIGNALS:
    void checkNowRequested();
    void openSettingsRequested();

private:
    void refresh();

    std::unique_ptr<const Wording> m_wording;
    TimeCheckState m_state;
    bool m_isChecking;
    double m_correction;
    TimeCheckDot* m_symbol;
    QLabel* m_heading;
    QLabel* m_message;
    QWidget* m_advice;
    QLabel* m_adviceHeading;
    QList<QLabel*> m_adviceSteps;
    QLabel* m_detail;
    QPushButton* m_checkNow;
    BusyIndicator* m_progress;
    QPushButton* m_openSettings;
    QList<QLabel*> m_legend;
};
