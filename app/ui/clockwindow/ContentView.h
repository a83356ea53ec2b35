// The clock window's content: the readouts on the "AppBackground" colour, which follows the
// light or dark appearance.
#pragma once

#include <QtWidgets/QWidget>

class ReadoutsView;

class ContentView : public QWidget {
    Q_OBJECT

public:
    // Takes `readouts` as its only child, filling the whole content. A new window opens with its
    // content at `idealSize`.
    explicit ContentView(ReadoutsView* readouts, const QSize& idealSize = {}, QWidget* parent = nullptr);

    ReadoutsView& readouts() const { return *m_readouts; }
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void followAppearance();

    ReadoutsView* m_readouts;
    QSize m_idealSize;
};
