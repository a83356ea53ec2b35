/*
 * Measures in rendered pixels that ContrastStyle makes faint strokes visible where plain Fusion
 * does not, and that it otherwise leaves Fusion's drawing alone. Widgets are laid out without
 * being shown, grabbed into images and compared by lightness on a scale of 0 to 255. Where Fusion
 * is measured as well, its low result proves that the test detects the faintness. The toolbar and
 * its overflow button are compared pixel by pixel, and the alert icons by how much green and blue
 * they hold.
 */
#include "appearance/ContrastStyle.h"
#include "PaletteGuard.h"
#include "appearance/AppearancePalettes.h"

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// How far the lightest pixel of `place` in `drawn` stands out from its pixel at `background`.
int contrast(const QImage& drawn, const QRect& place, const QPoint& background)
{
    // The search starts at black and keeps the lightest pixel: 115 on a background of 45 gives 70.
    // Strokes darker than the background give zero or less, so this measure suits dark looks only.
    int lightest = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            lightest = std::max(lightest, QColor(drawn.pixel(x, y)).lightness());
    return lightest - QColor(drawn.pixel(background)).lightness();
}

// The unchecked box of a menu's check item.
int menuCheckBoxContrast(QStyle* style)
{
    QMenu menu;
    // A widget does not take ownership of its style, so the caller's style must outlive the menu.
    menu.setStyle(style);
    menu.setPalette(AppearancePalettes::dark());
    QAction* option = menu.addAction(QStringLiteral("Use the Current Location as the Default"));
    option->setCheckable(true);
    option->setChecked(false);
    // The menu is never shown, so polishing and sizing are done by hand; the entry's geometry
    // depends on both.
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QRect item = menu.actionGeometry(option);
    // The box is searched for in a square at the entry's left end, as wide as the entry is high:
    // 24 by 24 for a height of 24. The background is sampled near the right edge, away from the
    // box.
    return contrast(menu.grab().toImage(), QRect(item.topLeft(), QSize(item.height(), item.height())),
                    QPoint(item.right() - 2, item.center().y()));
}

// The unchecked box of a check box in a window (the settings' switches).
int windowCheckBoxContrast(QStyle* style, const QPalette& palette)
{
    QCheckBox box(QStringLiteral("Show apparent sidereal time"));
    box.setStyle(style);
    box.setPalette(palette);
    box.ensurePolished();
    // The extra 20 pixels leave bare background to the right of the label, where the sample is
    // taken.
    box.resize(box.sizeHint() + QSize(20, 0));
    QStyleOptionButton option;
    // Copies the box's size and palette, so it has to come after the resize.
    option.initFrom(&box);
    // The style under test says where its indicator lies, so no position is assumed here.
    const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    return contrast(box.grab().toImage(), indicator, QPoint(box.width() - 2, indicator.center().y()));
}

} // namespace

TEST(ContrastStyle, anUncheckedMenuCheckBoxStandsOutInTheDarkLook)
{
    ContrastStyle contrast;
    EXPECT_TRUE(ContrastStyle::isApplied(&contrast));
    // The limits, at least 60 here and below 30 for Fusion, lie far apart, so small differences in
    // rendering do not tip the result.
    EXPECT_GE(menuCheckBoxContrast(&contrast), 60);
    // The factory hands over a new style that the caller must delete.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_FALSE(ContrastStyle::isApplied(fusion.get()));
    EXPECT_LT(menuCheckBoxContrast(fusion.get()), 30) << "Fusion alone draws it too faintly";
}

TEST(ContrastStyle, anUncheckedCheckBoxInAWindowStandsOutInTheDarkLooks)
{
    ContrastStyle contrast;
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_LT(windowCheckBoxContrast(fusion.get(), AppearancePalettes::dark()), 30)
        << "Fusion alone draws it too faintly";
    EXPECT_GE(windowCheckBoxContrast(&contrast, AppearancePalettes::dark()), 60);
    // Lightness averages the strongest and weakest channel, so even full red reaches only about
    // 127 of 255; the limit for the red look is lower for that reason.
    EXPECT_GE(windowCheckBoxContrast(&contrast, AppearancePalettes::nightVision()), 30);
}

TEST(ContrastStyle, aMenusSeparatorShowsInEveryLook)
{
    ContrastStyle contrast;
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The separator's strongest pixel against the menu's background beside it.
    const auto separatorContrast = [](QStyle* style, const QPalette& palette) {
        QMenu menu;
        menu.setStyle(style);
        menu.setPalette(palette);
        menu.addAction(QStringLiteral("Zoom In"));
        QAction* separator = menu.addSeparator();
        menu.addAction(QStringLiteral("Copy Times"));
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        const QRect row = menu.actionGeometry(separator);
        const QImage drawn = menu.grab().toImage();
        // One pixel in from the left edge of the separator's row, where the menu's own background
        // is expected.
        const int background = QColor(drawn.pixel(row.left() + 1, row.center().y())).lightness();
        int strongest = 0;
        // Goes down the middle column of the row. The difference is taken without its sign,
        // because the line may be darker than a light menu or lighter than a dark one.
        for (int y = row.top(); y <= row.bottom(); ++y)
            strongest =
                std::max(strongest, std::abs(QColor(drawn.pixel(row.center().x(), y)).lightness() - background));
        return strongest;
    };
    EXPECT_LT(separatorContrast(fusion.get(), AppearancePalettes::dark()), 20) << "Fusion's is lost on a dark menu";
    for (const QPalette& look :
         {AppearancePalettes::light(), AppearancePalettes::dark(), AppearancePalettes::nightVision()})
        EXPECT_GE(separatorContrast(&contrast, look), 40) << look.color(QPalette::Window).name().toStdString();
}

TEST(ContrastStyle, theAlertsIconsShowInRedInNightVision)
{
    TestSupport::PaletteGuard guard;
    ContrastStyle contrast;
    // Finds the strongest green or blue among pixels more than half opaque, which leaves out soft
    // edges. A yellow of (255, 200, 0) gives 200, a pure red gives 0. The icon is requested anew
    // on each call, so it can follow the palette set just before.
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

TEST(ContrastStyle, aMainWindowsToolbarLooksExactlyAsFusionDrawsIt)
{
    // Draws just the toolbar's background into an image, without showing a window. initFrom()
    // fills in only what all widgets share, so the toolbar's area and its place on the line are
    // set by hand.
    const auto toolbarImage = [](QStyle* style, const QPalette& palette, QStyleOptionToolBar::ToolBarPosition line) {
        QMainWindow window;
        auto* toolBar = window.addToolBar(QStringLiteral("Location"));
        QStyleOptionToolBar option;
        option.initFrom(toolBar);
        option.palette = palette;
        option.rect = QRect(0, 0, 640, 38);
        option.state |= QStyle::State_Horizontal;
        option.toolBarArea = Qt::TopToolBarArea;
        option.positionOfLine = line;
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without the fill, any the style leaves untouched
        // could differ between the two images.
        image.fill(palette.window().color());
        QPainter painter(&image);
        style->drawControl(QStyle::CE_ToolBar, &option, &painter, toolBar);
        return image;
    };
    ContrastStyle contrast;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QPalette& palette : {AppearancePalettes::light(), AppearancePalettes::dark()}) {
        for (const auto line : {QStyleOptionToolBar::OnlyOne, QStyleOptionToolBar::Beginning}) {
            EXPECT_EQ(toolbarImage(&contrast, palette, line), toolbarImage(fusion.get(), palette, line))
                << palette.window().color().name().toStdString() << " line " << line;
        }
    }
}

TEST(ContrastStyle, theToolbarsOverflowButtonShowsFusionsPictureOnceAskedForIt)
{
    ContrastStyle contrast;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon ours = contrast.standardIcon(which);
        // Two empty pictures would compare equal, so an empty icon is ruled out first.
        ASSERT_FALSE(ours.isNull()) << which;
        EXPECT_EQ(ours.pixmap(QSize(16, 16)).toImage(), fusion->standardIcon(which).pixmap(QSize(16, 16)).toImage())
            << which;
    }
}
