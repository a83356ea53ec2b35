// The Targets table's delegate draws every cell exactly as Qt's standard delegate does, under the
// application's style: texts it draws itself (hour angles, degrees, placeholders) and texts it
// leaves to the standard delegate (other scripts, kerned pairs, elided, focused), selected or not,
// in an active or inactive window, in each of the application's looks and on a doubled screen.

#include "targets/TextCellDelegate.h"

#include "appearance/AppearancePalettes.h"
#include "appearance/ContrastStyle.h"

#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTableView>

namespace {

// The view's own option for a cell, as it hands it to its delegate.
class OptionView : public QTableView {
public:
    using QTableView::initViewItemOption;
};

// Tells whether the standard delegate's path (which reads the cell through initStyleOption) drew.
class ObservedDelegate : public TextCellDelegate {
public:
    mutable int standardPaints = 0;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        ++standardPaints;
        TextCellDelegate::initStyleOption(option, index);
    }
};

enum class Look { light, dark, nightVision };

struct Cell {
    const char* text;
    Qt::Alignment alignment;
    // Added to the width the standard delegate asks for the text (columns are fitted to it).
    int extraWidth;
    // Whether the delegate draws it without the standard layout, in the tests' font (DejaVu Sans,
    // which kerns "rc", "Ve" and "Po").
    bool drawnDirectly;
};

const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

const Cell cells[] = {
    {"-0h 09m 49s", right, 0, true},
    {"+11h 59m 59s", right, 37, true},
    {"2h 05m", right, 5, true},
    {"38.8°", right, 0, true},
    {"-16.7°", right, 11, true},
    {"1.024", right, 3, true},
    {"—", right, 20, true},
    {"circumpolar", right, 0, false},
    {"21:34", Qt::AlignHCenter | Qt::AlignVCenter, 9, true},
    {"Vega", left, 40, false},
    {"Polaris", left, 40, false},
    {"Sirius", left, 0, true},
    {"Barnard's Star", left, 0, false},
    {"AVA Tau", left, 10, false},
    {"Альдебаран", left, 10, false},
    {"北极星", left, 10, false},
    {"-0h 09m 49s", right, -20, false},
};

class TextCellDelegateTest : public testing::Test {
protected:
    TextCellDelegateTest()
    {
        view.setStyle(&style);
        model.appendRow(new QStandardItem);
    }

    QStyleOptionViewItem optionFor(const Cell& cell, QStyle::State state, Look look)
    {
        QStandardItem* item = model.item(0);
        item->setText(QString::fromUtf8(cell.text));
        item->setTextAlignment(cell.alignment);
        QStyleOptionViewItem option;
        view.initViewItemOption(&option);
        option.palette = look == Look::light ? AppearancePalettes::light()
            : look == Look::dark             ? AppearancePalettes::dark()
                                             : AppearancePalettes::nightVision();
        option.state = state;
        const QSize hint = QStyledItemDelegate().sizeHint(option, item->index());
        option.rect = QRect(QPoint(7, 5), QSize(hint.width() + cell.extraWidth, 30));
        return option;
    }

    QImage paint(const QStyledItemDelegate& delegate, const QStyleOptionViewItem& option, qreal ratio)
    {
        QImage image((option.rect.size() + QSize(14, 10)) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(option.palette.color(QPalette::Base));
        QPainter painter(&image);
        delegate.paint(&painter, option, model.item(0)->index());
        return image;
    }

    ContrastStyle style;
    OptionView view;
    QStandardItemModel model;
};

TEST_F(TextCellDelegateTest, cellsAreDrawnAsTheStandardDelegateDrawsThem)
{
    const QStyle::State enabled = QStyle::State_Enabled;
    const QStyle::State states[] = {enabled | QStyle::State_Active,
                                    enabled | QStyle::State_Active | QStyle::State_Selected, enabled,
                                    enabled | QStyle::State_Selected, QStyle::State_Active};
    const QStyledItemDelegate standard;
    for (const Cell& cell : cells) {
        for (const QStyle::State state : states) {
            for (const Look look : {Look::light, Look::dark, Look::nightVision}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    const QStyleOptionViewItem option = optionFor(cell, state, look);
                    ObservedDelegate delegate;
                    const QImage drawn = paint(delegate, option, ratio);
                    EXPECT_EQ(drawn, paint(standard, option, ratio))
                        << cell.text << " state " << state << " look " << int(look) << " ratio " << ratio;
                    EXPECT_EQ(delegate.standardPaints == 0, cell.drawnDirectly) << cell.text;
                }
            }
        }
    }
}

TEST_F(TextCellDelegateTest, aFocusedCellIsLeftToTheStandardDelegate)
{
    const QStyleOptionViewItem option =
        optionFor(cells[0], QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus, Look::light);
    ObservedDelegate delegate;
    EXPECT_EQ(paint(delegate, option, 1.0), paint(QStyledItemDelegate(), option, 1.0));
    EXPECT_EQ(delegate.standardPaints, 1);
}

} // namespace
