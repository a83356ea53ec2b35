// A borderless button that shows only a symbol; its tooltip doubles as its accessible name,
// so screen readers have something to say. It reports through QAbstractButton::clicked.
#pragma once

#include <QtWidgets/QToolButton>

class SymbolButton : public QToolButton {
    Q_OBJECT

public:
    SymbolButton(const QString& symbol, const QString& tooltip, QWidget* parent = nullptr);
};
