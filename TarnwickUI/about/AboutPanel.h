// The about panel: one small window per application with its icon, name and version, the
// library's version, the acknowledgements, the copyright and a link to the maker's page.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

class QWidget;

namespace AboutPanel {

// The texts of the panel, in the language asked for.
struct Lines {
    QString appName;
    QString appVersion;     // "Version 1.4 (37)"
    QString libraryVersion; // "TarnwickLib 1.10 (24)"
    QString heading;        // above the acknowledgements
    QString copyright;      // Markdown

    bool operator==(const Lines&) const = default;
};

// The family's home page (the copyright links to it) and the maker's own page (the logo does).
QUrl groupURL();
QUrl authorURL();

// "About <application>": the panel's title and its menu item.
QString title(const QString& appName, const std::optional<QLocale>& locale = std::nullopt);

// The lines for `appName`, in `locale` or else in the application's languages.
Lines lines(const QString& appName, const std::optional<QLocale>& locale = std::nullopt);

// Shows the panel with content built afresh, and brings it to the front. There is one panel
// window: the first call makes it, centred on the screen; later calls refill and raise it.
void show(const QString& appName, const QString& acknowledgements,
          const std::optional<QString>& dedication = std::nullopt, const std::optional<QLocale>& locale = std::nullopt);

// The panel window once made (closing only hides it; it goes when the application quits), or null.
QWidget* window();

} // namespace AboutPanel
