// The small sign that something is under way (a lookup, a clock check): an indeterminate bar
// without text, at a fixed size chosen by the view it stands in.
#pragma once

#include <QtWidgets/QProgressBar>

class BusyIndicator : public QProgressBar {
    Q_OBJECT

public:
    BusyIndicator(const QSize& size, QWidget* parent = nullptr);
};
