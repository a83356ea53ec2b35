#include "widgets/SymbolDrawing.h"
#include "RingCoverage.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <variant>

namespace {

QImage blank(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawnByQt(const QByteArray& svg, int side)
{
    QImage image = blank(side);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

QImage drawnByUs(const SymbolDrawing& drawing, int side)
{
    QImage image = blank(side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(painter, QRectF(0, 0, side, side));
    return image;
}

// The largest difference in coverage between two drawings, 0 to 255, and how much ink each has.
struct Comparison {
    int largest = 0;
    long inkA = 0;
    long inkB = 0;
};

Comparison compare(const QImage& a, const QImage& b)
{
    Comparison result;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int alphaA = qAlpha(a.pixel(x, y));
            const int alphaB = qAlpha(b.pixel(x, y));
            result.largest = std::max(result.largest, std::abs(alphaA - alphaB));
            result.inkA += alphaA;
            result.inkB += alphaB;
        }
    return result;
}

void expectComparable(const Comparison& difference, int largest, double inkShare)
{
    EXPECT_GT(difference.inkA, 0);
    EXPECT_LE(difference.largest, largest);
    EXPECT_NEAR(double(difference.inkB), double(difference.inkA), difference.inkA * inkShare);
}

// The drawing in `svg`; where it cannot be read, the test fails saying why and an empty drawing
// stands in.
SymbolDrawing readOrFail(const QByteArray& svg)
{
    auto read = SymbolDrawing::read(svg);
    if (auto* drawing = std::get_if<SymbolDrawing>(&read))
        return std::move(*drawing);
    ADD_FAILURE() << std::get<QString>(read).toStdString();
    return std::get<SymbolDrawing>(SymbolDrawing::read(R"(<svg viewBox="0 0 1 1"/>)"));
}

// Both renderers draw through QPainter, so the same shapes give the same pixels but for an edge
// pixel's shade (an eighth) where curves are cut into segments differently. `inkShare` is how far
// the total coverage may differ.
void expectDrawnAs(const QByteArray& svg, const QByteArray& yardstick, int largest = 32, double inkShare = 0.01)
{
    const SymbolDrawing drawing = readOrFail(svg);
    for (const int side : {16, 24, 48}) {
        SCOPED_TRACE(side);
        expectComparable(compare(drawnByQt(yardstick, side), drawnByUs(drawing, side)), largest, inkShare);
    }
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The symbols as drawn in the source tree, and as the build outlined them into the resources.
QDir symbolSources()
{
    return QDir(QStringLiteral(VELMORA_SYMBOL_SOURCES_DIR));
}

QDir shippedSymbols()
{
    return QDir(QStringLiteral(":/TarnwickUI/icons"));
}

QByteArray document(const char* body, const char* rootAttributes = R"(fill="none" stroke="#000" stroke-width="2")")
{
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" )") + rootAttributes + ">" + body
        + "</svg>";
}

} // namespace

TEST(SymbolDrawing, everySymbolOfTheLibraryDrawsAsQtsSvgRendererDrawsIt)
{
    // Qt's renderer bends some arcs off their circle by up to a tenth of a unit (those of more than
    // half a turn, and those whose radii it scales up to reach), where ours stay on it (the arc test
    // below): these three differ by that much along their edges.
    const QStringList bentByQt{QStringLiteral("clock.arrow.circlepath.svg"), QStringLiteral("moon.fill.svg"),
                               QStringLiteral("pencil.svg")};
    const QStringList files = symbolSources().entryList({QStringLiteral("*.svg")});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray text = contents(symbolSources().filePath(file));
        if (bentByQt.contains(file))
            expectDrawnAs(text, text, 160, 0.03);
        else
            expectDrawnAs(text, text);
    }
}

// What the build ships is each symbol with its strokes outlined: the same shapes, filled. Qt's
// stroker, drawing at the size asked, cuts curves thinner than they are (the next test), so the
// shipped curves carry a little more ink than the sources stroked: up to a third of an edge pixel's
// shade, and a few hundredths of the ink. Straight strokes agree closely.
TEST(SymbolDrawing, everyShippedSymbolIsItsSourceOutlined)
{
    const QStringList sources = symbolSources().entryList({QStringLiteral("*.svg")});
    ASSERT_FALSE(sources.isEmpty());
    EXPECT_EQ(shippedSymbols().entryList({QStringLiteral("*.svg")}), sources);
    for (const QString& file : sources) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray shipped = contents(shippedSymbols().filePath(file));
        EXPECT_FALSE(shipped.contains("stroke")) << shipped.toStdString();
        const SymbolDrawing source = readOrFail(contents(symbolSources().filePath(file)));
        const SymbolDrawing outlined = readOrFail(shipped);
        for (const int side : {16, 24, 48}) {
            SCOPED_TRACE(side);
            expectComparable(compare(drawnByUs(source, side), drawnByUs(outlined, side)), 80, 0.07);
        }
    }
}

// A stroked circle, outlined, is the true ring to within the rasteriser's shading of an edge pixel.
TEST(SymbolDrawing, anOutlinedCircleIsTheTrueRing)
{
    const SymbolDrawing circle = readOrFail(document(R"(<circle cx="12" cy="12" r="9"/>)"));
    const SymbolDrawing outlined = readOrFail(circle.outlinedSvg());
    for (const int side : {16, 48, 96}) {
        SCOPED_TRACE(side);
        const QImage drawn = drawnByUs(outlined, side);
        const double unit = side / 24.0;
        const int largest = TestSupport::largestRingError(drawn, QPointF(12 * unit, 12 * unit), 8 * unit, 10 * unit);
        EXPECT_LE(largest, 32);
    }
}

TEST(SymbolDrawing, outliningKeepsEveryCapAndJoinAndTheFills)
{
    const char* bodies[] = {
        R"(<path d="M4 20l8-12 8 12" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>)",
        R"(<path d="M4 20l8-12 8 12M4 4h4" stroke-width="3" stroke-linejoin="miter"/>)",
        R"(<path d="M4 4h6v6z" fill="#000" stroke-linecap="square" stroke-linejoin="bevel"/>)",
        R"(<line x1="2" y1="20" x2="22" y2="20" stroke-linecap="butt"/><path d="M14 4h6v6z" stroke="none" fill="#000"/>)",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        const QByteArray outlined = readOrFail(document(body)).outlinedSvg();
        EXPECT_FALSE(outlined.contains("stroke")) << outlined.toStdString();
        expectDrawnAs(outlined, document(body));
    }
}

TEST(SymbolDrawing, readsWhatSvgAllowsBeyondTheLibrarysOwnHabits)
{
    const char* bodies[] = {
        // Relative commands, lines implied after a move, numbers run together by signs and points.
        R"(<path d="m4 4 6 0 0 6-6.5.5zM14-1e1"/><path d="M14 14h6v6H14z"/>)",
        // Curves, absolute and relative.
        R"(<path d="M3 20C3 10 10 3 20 3c0 5-3 9-8 9Q6 12 4 6q4 2 8 0"/>)",
        // Half-turn arcs, which Qt's renderer draws on their circle too.
        R"(<path d="M4 12a8 8 0 0 1 16 0M4 14A8 8 0 0 0 20 14"/>)",
        // A closed path that goes on from where it was closed, filled.
        R"(<path d="M4 4h6v6z l4 4 0 6a3 3 0 0 1-4 0z" fill="#000"/>)",
        // Groups passing their style down; a line, an ellipse and a circle; butt caps and miter joins.
        (R"(<g stroke-width="3" stroke-linecap="butt" stroke-linejoin="miter"><line x1="2" y1="3" x2="22" y2="3"/>)"
         R"(<path d="M4 20l8-12 8 12"/></g><ellipse cx="12" cy="16" rx="6" ry="2.5"/>)"
         R"(<circle cx="5" cy="9" r="2" fill="#000" stroke="none"/>)"),
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        expectDrawnAs(document(body), document(body));
    }
    // Filled by default, stroked only when asked: SVG's initial values.
    SCOPED_TRACE("initial style");
    const QByteArray initial = document(R"(<path d="M4 4h16v16z"/><circle cx="8" cy="16" r="3" stroke="#000"/>)", "");
    expectDrawnAs(initial, initial);
}

TEST(SymbolDrawing, anArcAndTheRestOfItsEllipseMakeTheWholeEllipse)
{
    const char* filled = R"(fill="#000")";
    const struct {
        const char* arcs;
        const char* whole;
    } cases[] = {
        // Three quarters clockwise, then the last quarter.
        {R"(<path d="M20 12A8 8 0 1 1 12 4A8 8 0 0 1 20 12z"/>)", R"(<circle cx="12" cy="12" r="8"/>)"},
        // Three quarters counter-clockwise, relative, the flags run into the numbers after them.
        {R"(<path d="M4 12a8 8 0 108-8a8 8 0 00-8 8z"/>)", R"(<circle cx="12" cy="12" r="8"/>)"},
        // Radii too small to reach are scaled up until they do: here to the half-chord, 8.
        {R"(<path d="M4 12a1 1 0 0 0 16 0a1 1 0 0 0-16 0z"/>)", R"(<circle cx="12" cy="12" r="8"/>)"},
        // A turned ellipse: its ends at parameter 0 and half a turn, 30 degrees round.
        {R"(<path d="M17.19615 15A6 3 30 0 1 6.80385 9A6 3 30 0 1 17.19615 15z"/>)",
         R"svg(<ellipse cx="12" cy="12" rx="6" ry="3" transform="rotate(30 12 12)"/>)svg"},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.arcs);
        expectDrawnAs(document(shape.arcs, filled), document(shape.whole, filled));
    }
}

TEST(SymbolDrawing, refusesWhatItCannotDrawAndSaysWhat)
{
    const struct {
        QByteArray svg;
        const char* reason;
    } cases[] = {
        {"<svg viewBox='0 0 24 24'><path d='M1 1L2 2'>", "Premature end"},
        {"<html/>", "not an SVG drawing"},
        {"<svg xmlns='http://www.w3.org/2000/svg'/>", "viewBox"},
        {"<svg viewBox='0 0 0 24'/>", "viewBox"},
        {document("<rect width='4' height='4'/>"), "<rect>"},
        {document("<path d='M1 1L2 2' transform='rotate(4)'/>"), "transform"},
        {document("<circle r='4px'/>"), "r=\"4px\" is not a number"},
        {document("<circle r='-1'/>"), "negative radius"},
        {document("<path d='M1 1L2 2' stroke-linecap='wide'/>"), "stroke-linecap=\"wide\""},
        {document("<path/>"), "without d"},
        {document("<path d='L2 2'/>"), "no move to begin with"},
        {document("<path d='M1 1S2 2 3 3'/>"), "does not know"},
        {document("<path d='M1 1L2'/>"), "a line without its point at character"},
        {document("<path d='M1 1A2 2 0 2 0 4 4'/>"), "an arc without"},
        {document("<path d='M1 1Z 3 3'/>"), "a number where a command belongs"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.svg.toStdString());
        const auto read = SymbolDrawing::read(refused.svg);
        ASSERT_TRUE(std::holds_alternative<QString>(read));
        EXPECT_TRUE(std::get<QString>(read).contains(QLatin1String(refused.reason)))
            << std::get<QString>(read).toStdString();
    }
}

TEST(SymbolDrawing, aFileThatCannotBeOpenedIsNamed)
{
    const auto read = SymbolDrawing::load(QStringLiteral(":/no/such/symbol.svg"));
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_TRUE(std::get<QString>(read).startsWith(QLatin1String(":/no/such/symbol.svg: ")));
}
