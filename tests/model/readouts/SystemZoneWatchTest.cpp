#include "readouts/SystemZoneWatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

// The watch reads TZ again only when the environment table moved: every way a program can change
// TZ must move it, and changes that leave TZ alone must not count.
TEST(SystemZoneWatch, seesEveryWayOfChangingTZAndNothingElse)
{
    std::optional<std::string> saved;
    if (const char* tz = std::getenv("TZ"))
        saved = tz;
    unsetenv("TZ");
    static char buffer[] = "TZ=Europe/Berlin";

    SystemZoneWatch watch;
    EXPECT_TRUE(watch.takeChange()); // the first call
    EXPECT_FALSE(watch.takeChange());

    struct Step {
        const char* what;
        std::function<void()> change;
        bool tzChanged;
    };
    const Step steps[] = {
        {"other variables come",
         [] {
             for (const char* name : {"VELMORA_WATCH_A", "VELMORA_WATCH_B", "VELMORA_WATCH_C"})
                 setenv(name, "1", 1);
         },
         false},
        {"TZ comes", [] { setenv("TZ", "Europe/Berlin", 1); }, true},
        {"TZ is set to what it is", [] { setenv("TZ", "Europe/Berlin", 1); }, false},
        {"a variable after TZ comes", [] { setenv("VELMORA_WATCH_D", "1", 1); }, false},
        {"a variable before TZ goes", [] { unsetenv("VELMORA_WATCH_A"); }, false},
        {"TZ is set anew", [] { setenv("TZ", "Asia/Tokyo", 1); }, true},
        {"TZ becomes a buffer of the program", [] { putenv(buffer); }, true},
        {"that buffer changes in place", [] { std::strcpy(buffer + 3, "Asia/Tokyo"); }, true},
        {"TZ goes", [] { unsetenv("TZ"); }, true},
        // The table keeps its length and the slot after it stays empty.
        {"TZ comes as a variable before the last goes",
         [] {
             unsetenv("VELMORA_WATCH_B");
             setenv("TZ", "Europe/Berlin", 1);
         },
         true},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(watch.takeChange(), step.tzChanged) << step.what;
    }

    unsetenv("TZ");
    for (const char* name : {"VELMORA_WATCH_C", "VELMORA_WATCH_D"})
        unsetenv(name);
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    tzset();
}
