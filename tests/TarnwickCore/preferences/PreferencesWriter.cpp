// A separate program that writes to a preferences file, so tests can race real processes:
// PreferencesWriter PATH PREFIX COUNT sets the texts PREFIX0 … PREFIX<COUNT-1>, one write each.
// Exit status 0 when every write reached the file.

#include "preferences/Preferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    Preferences store(arguments.at(1));
    bool persisted = true;
    const int count = arguments.at(3).toInt();
    for (int i = 0; i < count; ++i) {
        store.setString(arguments.at(2) + QString::number(i), QStringLiteral("written"));
        persisted = persisted && store.isPersisted();
    }
    return persisted ? 0 : 1;
}
