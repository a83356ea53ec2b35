/*
 * Checks the single decision whether digits roll, made from two stored switches and a scripted
 * reduce motion state, in steps that share one store and so build on each other.
 */
#include "readouts/DigitRoll.h"
#include "ScriptedReduceMotion.h"
#include "preferences/Preferences.h"

#include <gtest/gtest.h>

TEST(DigitRoll, rollsByDefaultAndYieldsToReduceMotionOnlyWhileRespectingIt)
{
    Preferences preferences;
    ScriptedReduceMotion reduceMotion;
    EXPECT_TRUE(DigitRoll::shouldRoll(preferences, &reduceMotion));

    reduceMotion.on = true;
    EXPECT_FALSE(DigitRoll::shouldRoll(preferences, &reduceMotion));
    preferences.setBoolean(DigitRoll::respectReduceMotionKey, false);
    EXPECT_TRUE(DigitRoll::shouldRoll(preferences, &reduceMotion));

    // Reduce motion goes off again as well, so the refusal can come only from the animate switch.
    preferences.setBoolean(DigitRoll::animateDigitsKey, false);
    reduceMotion.on = false;
    EXPECT_FALSE(DigitRoll::shouldRoll(preferences, &reduceMotion));
    // A value of another type reads as the default.
    preferences.setString(DigitRoll::animateDigitsKey, QStringLiteral("false"));
    EXPECT_TRUE(DigitRoll::shouldRoll(preferences, &reduceMotion));
}
