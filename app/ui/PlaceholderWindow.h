// A plain window that stands in for the clock window until the readouts view exists.
#pragma once

#include <QtWidgets/QMainWindow>

class PlaceholderWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit PlaceholderWindow(QWidget* parent = nullptr);
};
