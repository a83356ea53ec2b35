#include "targets/TextCellDelegate.h"

#include "appearance/ContrastStyle.h"

#include <QtGui/QGlyphRun>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <array>
#include <cmath>

// The table repaints its hour angles every second; laying each one out again (shaping it three
// times and measuring it) cost the window more than everything else it does in that second.

namespace {

constexpr int fixedScale = 64;

int toFixed(qreal pixels)
{
    return int(std::lround(pixels * fixedScale));
}

qreal toPixels(int fixed)
{
    return qreal(fixed) / fixedScale;
}

// Characters no script shapes or reorders: Latin letters, digits and the punctuation the table's
// values use. Anything else is laid out by the standard delegate.
bool needsNoShaping(char16_t character)
{
    if (character >= 0x20 && character < 0x7f)
        return true;
    switch (character) {
    case u'°':
    case u'·':
    case u'±':
    case u'×':
    case u'–':
    case u'—':
    case u'′':
    case u'″':
    case u'−':
        return true;
    default:
        return false;
    }
}

// Laid out as the common style lays a line out for measuring, wide enough never to wrap.
struct LaidOut {
    QList<QGlyphRun> runs;
    int naturalWidth = 0;
};

LaidOut layOut(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return {layout.glyphRuns(), toFixed(line.naturalTextWidth())};
}

} // namespace

TextCellDelegate::~TextCellDelegate() = default;

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!paintPlainText(painter, option, index))
        QStyledItemDelegate::paint(painter, option, index);
}

bool TextCellDelegate::paintPlainText(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The common style's way of drawing an item, which is what is copied here, as the
    // application's style draws it; focus frames, editors, right-to-left and cells whose text
    // background is not the whole cell are left to it.
    if (!ContrastStyle::isApplied(style) || option.direction != Qt::LeftToRight || !option.showDecorationSelected
        || (option.state & (QStyle::State_HasFocus | QStyle::State_Editing))
        || (option.features & ~(QStyleOptionViewItem::WrapText | QStyleOptionViewItem::Alternate)))
        return false;
    if (painter->transform().type() > QTransform::TxScale)
        return false;

    // The roles the standard delegate reads: a cell with anything but a text and its alignment
    // is drawn by it.
    std::array<QModelRoleData, 7> roles{QModelRoleData(Qt::DisplayRole),    QModelRoleData(Qt::TextAlignmentRole),
                                        QModelRoleData(Qt::FontRole),       QModelRoleData(Qt::ForegroundRole),
                                        QModelRoleData(Qt::CheckStateRole), QModelRoleData(Qt::DecorationRole),
                                        QModelRoleData(Qt::BackgroundRole)};
    index.multiData(roles);
    const QVariant& display = roles[0].data();
    if (display.metaType() != QMetaType::fromType<QString>())
        return false;
    for (std::size_t role = 2; role < roles.size(); ++role) {
        if (roles[role].data().isValid())
            return false;
    }
    const QString text = display.toString();
    const Qt::Alignment alignment =
        roles[1].data().isValid() ? Qt::Alignment(roles[1].data().toInt()) : option.displayAlignment;
    // Spaces at an end count differently in a line's width, and justified lines spread.
    if (text.isEmpty() || text.front() == u' ' || text.back() == u' ' || (alignment & Qt::AlignJustify))
        return false;

    FontGlyphs& font = glyphsFor(option.font);
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    int width = 0;
    int overhang = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t character = text[at].unicode();
        const Glyph shape = glyph(font, character);
        if (!shape.usable || (at > 0 && !plainPair(font, text[at - 1].unicode(), character)))
            return false;
        indexes.append(shape.index);
        positions.append(QPointF(toPixels(width), 0));
        width += shape.advance;
        overhang = std::max(overhang, shape.overhang);
    }
    // The line's width takes in the last glyph's overhang, which a plain sum of advances does not.
    if (glyph(font, text.back().unicode()).overhang != 0)
        return false;

    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(textMargin, 0, -textMargin, 0);
    // A text that does not fit is elided or wrapped; any overhang may already break the line.
    if (width + overhang > textRect.width() * fixedScale)
        return false;

    // The line fills the text rectangle's width and is as tall as the font, rounded up.
    const int lineHeight = (font.ascent + font.descent + fixedScale - 1) / fixedScale;
    const QRect layoutRect =
        QStyle::alignedRect(Qt::LeftToRight, alignment, QSize(textRect.width(), lineHeight), textRect);
    const int room = textRect.width() * fixedScale - width;
    const Qt::Alignment horizontal = QStyle::visualAlignment(Qt::LeftToRight, alignment);
    const int lineX = (horizontal & Qt::AlignRight) ? room : (horizontal & Qt::AlignHCenter) ? room / 2 : 0;
    QGlyphRun run;
    run.setRawFont(font.raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);

    QStyleOptionViewItem item = option;
    item.index = index;
    item.features |= QStyleOptionViewItem::HasDisplay;
    item.text = text;
    item.displayAlignment = alignment;
    item.backgroundBrush = QBrush();
    item.styleObject = nullptr;

    QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(item.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
    painter->setPen(
        item.palette.color(group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->drawGlyphRun(QPointF(layoutRect.left() + toPixels(lineX), layoutRect.top() + toPixels(font.ascent)), run);
    painter->restore();
    return true;
}

TextCellDelegate::FontGlyphs& TextCellDelegate::glyphsFor(const QFont& font) const
{
    if (!m_font || m_font->font != font) {
        m_font = std::make_unique<FontGlyphs>();
        m_font->font = font;
        m_font->raw = QRawFont::fromFont(font);
        m_font->ascent = toFixed(m_font->raw.ascent());
        m_font->descent = toFixed(m_font->raw.descent());
    }
    return *m_font;
}

TextCellDelegate::Glyph TextCellDelegate::glyph(FontGlyphs& font, char16_t character)
{
    const auto known = font.glyphs.constFind(character);
    if (known != font.glyphs.cend())
        return *known;
    Glyph shape;
    if (needsNoShaping(character) && font.raw.isValid()) {
        const QChar qchar(character);
        int count = 1;
        font.raw.glyphIndexesForChars(&qchar, 1, &shape.index, &count);
        if (count == 1 && shape.index != 0) {
            shape.advance = toFixed(font.raw.advancesForGlyphIndexes(QList<quint32>{shape.index}).value(0).x());
            // A space is checked by its neighbours' pairs alone: it never ends a text here.
            shape.usable = character == u' ' || usableAtEnd(font, character, shape);
        }
    }
    font.glyphs.insert(character, shape);
    return shape;
}

bool TextCellDelegate::usableAtEnd(const FontGlyphs& font, char16_t character, Glyph& shape)
{
    // The layout's own view of the character alone: the same glyph of the same font, else it came
    // from a fallback font or a substitution; and how far its ink passes its advance.
    const LaidOut laidOut = layOut(QString(QChar(character)), font.font);
    if (laidOut.runs.size() != 1 || laidOut.runs[0].rawFont() != font.raw
        || laidOut.runs[0].glyphIndexes() != QList<quint32>{shape.index} || laidOut.naturalWidth < shape.advance)
        return false;
    shape.overhang = laidOut.naturalWidth - shape.advance;
    return true;
}

bool TextCellDelegate::plainPair(FontGlyphs& font, char16_t first, char16_t second)
{
    const quint32 key = (quint32(first) << 16) | second;
    const auto known = font.plainPairs.constFind(key);
    if (known != font.plainPairs.cend())
        return *known;
    // Kerning and ligatures show as a second glyph away from the first's advance, or as other
    // glyphs than the characters' own.
    const LaidOut laidOut = layOut(QString(QChar(first)) + QChar(second), font.font);
    bool plain = false;
    if (laidOut.runs.size() == 1 && laidOut.runs[0].rawFont() == font.raw) {
        const QGlyphRun& run = laidOut.runs[0];
        const QList<QPointF> positions = run.positions();
        plain = run.glyphIndexes() == QList<quint32>{glyph(font, first).index, glyph(font, second).index}
            && positions.size() == 2 && positions[0].x() == 0 && positions[0].y() == positions[1].y()
            && toFixed(positions[1].x()) == glyph(font, first).advance;
    }
    font.plainPairs.insert(key, plain);
    return plain;
}
