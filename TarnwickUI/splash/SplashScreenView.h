// What the splash shows: the family logo, the application's name, its version line and a byline,
// centred on the splash background and scaled down as one piece when the window is small.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QRectF>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QWidget>

#include <optional>

class QPainter;

// Accessibility sees one element (the logo left out) whose default action dismisses the splash,
// as a click anywhere on it does; the view only asks, its owner dismisses.
class SplashScreenView : public QWidget {
    Q_OBJECT
    // How opaque the whole splash is drawn over the content, 0 to 1: what its fades animate.
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)

public:
    // The size the splash is designed for; smaller windows scale it, larger ones never grow it.
    static constexpr double designWidth = 360;
    static constexpr double designHeight = 340;

    explicit SplashScreenView(const QString& appName, const std::optional<QLocale>& locale = std::nullopt,
                              QWidget* parent = nullptr);
    ~SplashScreenView() override;

    // min(1, width / 360, height / 340), never below 0.
    static double scale(const QSizeF& available);

    // Where each piece goes in a splash of `available` size; the fonts are those of the scale.
    struct Layout {
        double scale = 0;
        QRectF logo;
        QRectF name;
        QRectF version;
        QRectF byline;
        QFont nameFont;
        QFont versionFont;
        QFont bylineFont;
    };
    static Layout layout(const QSizeF& available);

    QString appName() const { return m_appName; }
    QString versionLine() const { return m_versionLine; }
    QString byline() const { return m_byline; }

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

Q_SIGNALS:
    // A click on the splash, or accessibility's default action.
    void dismissRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawLogo(QPainter& painter, const QRectF& place);

    QString m_appName;
    QString m_versionLine;
    QString m_byline;
    QSvgRenderer m_logo;
    // The logo as last drawn, and for which place, pixel ratio and look.
    QImage m_logoPicture;
    QRectF m_logoPlace;
    bool m_logoIsRed = false;
    double m_opacity = 1;
};
