// The Targets table's delegate: a cell that holds nothing but a short line of text is drawn, pixel
// for pixel as the standard delegate draws it, from glyphs and advances kept for the view's font
// instead of laying the text out again on every paint; any other cell is left to the standard one.
#pragma once

#include <QtCore/QHash>
#include <QtGui/QFont>
#include <QtGui/QRawFont>
#include <QtWidgets/QStyledItemDelegate>

#include <memory>

class TextCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~TextCellDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Lengths in 1/64 pixel, as Qt's text layout adds them up.
    struct Glyph {
        bool usable = false;
        quint32 index = 0;
        int advance = 0;
        // How far the glyph's ink passes its advance when it ends a line (the layout counts that
        // into the line's width only then).
        int overhang = 0;
    };
    // What is known of one font: each character's glyph, and whether two characters side by side
    // are laid out with their plain advances (no kerning, no ligature, no other font).
    struct FontGlyphs {
        QFont font;
        QRawFont raw;
        int ascent = 0;
        int descent = 0;
        QHash<char16_t, Glyph> glyphs;
        QHash<quint32, bool> plainPairs;
    };

    // Draws the cell as CE_ItemViewItem of Qt's common style would; false, having drawn nothing,
    // when the cell or its text is one it cannot vouch for.
    bool paintPlainText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    FontGlyphs& glyphsFor(const QFont& font) const;
    static Glyph glyph(FontGlyphs& font, char16_t character);
    // Fills in the glyph's overhang; false when the layout draws the character otherwise.
    static bool usableAtEnd(const FontGlyphs& font, char16_t character, Glyph& shape);
    static bool plainPair(FontGlyphs& font, char16_t first, char16_t second);

    // The painting thread's alone, as all painting is.
    mutable std::unique_ptr<FontGlyphs> m_font;
};
