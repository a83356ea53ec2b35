// The about panel's content: a centred column 284 wide with the application's icon, name, version
// and library lines, the scrolling acknowledgements, the copyright and the maker's logo as a link.
#pragma once

#include "about/AboutPanel.h"

#include <QtWidgets/QWidget>

#include <optional>

class QLabel;

// The acknowledgements are Markdown read for inline syntax only, shown plainly when they cannot
// be read; the copyright is full Markdown. Links open in the browser.
class AboutPanelView : public QWidget {
    Q_OBJECT

public:
    static constexpr int panelWidth = 284;
    static constexpr int acknowledgementsHeight = 190;

    AboutPanelView(const AboutPanel::Lines& lines, const QString& acknowledgements,
                   const std::optional<QString>& dedication = std::nullopt, QWidget* parent = nullptr);

    const AboutPanel::Lines& lines() const { return m_lines; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showAcknowledgements();
    // The application's icon, reddened in night vision.
    void showIcon();

    AboutPanel::Lines m_lines;
    QString m_acknowledgements;
    QLabel* m_acknowledgementsLabel = nullptr;
    QLabel* m_icon = nullptr;
};
