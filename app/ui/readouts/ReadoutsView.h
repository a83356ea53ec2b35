// The clock window's four readouts (local time, local sidereal time, UTC, Julian date): small
// labels over large digits, date stamps and the clock-check dot, all scaled with the window.
#pragma once

#include "clockwindow/ClockLayout.h"
#include "readouts/DateStamp.h"
#include "sidereal/SiderealTimeKind.h"
#include "timecheck/TimeCheckState.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRectF>
#include <QtGui/QAccessible>
#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class ClockReadouts;
class DateStampView;
class Preferences;
class ReduceMotion;
class RollingText;
class TimeStatusDot;

// Labels and the location notice are painted here; the digits (RollingText), the date stamps
// (DateStampView) and the status dot are children placed by this view, so a change of digits
// repaints only the characters that changed. Geometry is recomputed only when the size, a label
// or the shape of a value changes, never on an ordinary tick.
class ReadoutsView : public QWidget {
    Q_OBJECT

public:
    enum class Cell { localTime, siderealTime, utc, julianDate };
    static constexpr int cellCount = 4;

    // Multiples of the scale.
    static constexpr double labelToDot = 6;
    static constexpr double dotSize = 10.8;
    static constexpr double noticeFontSize = 14;
    static constexpr double labelMinimumScale = 0.7;
    static constexpr double noticeMinimumScale = 0.7;

    // Where everything goes for one size of the view, in its own coordinates.
    struct CellGeometry {
        QRectF labelRow;       // the label row's full extent
        QPointF labelOrigin;   // left end of the label's baseline
        double labelScale = 1; // below 1 when the label had to shrink
        QRectF value;          // the line of digits
        std::optional<QRectF> dateStamp;
        bool operator==(const CellGeometry&) const = default;
    };
    struct Geometry {
        ClockLayout::Choice choice;
        std::array<CellGeometry, cellCount> cells;
        QRectF dot;    // the dot's button: its symbol grown by the click margins
        QRectF notice; // the frame of the location notice in the sidereal cell
        bool operator==(const Geometry&) const = default;
    };

    // `readouts`, `preferences` and `reduceMotion` (may be null: never reduced) must outlive the
    // view. `checkNow` is the dot's "Check Now".
    ReadoutsView(ClockReadouts& readouts, Preferences& preferences, ReduceMotion* reduceMotion,
                 std::function<void()> checkNow, const ClockLayout& layout = ClockLayout::standard(),
                 QWidget* parent = nullptr);

    // What the view shows besides the readouts (the clock model's published values).
    void setSiderealKind(SiderealTimeKind kind);
    void setLocalZoneName(const QString& zoneName);
    void setLocationNotice(const std::optional<QString>& notice);
    void setTimeCheck(const TimeCheckState& state, bool isChecking);

    // Whether changing digits roll now (DigitRoll), asked afresh at every change of digits.
    bool rollsDigits() const;

    QString label(Cell cell) const;
    // The text shown in the cell's digit line (the sidereal value even while the notice covers it).
    QString value(Cell cell) const;
    std::optional<QString> locationNotice() const { return m_notice; }
    // What assistive technology reads for a cell: its value and, where it has one, its date stamp
    // (the sidereal cell's notice while it covers the digits).
    QString spokenValue(Cell cell) const;
    // The readouts and the status dot in the order of reading and of Tab.
    QList<QWidget*> readingOrder() const;
    // The shortest time between two announcements of one readout's change.
    static constexpr qint64 announcementSpacingMs = 1000;
    // Where announcements go: to assistive technology through Qt, unless a test listens instead.
    using Teller = std::function<void(QAccessibleEvent*)>;
    void setTeller(Teller tell) { m_tell = std::move(tell); }

    // The notice's font after any shrinking, and its lines as laid out in its frame.
    QFont noticeFont() const;
    QStringList noticeLines() const;

    Geometry geometry() const { return m_geometry; }
    Geometry geometryFor(const QSizeF& size) const;
    const TimeStatusDot& statusDot() const { return *m_dot; }
    TimeStatusDot& statusDot() { return *m_dot; }
    const RollingText& valueText(Cell cell) const { return *m_values[index(cell)]; }
    const DateStampView* dateStamp(Cell cell) const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static std::size_t index(Cell cell) { return static_cast<std::size_t>(cell); }
    // The notice laid out in its frame: the font that fits, its lines, its line height.
    struct NoticeLayout {
        QFont font;
        QStringList lines;
        double lineHeight = 0;
    };
    NoticeLayout layOutNotice(const QRectF& frame, double scale) const;

    void showValue(Cell cell, const QString& text);
    void showDate(DateStampView* stamp, const std::optional<DateStamp>& date);
    void relayout();
    // Tells assistive technology of a new value while the readout has focus, at most once per
    // announcementSpacingMs; unfocused readouts are read when asked.
    void announce(Cell cell);

    ClockReadouts& m_readouts;
    Preferences& m_preferences;
    ReduceMotion* m_reduceMotion;
    const ClockLayout& m_layout;
    SiderealTimeKind m_kind = SiderealTimeKind::mean;
    QString m_zoneName;
    std::optional<QString> m_notice;
    std::array<RollingText*, cellCount> m_values{};
    Teller m_tell = &QAccessible::updateAccessibility;
    std::array<QElapsedTimer, cellCount> m_announced;
    std::array<QString, cellCount> m_lastAnnounced;
    DateStampView* m_localStamp;
    DateStampView* m_utcStamp;
    TimeStatusDot* m_dot;
    Geometry m_geometry;
    // Whether Qt has told the view its size: no layout is worth making before.
    bool m_sized = false;
    // The labels as painted: their fonts (after shrinking) and texts (after eliding), kept from
    // the last layout so a repaint does no font lookup or text measuring.
    std::array<QFont, cellCount> m_labelFonts;
    std::array<QString, cellCount> m_labelTexts;
    NoticeLayout m_noticeLayout;
};
