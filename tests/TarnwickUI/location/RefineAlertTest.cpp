/*
 * Checks the question asked when a new place lies close to an existing recent: its distance text,
 * its wording and the effect of each answer. The owner keeps the pending item in an optional,
 * hands a copy of the callbacks' targets to the alert and records the answers as strings. Opening
 * doesn't block, so a test gets the box back, reads it or clicks in it, and then looks at the
 * owner. However the box closes, the item has to be cleared.
 */
#include "location/RefineAlert.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <limits>

namespace {

// The alert is a template over the item's type and reads it through two callables, one for the
// name and one for the distance.
struct Pending {
    QString name;
    double distance;
};

// An owner holding the pending question the way a window does, and what its answers did.
struct Owner {
    std::optional<Pending> item;
    QStringList answers;
    QWidget window;

    // Dereferences `item`, so it has to be set before the call. The last callback empties it again
    // when the question ends. The callbacks capture `this`, so the owner must outlive the open
    // box.
    QMessageBox* present()
    {
        return RefineAlert::open<Pending>(
            &window, *item, std::nullopt, [](const Pending& p) { return p.name; },
            [](const Pending& p) { return p.distance; },
            [this](const Pending& p) { answers << QStringLiteral("refine ") + p.name; },
            [this](const Pending& p) { answers << QStringLiteral("separately ") + p.name; }, [this] { item.reset(); });
    }
};

} // namespace

// 62.5 gives 63 where rounding halves to even would give 62, and -2.5 gives -3. Values that are
// not finite have no distance to show and become a dash.
TEST(RefineAlert, distancesAreWholeMetresWithHalvesAwayFromZero)
{
    struct Case {
        double metres;
        const char* shown;
    };
    for (const Case c :
         {Case{62.5, "63"}, Case{30, "30"}, Case{99.49, "99"}, Case{0.5, "1"}, Case{0.2, "0"}, Case{-2.5, "-3"},
          Case{std::nan(""), "\u2014"}, Case{std::numeric_limits<double>::infinity(), "\u2014"}}) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(RefineAlert::metres(c.metres), QString::fromUtf8(c.shown));
    }
}

TEST(RefineAlert, asksAboutTheExistingRecentByNameAndDistance)
{
    Owner owner;
    // A name containing "%2" would be altered if the texts were filled by chained arg() calls,
    // since a later call would replace the marker inside the name.
    owner.item = Pending{QStringLiteral("Home %2"), 62.5};
    QMessageBox* box = owner.present();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("Refine “Home %2”?"));
    // The name is inserted as it is, even when it looks like a placeholder.
    EXPECT_EQ(box->informativeText(),
              QStringLiteral("The new place is 63 m from “Home %2”. Move “Home %2” to the new place, or save the "
                             "place as a separate location?"));
    EXPECT_EQ(RefineAlert::title(QStringLiteral("Casa"), QLocale(QLocale::Spanish)),
              QStringLiteral("¿Precisar «Casa»?"));
    // Closed while the owner still exists, because the callback that clears the item refers to it.
    box->close();
}

TEST(RefineAlert, eachAnswerCallsTheOwnerOnceAndEveryWayOfClosingClearsTheItem)
{
    struct Case {
        const char* button; // null: closed with Escape
        QStringList answers;
    };
    const QList<Case> cases{{"refine", {QStringLiteral("refine Home")}},
                            {"separately", {QStringLiteral("separately Home")}},
                            {"cancel", {}},
                            {nullptr, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "escape");
        Owner owner;
        owner.window.show();
        owner.item = Pending{QStringLiteral("Home"), 30};
        // QPointer turns null when the box is deleted, so the test can tell that the box is gone
        // without touching freed memory.
        QPointer<QMessageBox> box = owner.present();
        if (c.button) {
            auto* button = box->findChild<QPushButton*>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QTest::keyClick(box, Qt::Key_Escape);
        }
        EXPECT_EQ(owner.answers, c.answers);
        EXPECT_FALSE(owner.item.has_value());
        // The box is deleted some time after it closes rather than within the click, so the test
        // waits for it.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return box.isNull(); }));
    }
}
