/*
 * Renders symbol icons to images and judges them by colour, so the checks cover what a user would
 * see. Tests that care about colour change the application palette and then render through ink(),
 * which boils an icon down to one colour. Tests that need a desktop icon theme build a small one
 * on disk and install it in QIcon's process-wide settings, so it has to be in place before the
 * symbol is looked up and undone when the test ends.
 */
#include "widgets/Symbols.h"
#include "PaletteGuard.h"
#include "appearance/AppearancePalettes.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPalette>

namespace {

// The first test looks up each name here both as an icon and as an own drawing, so a new symbol is
// covered there only once it is added to this list.
const QStringList allSymbols{
    QStringLiteral("clock"),
    QStringLiteral("recents"),
    QStringLiteral("checkmark"),
    QStringLiteral("select"),
    QStringLiteral("edit"),
    QStringLiteral("remove-circled"),
    QStringLiteral("add"),
    QStringLiteral("remove"),
    QStringLiteral("delete"),
    QStringLiteral("add-window"),
    QStringLiteral("device-location"),
    QStringLiteral("device-location-active"),
    QStringLiteral("place"),
    QStringLiteral("appearance-auto"),
    QStringLiteral("appearance-light"),
    QStringLiteral("appearance-dark"),
    QStringLiteral("search"),
    QStringLiteral("info"),
};

// The colour of the most opaque pixel: the symbol's ink without antialiasing blend.
QColor ink(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    // The loops use the image's own size because QIcon may return a pixmap smaller than the one
    // asked for, as it can for a 16-pixel theme icon.
    const QImage image = icon.pixmap(QSize(32, 32), mode).toImage().convertToFormat(QImage::Format_ARGB32);
    // Starting at alpha 0 means that a null icon or a blank drawing comes back as alpha 0, which
    // the opacity checks then reject.
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strictly greater keeps the first of equally opaque pixels: an edge pixel of alpha
            // 120 gives way to the first one of 255, and later ones of 255 change nothing.
            if (c.alpha() > best.alpha())
                best = c;
        }
    return best;
}

} // namespace

TEST(Symbols, everySymbolTheInterfaceUsesHasAnIconAndOurOwnDrawingInk)
{
    for (const QString& name : allSymbols) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(Symbols::icon(name).isNull());
        EXPECT_EQ(ink(Symbols::ownIcon(name)).alpha(), 255);
    }
}

TEST(Symbols, anUnknownNameGivesNoIcon)
{
    EXPECT_TRUE(Symbols::icon(QStringLiteral("no.such.symbol")).isNull());
    EXPECT_TRUE(Symbols::icon(QString()).isNull());
}

TEST(Symbols, ourDrawingsFollowThePaletteSoTheyRecolourForDarkMode)
{
    TestSupport::PaletteGuard guard;
    // Made once, before either palette is set, so the checks below fail if the colour is fixed at
    // creation or a rendering from the light palette is reused for the dark one.
    const QIcon icon = Symbols::ownIcon(QStringLiteral("device-location-active"));

    QPalette light;
    light.setColor(QPalette::Active, QPalette::WindowText, QColor(20, 20, 20));
    light.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    QGuiApplication::setPalette(light);
    EXPECT_EQ(ink(icon).rgb(), QColor(20, 20, 20).rgb());
    EXPECT_EQ(ink(icon, QIcon::Disabled).rgb(), QColor(150, 150, 150).rgb());

    QPalette dark;
    dark.setColor(QPalette::Active, QPalette::WindowText, QColor(235, 235, 235));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(ink(icon).rgb(), QColor(235, 235, 235).rgb());
}

// Points the icon theme at a one-icon theme called `name` whose "recent" icon is bright green,
// and puts the old theme back when it goes.
class GreenTheme {
public:
    explicit GreenTheme(const QString& name)
    {
        const QDir theme(m_folder.filePath(name));
        EXPECT_TRUE(theme.mkpath(QStringLiteral("16x16/actions")));
        QFile index(theme.filePath(QStringLiteral("index.theme")));
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        // The folder has to appear both under Directories and as a section of its own, or the
        // theme lookup does not search it.
        index.write("[Icon Theme]\nName=green\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage green(16, 16, QImage::Format_ARGB32);
        green.fill(QColor(0, 220, 0));
        EXPECT_TRUE(green.save(theme.filePath(QStringLiteral("16x16/actions/document-open-recent.png"))));
        // The search path is the parent folder and the theme name is the subfolder in it, so
        // `name` must match the directory made above.
        QIcon::setThemeSearchPaths({m_folder.path()});
        QIcon::setThemeName(name);
    }
    ~GreenTheme()
    {
        QIcon::setThemeName(m_themeName);
        QIcon::setThemeSearchPaths(m_searchPaths);
    }

private:
    QTemporaryDir m_folder;
    // Member initialisers run before the constructor body, so these two hold the settings from
    // before the green theme was installed.
    const QStringList m_searchPaths = QIcon::themeSearchPaths();
    const QString m_themeName = QIcon::themeName();
};

TEST(Symbols, aThemesIconGivesWayToOurRedDrawingInNightVision)
{
    TestSupport::PaletteGuard guard;
    const GreenTheme theme(QStringLiteral("green"));

    const QIcon icon = Symbols::icon(QStringLiteral("recents"));
    QGuiApplication::setPalette(AppearancePalettes::light());
    EXPECT_EQ(ink(icon).rgb(), QColor(0, 220, 0).rgb());
    QGuiApplication::setPalette(AppearancePalettes::nightVision());
    EXPECT_EQ(ink(icon).rgb(), AppearancePalettes::nightVision().color(QPalette::WindowText).rgb());
}

TEST(Symbols, withNoIconThemeChosenTheFallbackThemesIconsAreNotUsed)
{
    TestSupport::PaletteGuard guard;
    // Here the fallback theme is itself the current one, so its green icon can be found; using it
    // would make the ink (0, 220, 0) instead of that of our own drawing.
    const GreenTheme theme(QStringLiteral("hicolor"));
    QGuiApplication::setPalette(AppearancePalettes::light());

    const QIcon icon = Symbols::icon(QStringLiteral("recents"));
    EXPECT_EQ(ink(icon).rgb(), ink(Symbols::ownIcon(QStringLiteral("recents"))).rgb());
}

TEST(Symbols, eachSizeAndScaleIsDrawnForItself)
{
    // Drawings are kept between paints: one kept for another size must not be handed out.
    const QIcon icon = Symbols::ownIcon(QStringLiteral("delete"));
    const struct {
        QSize size;
        // 16x16 at scale 2 has the same 32x32 pixels as the second case but another device pixel
        // ratio, so pixel size alone cannot identify a kept drawing. 24x18 at 1.5 must give 36x27.
        qreal scale;
    } cases[] = {{{16, 16}, 1}, {{32, 32}, 1}, {{16, 16}, 2}, {{24, 18}, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const QPixmap pixmap = icon.pixmap(c.size, c.scale);
        EXPECT_EQ(pixmap.size(), c.size * c.scale);
        EXPECT_EQ(pixmap.devicePixelRatio(), c.scale);
        EXPECT_EQ(ink(QIcon(pixmap)).alpha(), 255);
    }
}
