#include "updates/CheckForUpdates.h"

#include "async/FutureCallbacks.h"
#include "updates/UpdateCheck.h"
#include "updates/UpdateCheckAlertContent.h"

#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// Read and written on the main thread only, so a second click while a check runs is ignored.
bool checking = false;

void showAlert(const UpdateCheckAlertContent& content, const QString& appName)
{
    auto* box = new QMessageBox(QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("updateCheckAlert"));
    box->setWindowModality(Qt::ApplicationModal);
    // The application's own icon, as a desktop's update alerts show it.
    if (!qApp->windowIcon().isNull())
        box->setIconPixmap(qApp->windowIcon().pixmap(64));
    box->setWindowTitle(appName);
    box->setText(content.title);
    box->setInformativeText(content.message);
    QPushButton* primary = box->addButton(content.primaryButton, QMessageBox::AcceptRole);
    primary->setObjectName(QStringLiteral("primary"));
    box->setDefaultButton(primary);
    box->setEscapeButton(primary);
    if (content.secondaryButton) {
        QPushButton* secondary = box->addButton(*content.secondaryButton, QMessageBox::RejectRole);
        secondary->setObjectName(QStringLiteral("secondary"));
        box->setEscapeButton(secondary);
    }
    const std::optional<QUrl> download = content.downloadURL;
    QObject::connect(box, &QMessageBox::buttonClicked, box, [primary, download](QAbstractButton* button) {
        if (button == primary && download && !QDesktopServices::openUrl(*download))
            qCWarning(lcUpdateCheck) << "The browser could not open" << download->toString();
    });
    // However the alert ends (a button, Escape, the window's close button, or being destroyed
    // unanswered), the next check may start.
    QObject::connect(box, &QDialog::finished, box, [] { checking = false; });
    QObject::connect(box, &QObject::destroyed, [] { checking = false; });
    // show(), not open(): open() would make it modal to its parent window only.
    box->show();
    box->raise();
    box->activateWindow();
}

} // namespace

namespace CheckForUpdates {

void run(const QString& appName, TarnwickSite::App app, const std::optional<QLocale>& locale)
{
    if (checking)
        return;
    checking = true;
    const QFuture<UpdateCheckResult> result =
        UpdateCheck::check(app, VersionNumber::installed(), UpdateCheck::fetchOverTheNetwork);
    FutureCallbacks::whenFinished(result, qApp, [appName, locale](const QFuture<UpdateCheckResult>& done) {
        showAlert(UpdateCheckAlertContent(done.result(), appName, locale), appName);
    });
}

bool isRunning()
{
    return checking;
}

} // namespace CheckForUpdates
