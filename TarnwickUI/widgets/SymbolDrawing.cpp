/*
 * Parses a small part of SVG into painter paths, then paints them or writes them out again. read()
 * walks the XML with a stack of inherited styles; readPathData() turns path data into a
 * QPainterPath with the help of NumberList and appendArc(), and the shapes end up in m_shapes in
 * document order. render() and outlinedSvg() both work from that list, so document order is
 * painting order. Failures travel as text: the helpers hand back a message, read() puts the line
 * number in front and load() the file name.
 */
#include "widgets/SymbolDrawing.h"

#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QtMath>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Error = QString;

// What a shape inherits from the elements around it, with SVG's initial values.
struct Style {
    bool filled = true;
    bool stroked = false;
    qreal strokeWidth = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::SvgMiterJoin;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Numbers as SVG writes them: blanks or a comma between them, or nothing where a sign or a second
// decimal point shows where the next one starts ("2-6", "0.5.5").
class NumberList {
public:
    // Keeps only a view: the bytes must outlive the list, so callers hold their Latin-1 copy in a
    // variable.
    explicit NumberList(QByteArrayView text) : m_text(text) {}

    bool atEnd()
    {
        skipSeparators();
        return m_at >= m_text.size();
    }

    bool atNumber()
    {
        if (atEnd())
            return false;
        const char c = m_text[m_at];
        return isDigit(c) || c == '-' || c == '+' || c == '.';
    }

    // The next character, taken; for a path's command letters.
    char take()
    {
        // The caller must have seen atEnd() return false: past the end there is no character to
        // take.
        skipSeparators();
        return m_text[m_at++];
    }

    std::optional<qreal> number()
    {
        skipSeparators();
        // Set after the separators, so a failed read goes back to where the number should begin,
        // and position() points an error message there.
        const qsizetype start = m_at;
        if (m_at < m_text.size() && (m_text[m_at] == '-' || m_text[m_at] == '+'))
            ++m_at;
        const qsizetype integral = skipDigits();
        qsizetype fraction = 0;
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            fraction = skipDigits();
        }
        if (integral + fraction == 0) {
            m_at = start;
            return std::nullopt;
        }
        // An e counts as an exponent only with a digit after it, perhaps signed: "2e3" is 2000,
        // while in "2em" the number is 2 and m_at stays on the e.
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            qsizetype exponent = m_at + 1;
            if (exponent < m_text.size() && (m_text[exponent] == '-' || m_text[exponent] == '+'))
                ++exponent;
            if (exponent < m_text.size() && isDigit(m_text[exponent])) {
                m_at = exponent;
                skipDigits();
            }
        }
        bool ok = false;
        const qreal value = m_text.sliced(start, m_at - start).toDouble(&ok);
        // A value too large for a double, such as 1e999, is refused like a malformed one, so no
        // infinity gets into a path.
        if (!ok || !std::isfinite(value)) {
            m_at = start;
            return std::nullopt;
        }
        return value;
    }

    // An arc's flag: a lone 0 or 1, which may run into what follows ("0 10 2" is 0, 1, 0 2).
    std::optional<bool> flag()
    {
        skipSeparators();
        if (m_at >= m_text.size() || (m_text[m_at] != '0' && m_text[m_at] != '1'))
            return std::nullopt;
        return m_text[m_at++] == '1';
    }

    std::optional<QPointF> point()
    {
        const auto x = number();
        // Asked for only if x was read, so a failure leaves m_at at the first missing number. The
        // curve and arc commands chain their reads in the same way.
        const auto y = x ? number() : std::nullopt;
        if (!y)
            return std::nullopt;
        return QPointF(*x, *y);
    }

    qsizetype position() const { return m_at; }

private:
    void skipSeparators()
    {
        while (m_at < m_text.size() && (isBlank(m_text[m_at]) || m_text[m_at] == ','))
            ++m_at;
    }

    qsizetype skipDigits()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && isDigit(m_text[m_at]))
            ++m_at;
        return m_at - start;
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

// SVG's elliptical arc from `from` to `to`, turned into the centre, start angle and sweep that
// QPainterPath draws; radii too small to reach are scaled up as SVG requires.
void appendArc(QPainterPath& path, QPointF from, qreal rx, qreal ry, qreal rotation, bool largeArc, bool sweep,
               QPointF to)
{
    // Also keeps the division for the factor below defined: with distinct ends and non-zero radii
    // its divisor is above 0.
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return;
    }
    const qreal cosine = std::cos(qDegreesToRadians(rotation));
    const qreal sine = std::sin(qDegreesToRadians(rotation));
    // Half the chord, which is then turned back by the rotation so that the ellipse's axes lie
    // along x and y. In that frame the chord's middle is the origin, `from` is (x1, y1) and `to`
    // is (-x1, -y1).
    const qreal halfX = (from.x() - to.x()) / 2;
    const qreal halfY = (from.y() - to.y()) / 2;
    const qreal x1 = cosine * halfX + sine * halfY;
    const qreal y1 = -sine * halfX + cosine * halfY;
    // Above 1 the ellipse cannot span the chord. From (0, 0) to (10, 0) with both radii 1, x1 is
    // -5 and reach is 25, so the radii grow fivefold to 5, just enough for a half circle.
    const qreal reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (reach > 1) {
        rx *= std::sqrt(reach);
        ry *= std::sqrt(reach);
    }
    const qreal rx2 = rx * rx;
    const qreal ry2 = ry * ry;
    // Scales the centre's offset from the chord's middle. After the radii were scaled up the
    // numerator should be 0, but rounding can push it slightly below, and the square root would
    // then give NaN.
    qreal factor =
        std::sqrt(std::max<qreal>(0, (rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1) / (rx2 * y1 * y1 + ry2 * x1 * x1)));
    // Two ellipses pass through both ends, with their centres on opposite sides of the chord; the
    // two flags together choose one.
    if (largeArc == sweep)
        factor = -factor;
    const qreal centreX1 = factor * rx * y1 / ry;
    const qreal centreY1 = -factor * ry * x1 / rx;
    const QPointF centre(cosine * centreX1 - sine * centreY1 + (from.x() + to.x()) / 2,
                         sine * centreX1 + cosine * centreY1 + (from.y() + to.y()) / 2);
    // Dividing by the radii measures the angles on a unit circle. From (0, 0) to (10, 0) with
    // radii 5 and sweep set, the centre is (5, 0), start is 180 degrees and turn comes out as
    // -180, which the sweep flag corrects to 180: the half circle above the chord.
    const qreal start = std::atan2((y1 - centreY1) / ry, (x1 - centreX1) / rx);
    qreal turn = std::atan2((-y1 - centreY1) / ry, (-x1 - centreX1) / rx) - start;
    if (sweep && turn < 0)
        turn += 2 * M_PI;
    else if (!sweep && turn > 0)
        turn -= 2 * M_PI;
    // SVG's angles grow clockwise on screen, Qt's counter-clockwise.
    const QRectF ellipse(-rx, -ry, 2 * rx, 2 * ry);
    QPainterPath arc;
    arc.arcMoveTo(ellipse, -qRadiansToDegrees(start));
    arc.arcTo(ellipse, -qRadiansToDegrees(start), -qRadiansToDegrees(turn));
    const QPainterPath placed = QTransform::fromTranslate(centre.x(), centre.y()).rotate(rotation).map(arc);
    // Appended curve by curve: connectPath would drop a move just made and join the subpaths.
    const int last = placed.elementCount() - 1;
    // Element 0 is the move to the arc's start, left out because the path already stands there. A
    // curve takes three elements: two control points and its end.
    for (int i = 1; i <= last; ++i) {
        const QPainterPath::Element& element = placed.elementAt(i);
        if (element.isCurveTo() && i + 2 <= last) {
            // The arc ends exactly where it was asked to, whatever the rounding on the way.
            path.cubicTo(element, placed.elementAt(i + 1), i + 2 == last ? to : QPointF(placed.elementAt(i + 2)));
            i += 2;
        } else {
            path.lineTo(i == last ? to : QPointF(element));
        }
    }
}

// Returns nothing on success, or a message, in which case the path may hold the part read so far.
// Each turn of the loop handles one command with one set of arguments; relative commands count
// from current, and Z goes back to subpathStart.
std::optional<Error> readPathData(QByteArrayView text, QPainterPath& path)
{
    NumberList data(text);
    QPointF current;
    QPointF subpathStart;
    char command = 0;
    const auto malformed = [&data](const char* what) {
        return QStringLiteral("path data: %1 at character %2").arg(QLatin1String(what)).arg(data.position() + 1);
    };
    while (!data.atEnd()) {
        // A number instead of a letter repeats the last command: "L1 2 3 4" draws two lines. Z
        // takes no arguments, so repeating it would leave the number unread and the loop would not
        // end.
        if (!data.atNumber())
            command = data.take();
        else if (command == 0 || command == 'Z' || command == 'z')
            return malformed("a number where a command belongs");
        if (path.elementCount() == 0 && command != 'M' && command != 'm')
            return malformed("no move to begin with");
        const bool relative = command >= 'a' && command <= 'z';
        // Absolute commands add (0, 0). From (4, 5), "h3" leads to (7, 5) and "H3" to (3, 5). It
        // is a copy, so control points still count from the command's start after current has
        // moved on.
        const QPointF origin = relative ? current : QPointF();
        switch (command) {
        case 'M':
        case 'm': {
            const auto to = data.point();
            if (!to)
                return malformed("a move without its point");
            current = subpathStart = origin + *to;
            path.moveTo(current);
            // Further points after a move are lines.
            command = relative ? 'l' : 'L';
            break;
        }
        case 'L':
        case 'l': {
            const auto to = data.point();
            if (!to)
                return malformed("a line without its point");
            current = origin + *to;
            path.lineTo(current);
            break;
        }
        case 'H':
        case 'h': {
            const auto x = data.number();
            if (!x)
                return malformed("a horizontal line without its x");
            current.setX(origin.x() + *x);
            path.lineTo(current);
            break;
        }
        case 'V':
        case 'v': {
            const auto y = data.number();
            if (!y)
                return malformed("a vertical line without its y");
            current.setY(origin.y() + *y);
            path.lineTo(current);
            break;
        }
        case 'C':
        case 'c': {
            const auto first = data.point();
            const auto second = first ? data.point() : std::nullopt;
            const auto to = second ? data.point() : std::nullopt;
            if (!to)
                return malformed("a curve without its three points");
            current = origin + *to;
            path.cubicTo(origin + *first, origin + *second, current);
            break;
        }
        case 'Q':
        case 'q': {
            const auto control = data.point();
            const auto to = control ? data.point() : std::nullopt;
            if (!to)
                return malformed("a curve without its two points");
            current = origin + *to;
            path.quadTo(origin + *control, current);
            break;
        }
        case 'A':
        case 'a': {
            const auto rx = data.number();
            const auto ry = rx ? data.number() : std::nullopt;
            const auto rotation = ry ? data.number() : std::nullopt;
            // The flags need flag() and not number(): in "a2 2 0 012 2" number() would take 012 as
            // one value, where SVG means 0, 1 and 2.
            const auto largeArc = rotation ? data.flag() : std::nullopt;
            const auto sweep = largeArc ? data.flag() : std::nullopt;
            const auto to = sweep ? data.point() : std::nullopt;
            if (!to)
                return malformed("an arc without its radii, rotation, flags and point");
            appendArc(path, current, *rx, *ry, *rotation, *largeArc, *sweep, origin + *to);
            current = origin + *to;
            break;
        }
        case 'Z':
        case 'z':
            // closeSubpath() draws back to the start and QPainterPath begins the next segment
            // there, so current must follow.
            path.closeSubpath();
            current = subpathStart;
            break;
        default:
            return malformed("a command it does not know");
        }
    }
    return std::nullopt;
}

// The text must be one number and nothing else, fractions included: "1.5" passes, "1.5px" and "1
// 2" do not.
std::optional<qreal> wholeNumber(QStringView text)
{
    const QByteArray latin = text.trimmed().toLatin1();
    NumberList list(latin);
    const auto value = list.number();
    if (!value || !list.atEnd())
        return std::nullopt;
    return value;
}

// A shape's coordinate or radius; an absent one is 0, as in SVG.
std::optional<qreal> attributeNumber(const QXmlStreamAttributes& attributes, const char* name, Error& error)
{
    // An empty result comes with a message in error, and a later success leaves that message in
    // place, so read() can fetch several attributes and test error once before it dereferences
    // them.
    const QString key = QString::fromLatin1(name);
    if (!attributes.hasAttribute(key))
        return 0;
    const auto value = wholeNumber(attributes.value(key));
    if (!value)
        error = QStringLiteral("%1=\"%2\" is not a number").arg(key, attributes.value(key));
    return value;
}

// The value a keyword of an attribute stands for, or none for a word it does not take.
template<typename Value>
std::optional<Value> keyword(QStringView word, std::initializer_list<std::pair<QStringView, Value>> meanings)
{
    for (const auto& [name, value] : meanings)
        if (word == name)
            return value;
    return std::nullopt;
}

std::optional<Error> applyStyle(const QXmlStreamAttribute& attribute, Style& style)
{
    const QStringView name = attribute.name();
    const QStringView value = attribute.value().trimmed();
    const auto refused = [&] { return QStringLiteral("%1=\"%2\" is not supported").arg(name, value); };
    if (name == u"fill") {
        // Colours are not kept: whatever is not "none" counts as painted, and render() uses black
        // for it.
        style.filled = value != u"none";
    } else if (name == u"stroke") {
        style.stroked = value != u"none";
    } else if (name == u"stroke-width") {
        // A unit or percentage makes wholeNumber() fail, so "2px" is refused while "2" passes. 0
        // is allowed, and read() then leaves out the stroke.
        const auto width = wholeNumber(value);
        if (!width || *width < 0)
            return refused();
        style.strokeWidth = *width;
    } else if (name == u"stroke-linecap") {
        const auto cap = keyword<Qt::PenCapStyle>(
            value, {{u"butt", Qt::FlatCap}, {u"round", Qt::RoundCap}, {u"square", Qt::SquareCap}});
        if (!cap)
            return refused();
        style.cap = *cap;
    } else if (name == u"stroke-linejoin") {
        const auto join = keyword<Qt::PenJoinStyle>(
            value, {{u"miter", Qt::SvgMiterJoin}, {u"round", Qt::RoundJoin}, {u"bevel", Qt::BevelJoin}});
        if (!join)
            return refused();
        style.join = *join;
    } else {
        return QStringLiteral("the attribute %1 is not supported").arg(name);
    }
    return std::nullopt;
}

// The element's own attributes: those in `geometry` are its shape's, read by the caller; every
// other one must be a style attribute.
std::optional<Error> applyStyles(const QXmlStreamAttributes& attributes, std::initializer_list<QStringView> geometry,
                                 Style& style)
{
    // The reader reports namespace declarations apart from the attributes, so xmlns on the root is
    // not refused here. The first attribute that fails ends the loop, with the style partly
    // updated.
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (std::find(geometry.begin(), geometry.end(), attribute.name()) != geometry.end())
            continue;
        if (auto error = applyStyle(attribute, style))
            return error;
    }
    return std::nullopt;
}

std::optional<QRectF> viewBox(QStringView text)
{
    const QByteArray latin = text.toLatin1();
    NumberList list(latin);
    qreal values[4];
    for (qreal& value : values) {
        const auto number = list.number();
        if (!number)
            return std::nullopt;
        value = *number;
    }
    // The size must be positive because render() divides by it; read() also takes an empty
    // m_viewBox as the sign that there was no root element.
    if (!list.atEnd() || values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRectF(values[0], values[1], values[2], values[3]);
}

// A coordinate in path data: to a thousandth of the view box's unit (a few thousandths of a pixel
// at any size a symbol is drawn), without trailing zeros.
void appendCoordinate(QByteArray& data, qreal value)
{
    // 12.5 gives "12.500" and ends as "12.5"; 100 gives "100.000", whose zeros go only as far as
    // the point, so "100" survives; -0.0004 gives "-0.000", then "-0", then "0".
    QByteArray number = QByteArray::number(value, 'f', 3);
    while (number.endsWith('0'))
        number.chop(1);
    if (number.endsWith('.'))
        number.chop(1);
    if (number == "-0")
        number = "0";
    data += number;
}

void appendPoint(QByteArray& data, QPointF point)
{
    appendCoordinate(data, point.x());
    data += ' ';
    appendCoordinate(data, point.y());
}

// Writes the three kinds of segment a QPainterPath stores. No close command is needed: a closed
// subpath already contains its way back to the start, and filling closes open ones.
QByteArray pathData(const QPainterPath& path)
{
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        if (element.isMoveTo()) {
            data += 'M';
            appendPoint(data, element);
        } else if (element.isLineTo()) {
            data += 'L';
            appendPoint(data, element);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            data += 'C';
            appendPoint(data, element);
            data += ' ';
            appendPoint(data, path.elementAt(i + 1));
            data += ' ';
            appendPoint(data, path.elementAt(i + 2));
            i += 2;
        }
    }
    return data;
}

// How far the stroker lets an outline's curves stray from the true edge, in the view box's units: a
// few hundredths of a pixel at any size a symbol is drawn. Finer only makes the outlines longer;
// Qt's own tolerance when drawing, a quarter of a pixel, leaves circles visibly thin.
constexpr qreal outlineTolerance = 0.01;

} // namespace

std::variant<SymbolDrawing, QString> SymbolDrawing::read(const QByteArray& svg)
{
    SymbolDrawing drawing;
    QXmlStreamReader xml(svg);
    // One entry for each open element, the root included; title and desc are skipped whole and get
    // none. An empty stack therefore means that the next start tag is the root.
    std::vector<Style> styles;
    const auto failure = [&xml](const QString& why) {
        return QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(why);
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            styles.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (styles.empty()) {
            if (element != u"svg")
                return failure(QStringLiteral("the document is not an SVG drawing"));
            const auto box = viewBox(attributes.value(QStringLiteral("viewBox")));
            if (!box)
                return failure(QStringLiteral("the drawing has no usable viewBox"));
            drawing.m_viewBox = *box;
            styles.emplace_back();
            if (auto error = applyStyles(attributes, {u"viewBox", u"width", u"height"}, styles.back()))
                return failure(*error);
            continue;
        }
        if (element == u"title" || element == u"desc") {
            // Consumes the end tag too, so the EndElement branch does not pop for an element that
            // pushed nothing.
            xml.skipCurrentElement();
            continue;
        }
        // A child starts with a copy of its parent's style and overrides parts of it. The
        // reference is taken after the push, which may move the vector's storage.
        styles.push_back(styles.back());
        Style& style = styles.back();
        Error error;
        Shape shape;
        if (element == u"g") {
            if (auto refused = applyStyles(attributes, {}, style))
                return failure(*refused);
            continue;
        } else if (element == u"path") {
            if (!attributes.hasAttribute(QStringLiteral("d")))
                return failure(QStringLiteral("a path without d"));
            const QByteArray data = attributes.value(QStringLiteral("d")).toLatin1();
            if (auto malformed = readPathData(data, shape.outline))
                return failure(*malformed);
            if (auto refused = applyStyles(attributes, {u"d"}, style))
                return failure(*refused);
        } else if (element == u"circle" || element == u"ellipse") {
            const bool circle = element == u"circle";
            const auto cx = attributeNumber(attributes, "cx", error);
            const auto cy = attributeNumber(attributes, "cy", error);
            const auto rx = attributeNumber(attributes, circle ? "r" : "rx", error);
            const auto ry = circle ? rx : attributeNumber(attributes, "ry", error);
            if (!error.isEmpty())
                return failure(error);
            if (*rx < 0 || *ry < 0)
                return failure(QStringLiteral("a negative radius"));
            if (*rx > 0 && *ry > 0)
                shape.outline.addEllipse(QPointF(*cx, *cy), *rx, *ry);
            auto refused = circle ? applyStyles(attributes, {u"cx", u"cy", u"r"}, style)
                                  : applyStyles(attributes, {u"cx", u"cy", u"rx", u"ry"}, style);
            if (refused)
                return failure(*refused);
        } else if (element == u"line") {
            const auto x1 = attributeNumber(attributes, "x1", error);
            const auto y1 = attributeNumber(attributes, "y1", error);
            const auto x2 = attributeNumber(attributes, "x2", error);
            const auto y2 = attributeNumber(attributes, "y2", error);
            if (!error.isEmpty())
                return failure(error);
            shape.outline.moveTo(*x1, *y1);
            shape.outline.lineTo(*x2, *y2);
            if (auto refused = applyStyles(attributes, {u"x1", u"y1", u"x2", u"y2"}, style))
                return failure(*refused);
            // A line encloses nothing.
            style.filled = false;
        } else {
            return failure(QStringLiteral("the element <%1> is not supported").arg(element));
        }
        // SVG's default rule is nonzero, QPainterPath's is odd-even, which would leave holes where
        // subpaths overlap.
        shape.outline.setFillRule(Qt::WindingFill);
        shape.filled = style.filled;
        // A zero-width stroke is invisible in SVG, but a QPen of width 0 draws a one-pixel line at
        // any scale, so no pen is made.
        if (style.stroked && style.strokeWidth > 0) {
            QPen pen(Qt::black, style.strokeWidth, Qt::SolidLine, style.cap, style.join);
            // SVG's initial miter limit; a QPen starts with 2 and would bevel sharp corners
            // sooner.
            pen.setMiterLimit(4);
            shape.stroke = pen;
        }
        drawing.m_shapes.push_back(std::move(shape));
    }
    // Malformed XML ends the loop through atEnd(), so it is noticed here, when shapes may already
    // have been collected; they are dropped with the drawing.
    if (xml.hasError())
        return failure(xml.errorString());
    if (drawing.m_viewBox.isEmpty())
        return QStringLiteral("the document is empty");
    return drawing;
}

std::variant<SymbolDrawing, QString> SymbolDrawing::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    auto drawing = read(file.readAll());
    if (auto* error = std::get_if<QString>(&drawing))
        *error = QStringLiteral("%1: %2").arg(path, *error);
    return drawing;
}

void SymbolDrawing::render(QPainter& painter, const QRectF& bounds) const
{
    painter.save();
    // The transforms reach a point in reverse order: view box corner to the origin, scale, move to
    // bounds. With a 24 by 24 view box at (0, 0) and bounds of 48 by 48 at (10, 10), (12, 12)
    // lands on (34, 34), and a stroke of width 2 becomes 4 wide.
    painter.translate(bounds.topLeft());
    painter.scale(bounds.width() / m_viewBox.width(), bounds.height() / m_viewBox.height());
    painter.translate(-m_viewBox.topLeft());
    for (const Shape& shape : m_shapes) {
        painter.setBrush(shape.filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        painter.setPen(shape.stroke ? *shape.stroke : QPen(Qt::NoPen));
        painter.drawPath(shape.outline);
    }
    painter.restore();
}

QByteArray SymbolDrawing::outlinedSvg() const
{
    // The paths below use M, L and C and carry no style attributes, so read() accepts the result,
    // and SVG's default black fill and nonzero rule paint it.
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"";
    appendPoint(svg, m_viewBox.topLeft());
    svg += ' ';
    appendPoint(svg, QPointF(m_viewBox.width(), m_viewBox.height()));
    svg += "\">\n";
    const auto appendPath = [&svg](const QPainterPath& path) {
        if (path.isEmpty())
            return;
        svg += "<path d=\"" + pathData(path) + "\"/>\n";
    };
    for (const Shape& shape : m_shapes) {
        // Fill before stroke, the order in which drawPath() paints them in render().
        if (shape.filled)
            appendPath(shape.outline);
        if (shape.stroke) {
            QPainterPathStroker stroker(*shape.stroke);
            stroker.setCurveThreshold(outlineTolerance);
            appendPath(stroker.createStroke(shape.outline));
        }
    }
    svg += "</svg>\n";
    return svg;
}
