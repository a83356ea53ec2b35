// Saves what a widget shows as a PNG for a person to look at after a test run (not compared).
// Files go to $VELMORA_TEST_ARTIFACTS, else to test-artifacts/ in the build tree.
#pragma once

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace TestSupport {

inline QString screenshotFolder()
{
    const QString chosen = qEnvironmentVariable("VELMORA_TEST_ARTIFACTS");
    if (!chosen.isEmpty())
        return chosen;
#ifdef VELMORA_TEST_ARTIFACTS_DIR
    return QStringLiteral(VELMORA_TEST_ARTIFACTS_DIR);
#else
    return QDir::current().filePath(QStringLiteral("test-artifacts"));
#endif
}

// Renders `widget` with grab() into <folder>/<name>.png; returns the file's path, empty when the
// picture could not be written.
inline QString saveScreenshot(QWidget& widget, const QString& name)
{
    const QDir folder(screenshotFolder());
    if (!folder.mkpath(QStringLiteral(".")))
        return {};
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    return widget.grab().save(path, "PNG") ? path : QString();
}

} // namespace TestSupport
