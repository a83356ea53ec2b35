/*
 * Steps a rolling text widget through a roll by setting the roll time by hand, so no test waits
 * for a real clock. An event filter notes each repainted rectangle, and grabbed images are
 * compared with a second widget that got the final text without a roll. The filter goes in after
 * the first paint, so what it holds stems from the test's own changes.
 */
#include "readouts/RollingText.h"
#include "Screenshot.h"
#include "clockwindow/ClockFonts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {

// Records the rectangles the widget is asked to repaint.
class PaintRecorder : public QObject {
public:
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects.append(static_cast<QPaintEvent*>(event)->rect());
        // False lets the event go on to the widget; true would swallow the paint and leave the
        // images stale.
        return false;
    }
};

class RollingTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        text.setFont(ClockFonts::readout(1));
        // Each test starts from this text, so a change to 12:00:10 touches just the last two of
        // eight cells.
        text.setText(QStringLiteral("12:00:09"), false);
        text.resize(text.sizeHint());
        text.show();
        flush();
        text.installEventFilter(&recorder);
    }

    static void flush()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    qreal cellWidth() const { return QFontMetricsF(text.font()).horizontalAdvance(QStringLiteral("0")); }

    QImage render() { return text.grab().toImage(); }

    RollingText text;
    PaintRecorder recorder;
};

} // namespace

TEST_F(RollingTextTest, rollsOnlyTheChangedCharactersAndEndsAfterTheRollDuration)
{
    text.setText(QStringLiteral("12:00:10"), true);
    ASSERT_TRUE(text.isRolling());

    text.setRollTime(RollingText::rollDurationMs / 2);
    EXPECT_FALSE(recorder.rects.isEmpty()) << "a frame is painted at once, not on a later turn of the event loop";
    flush();
    ASSERT_FALSE(recorder.rects.isEmpty());
    // Only the last two cells ("09" -> "10") are repainted.
    for (const QRect& r : recorder.rects) {
        // The six unchanged cells "12:00:" span 6 * cellWidth(), so no repaint may begin left of
        // that, give or take a pixel of rounding.
        EXPECT_GE(r.left(), int(6 * cellWidth()) - 1);
        EXPECT_LE(r.right(), text.width());
    }

    // Half-way, the unchanged cells already look final and the changed ones do not.
    const QImage half = render();
    TestSupport::saveScreenshot(text, QStringLiteral("RollingText-halfway"));
    RollingText still;
    still.setFont(text.font());
    still.setText(QStringLiteral("12:00:10"), false);
    still.resize(text.size());
    const QImage final = still.grab().toImage();
    // Two pixels short of the first changing cell, so that no edge of a rolling digit falls into
    // the half that must match exactly.
    const int split = int(6 * cellWidth()) - 2;
    EXPECT_EQ(half.copy(0, 0, split, half.height()), final.copy(0, 0, split, final.height()));
    EXPECT_NE(half, final);

    text.setRollTime(RollingText::rollDurationMs);
    EXPECT_FALSE(text.isRolling());
    flush();
    EXPECT_EQ(render(), final);
}

TEST_F(RollingTextTest, changesAtOnceWithoutRollingOrWhenTheLengthChanges)
{
    text.setText(QStringLiteral("12:00:10"), false);
    EXPECT_FALSE(text.isRolling());
    EXPECT_EQ(text.text(), QStringLiteral("12:00:10"));
    EXPECT_FALSE(recorder.rects.isEmpty()) << "painted at once";

    // Eight characters become one, so there are no matching cells to roll between, although a roll
    // is asked for.
    text.setText(QStringLiteral("\u2014"), true);
    EXPECT_FALSE(text.isRolling());
}

TEST_F(RollingTextTest, theSameTextAgainRepaintsNothing)
{
    text.setText(QStringLiteral("12:00:09"), true);
    flush();
    EXPECT_FALSE(text.isRolling());
    EXPECT_TRUE(recorder.rects.isEmpty());
}
