// A one-line label that gives way to its neighbours: when narrower than its text it ends the text
// with an ellipsis and offers the whole text as its tooltip.
#pragma once

#include <QtWidgets/QLabel>

// For names the user typed, which may be any length: the controls beside them stay visible. Its
// minimum width is a few characters; its preferred width the whole text.
class ElidingLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidingLabel(const QString& text, QWidget* parent = nullptr);

    // The whole text (QLabel::text() is the same); what is painted may be shorter.
    QString fullText() const { return text(); }
    bool isElided() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString shownText() const;
    void updateToolTip();
};
