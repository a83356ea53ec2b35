// The clock application's entry point.

#include "ApplicationIdentity.h"
#include "PlaceholderWindow.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ApplicationIdentity::apply(app);
    PlaceholderWindow window;
    window.show();
    return QApplication::exec();
}
