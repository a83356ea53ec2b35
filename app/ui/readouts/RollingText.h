// A line of monospaced text whose changed characters can roll: each slides up out of its cell
// while its successor rises from below, as a counter counting up.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtGui/QStaticText>
#include <QtWidgets/QWidget>

// Draws its text in the widget's font and foreground colour on its background role's colour (it is
// opaque), baseline at baseline() from the top.
// A new text repaints only the cells that changed; nothing repaints or ticks while it stays the
// same or once a roll has ended.
class RollingText : public QWidget {
    Q_OBJECT

public:
    static constexpr int rollDurationMs = 200;
    // Drawn along the edge while the widget has focus that the keyboard gave it.
    static constexpr int focusMarkWidth = 2;

    explicit RollingText(QWidget* parent = nullptr);
    ~RollingText() override;

    QString text() const { return m_text; }
    // Shows `text`. With `roll`, the characters that differ from the shown ones roll over
    // rollDurationMs (linearly); a text of another length, or `roll` false, shows at once.
    void setText(const QString& text, bool roll);

    // Distance from the top to the text's baseline (for first-baseline alignment).
    qreal baseline() const;
    bool isRolling() const { return !m_leaving.isEmpty(); }
    // Shows the running roll `elapsedMs` after it began; within half a frame of rollDurationMs, or
    // later, it ends. The shared RollClock calls this for every frame.
    void setRollTime(qint64 elapsedMs);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The rectangle of the cells in which `from` and `to` differ; empty when none do.
    QRect changedCells(const QString& from, const QString& to) const;
    // Measures where each character of the shown text starts (once per text or font, never per
    // frame of a roll).
    void measure();

    QString m_text;
    QString m_leaving; // the text rolling out, empty when not rolling
    QRect m_rollingCells;
    QList<qreal> m_edges; // left edge of each character, then the text's right edge
    // Each character laid out once per font, so a frame of a roll draws without shaping text.
    QHash<QChar, QStaticText> m_glyphs;
    QHash<QChar, qreal> m_advances;
    const QStaticText& glyph(QChar c);
    qreal advance(QChar c);
    void endRoll();

    bool m_focusMarked = false;
    qint64 m_rollStart = 0;   // on the RollClock
    qreal m_rollProgress = 0; // from 0 (old characters in place) to 1
};
