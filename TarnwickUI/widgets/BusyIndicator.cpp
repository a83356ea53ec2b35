#include "widgets/BusyIndicator.h"

BusyIndicator::BusyIndicator(const QSize& size, QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 0); // indeterminate
    setTextVisible(false);
    setFixedSize(size);
}
