// One hour-angle cell of the Targets table painted as the table paints it every second, by Qt's
// standard delegate and by the table's own plain-text delegate, under the application's style
// and with the seconds changing from one paint to the next. Target: the plain-text delegate in
// under a third of the standard one's time, drawing the same pixels (the UI tests compare them);
// what the open window costs the clock as a whole is bench/measure-targets.sh's to tell.

#include "appearance/ContrastStyle.h"
#include "targets/TextCellDelegate.h"

#include <benchmark/benchmark.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QTableView>

namespace {

// The view's own option for a cell, as it hands it to its delegate.
class OptionView : public QTableView {
public:
    using QTableView::initViewItemOption;
};

void paintHourAngles(benchmark::State& state, const QStyledItemDelegate& delegate)
{
    // A row a second of one minute, painted in turn.
    constexpr int seconds = 60;
    ContrastStyle style;
    QStandardItemModel cells;
    for (int second = 0; second < seconds; ++second) {
        auto* cell = new QStandardItem(QStringLiteral("-0h 09m %1s").arg(second, 2, 10, QLatin1Char('0')));
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cells.appendRow(cell);
    }
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&cells);
    OptionView view;
    view.setStyle(&style);
    view.setModel(&sorted);
    QStyleOptionViewItem option;
    view.initViewItemOption(&option);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.rect = QRect(0, 0, 90, 30);
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    int second = 0;
    for (auto _ : state)
        delegate.paint(&painter, option, sorted.index(second++ % seconds, 0));
}

void BM_PaintHourAngleStandardDelegate(benchmark::State& state)
{
    paintHourAngles(state, QStyledItemDelegate());
}

void BM_PaintHourAnglePlainTextDelegate(benchmark::State& state)
{
    paintHourAngles(state, TextCellDelegate());
}

} // namespace

BENCHMARK(BM_PaintHourAngleStandardDelegate)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PaintHourAnglePlainTextDelegate)->Unit(benchmark::kNanosecond);
