/*
 * Fills a 480 by 240 main window with a single centred label and does nothing else.
 */
#include "PlaceholderWindow.h"

#include <QtWidgets/QLabel>

PlaceholderWindow::PlaceholderWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Velmora"));
    auto* label = new QLabel(tr("Velmora"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(480, 240);
}
