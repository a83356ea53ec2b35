/*
 * Checks, by counting loader runs in `loads`, that DeferredIcon::make loads at the first question
 * and once for an icon and its copy, and that an empty result reads as null.
 */
#include "widgets/DeferredIcon.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPixmap>

TEST(DeferredIcon, loadsOnceAtTheFirstQuestionAndEveryCopySharesThatLoad)
{
    int loads = 0;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon icon = DeferredIcon::make([&] {
        ++loads;
        return QIcon(red);
    });
    // Copied before any load, so one count for both proves they share it.
    const QIcon copy = icon; // as a button keeps it
    EXPECT_EQ(loads, 0);

    EXPECT_FALSE(copy.isNull());
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(copy.availableSizes(), QList<QSize>{QSize(16, 16)});
    EXPECT_EQ(loads, 1);
}

TEST(DeferredIcon, aLoadThatGivesNothingIsANullIcon)
{
    EXPECT_TRUE(DeferredIcon::make([] { return QIcon(); }).isNull());
}
