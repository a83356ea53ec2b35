// Draws one of the library's monochrome SVG symbols in the palette's text colour, so the symbol
// follows the light or dark appearance (and the disabled and selected looks) without a second set;
// or the desktop theme's icon for it, except in night vision, where a theme's colours would glare.
#pragma once

#include <QtGui/QIcon>
#include <QtGui/QIconEngine>
#include <QtGui/QPalette>

class SymbolIconEngine : public QIconEngine {
public:
    // `svgPath`: a single-colour SVG (any colour; only its shape is used). `themed`: the theme's
    // icon to show instead outside night vision; none draws the SVG always.
    explicit SymbolIconEngine(QString svgPath, QIcon themed = {});

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

    // The colour a symbol is drawn in for `mode`, taken from `palette`.
    static QColor tint(QIcon::Mode mode, const QPalette& palette);

private:
    QString m_svgPath;
    QIcon m_themed;
};
