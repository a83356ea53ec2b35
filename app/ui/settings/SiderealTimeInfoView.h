// The short explanation of mean and apparent sidereal time that opens from the settings window's
// info button: what each one follows, and which to choose.
#pragma once

#include <QtWidgets/QWidget>

// A column of fixed width; its height fits the wrapped text.
class SiderealTimeInfoView : public QWidget {
    Q_OBJECT

public:
    static constexpr int textWidth = 340;
    static constexpr int padding = 16;
    static constexpr int spacing = 10;
    static constexpr int termSpacing = 2;

    explicit SiderealTimeInfoView(QWidget* parent = nullptr);

    // The paragraphs as a reader sees them, top to bottom.
    QStringList texts() const;
};
