// The library's monochrome symbols, read from their SVG files into painter paths. The symbols use
// a small part of SVG (paths, circles, ellipses, lines and groups; fill, stroke, its width, caps
// and joins), and reading that part here keeps Qt's SVG module, a third of a megabyte of code, out
// of a window that only ever draws these. Anything outside that part is refused by name, so a
// symbol drawn with more fails to load rather than drawing wrongly.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

#include <optional>
#include <variant>
#include <vector>

class QPainter;

class SymbolDrawing {
public:
    // The drawing in `svg`, or why it cannot be read.
    static std::variant<SymbolDrawing, QString> read(const QByteArray& svg);
    // The drawing in the file (or resource) at `path`, or why it cannot be read, naming the file.
    static std::variant<SymbolDrawing, QString> load(const QString& path);

    // Draws the shapes in black with `painter`'s render hints, the view box stretched over `bounds`.
    void render(QPainter& painter, const QRectF& bounds) const;

    // The same drawing as an SVG of filled paths alone: each stroke becomes the outline it paints,
    // its arcs cubic curves. The build outlines the library's symbols, so the running program
    // fills them and never strokes: Qt's stroker turns round joins and curve offsets into calls to
    // libm's trigonometry, whose pages would then stay resident for a few icons.
    QByteArray outlinedSvg() const;

private:
    struct Shape {
        QPainterPath outline;
        bool filled = true;
        std::optional<QPen> stroke;
    };

    QRectF m_viewBox;
    std::vector<Shape> m_shapes;
};
