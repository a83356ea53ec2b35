// A borderless button that shows only a symbol; its tooltip doubles as its accessible name,
// so screen readers have something to say.
#pragma once

#include <QtWidgets/QToolButton>

#include <functional>

class SymbolButton : public QToolButton {
    Q_OBJECT

public:
    SymbolButton(const QString& symbol, const QString& tooltip, std::function<void()> onClick,
                 QWidget* parent = nullptr);
};
