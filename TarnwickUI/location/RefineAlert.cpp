/*
 * Builds the refine question as a non-blocking message box and routes its outcome to the caller's
 * callbacks. The helper functions produce the translated title and text, with the distance rounded
 * by metres. A chosen button runs its own answer first, and the closing of the box then runs
 * dismissed.
 */
#include "location/RefineAlert.h"

#include "strings/UIStrings.h"

#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <utility>

namespace RefineAlert {

QString metres(double distance)
{
    // Beyond 2^53 every double is already whole, and the cast below would overflow.
    if (!std::isfinite(distance) || std::fabs(distance) > 9.0e15)
        return QStringLiteral("\u2014");
    // Rounding comes before the cast, which alone would cut off the fraction: 2.5 gives 3, -2.5
    // gives -3 and 0.4 gives 0.
    return QString::number(static_cast<qint64>(std::round(distance)));
}

QString title(const QString& existingName, const std::optional<QLocale>& locale)
{
    return UIStrings::text(QStringLiteral("refine.title"), locale).arg(existingName);
}

QString message(const QString& existingName, double distance, const std::optional<QLocale>& locale)
{
    // Both values go into one arg call, so a name that itself contains "%2" is not mistaken for
    // the distance placeholder.
    return UIStrings::text(QStringLiteral("refine.message"), locale).arg(existingName, metres(distance));
}

QMessageBox* open(QWidget* parent, const QString& existingName, double distance, const std::optional<QLocale>& locale,
                  Answers answers)
{
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(title(existingName, locale));
    box->setText(title(existingName, locale));
    box->setInformativeText(message(existingName, distance, locale));
    QPushButton* refine =
        box->addButton(UIStrings::text(QStringLiteral("refine.refine"), locale), QMessageBox::AcceptRole);
    refine->setObjectName(QStringLiteral("refine"));
    QPushButton* separately =
        box->addButton(UIStrings::text(QStringLiteral("refine.separately"), locale), QMessageBox::AcceptRole);
    separately->setObjectName(QStringLiteral("separately"));
    QPushButton* cancel =
        box->addButton(UIStrings::text(QStringLiteral("refine.cancel"), locale), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    box->setDefaultButton(refine);
    // Escape acts as a click on cancel, which matches neither answer below, so only dismissed
    // runs.
    box->setEscapeButton(cancel);

    // Both connections hold the same Answers, which therefore lives as long as the box's
    // connections do. Empty callbacks are skipped.
    auto shared = std::make_shared<Answers>(std::move(answers));
    QObject::connect(box, &QMessageBox::buttonClicked, box, [shared, refine, separately](QAbstractButton* button) {
        if (button == refine && shared->refine)
            shared->refine();
        else if (button == separately && shared->saveSeparately)
            shared->saveSeparately();
    });
    // Every way of closing (a button, Escape, the window's close button) ends here.
    QObject::connect(box, &QDialog::finished, box, [shared] {
        if (shared->dismissed)
            shared->dismissed();
    });
    box->open();
    return box;
}

} // namespace RefineAlert
