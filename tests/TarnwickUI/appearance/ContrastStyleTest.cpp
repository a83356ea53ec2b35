#include "appearance/ContrastStyle.h"
#include "PaletteGuard.h"
#include "appearance/AppearancePalettes.h"

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleFactory>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// How far the lightest pixel of the check box's place stands out from the menu's background.
int checkBoxContrast(QStyle* style)
{
    QMenu menu;
    menu.setStyle(style);
    menu.setPalette(AppearancePalettes::dark());
    QAction* option = menu.addAction(QStringLiteral("Use the Current Location as the Default"));
    option->setCheckable(true);
    option->setChecked(false);
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QImage drawn = menu.grab().toImage();
    const QRect item = menu.actionGeometry(option);
    const int background = QColor(drawn.pixel(item.right() - 2, item.center().y())).lightness();
    int lightest = 0;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x < item.left() + item.height(); ++x)
            lightest = std::max(lightest, QColor(drawn.pixel(x, y)).lightness());
    return lightest - background;
}

} // namespace

TEST(ContrastStyle, anUncheckedMenuCheckBoxStandsOutInTheDarkLook)
{
    ContrastStyle contrast;
    EXPECT_TRUE(ContrastStyle::isApplied(&contrast));
    EXPECT_GE(checkBoxContrast(&contrast), 60);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_FALSE(ContrastStyle::isApplied(fusion.get()));
    EXPECT_LT(checkBoxContrast(fusion.get()), 30) << "Fusion alone draws it too faintly";
}

TEST(ContrastStyle, theAlertsIconsShowInRedInNightVision)
{
    TestSupport::PaletteGuard guard;
    ContrastStyle contrast;
    const auto brightestNonRed = [&contrast] {
        const QImage drawn = contrast.standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage();
        int brightest = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (const QColor pixel = drawn.pixelColor(x, y); pixel.alpha() > 128)
                    brightest = std::max({brightest, pixel.green(), pixel.blue()});
        return brightest;
    };
    QGuiApplication::setPalette(AppearancePalettes::light());
    EXPECT_GT(brightestNonRed(), 0x80) << "the warning triangle keeps its colours by day";
    QGuiApplication::setPalette(AppearancePalettes::nightVision());
    EXPECT_LE(brightestNonRed(), 0x10);
}
