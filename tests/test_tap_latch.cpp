// In the browser a touch button or a controller button can be taken and let go again between two
// of the game's frames; the latch keeps such a tap for the game's next reading.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tapLatch.h"

namespace {

// One step of a source: `t` takes entry 1, `l` lets it go, `a` lets go of everything, `r` is a
// reading of the game, which sees entry 1 as held (`1`) or not (`0`).
struct Case {
    const char* what;
    std::string steps;
    std::string readings;
};

std::string play(TapLatch& latch, const std::string& steps) {
    std::string readings;
    for (char step : steps) {
        switch (step) {
        case 't':
            latch.take(1);
            break;
        case 'l':
            latch.letGo(1);
            break;
        case 'a':
            latch.letGoOfAll();
            break;
        case 'r':
            readings += latch.held(1) ? '1' : '0';
            latch.finishReading();
            break;
        default:
            ADD_FAILURE() << "no step " << step;
        }
    }
    return readings;
}

TEST(TapLatch, ATapCountsInOneReadingAndAHoldInEveryReadingUntilLetGo) {
    const Case cases[] = {
        {"nothing taken", "rr", "00"},
        {"a tap between two readings counts once", "rtlrr", "010"},
        {"two taps between two readings count once", "rtltlrr", "010"},
        {"a hold counts until it is let go", "trrrlrr", "11100"},
        {"a hold let go just after a reading counts no more", "trlr", "10"},
        {"taken again after a reading, held again", "trltlrr", "110"},
        {"a tap is taken back when the page loses the focus", "rtlarr", "000"},
        {"a hold is let go when the page loses the focus", "trarr", "100"},
        {"after the focus is back a new tap counts", "tarrtlrr", "0010"},
    };
    for (const Case& c : cases) {
        TapLatch latch(3);
        EXPECT_EQ(play(latch, c.steps), c.readings) << c.what;
    }
}

TEST(TapLatch, EachEntryIsItsOwn) {
    TapLatch latch(3);
    latch.take(0);
    latch.take(2);
    latch.letGo(2);
    EXPECT_TRUE(latch.held(0));
    EXPECT_FALSE(latch.held(1));
    EXPECT_TRUE(latch.held(2));
    latch.finishReading();
    EXPECT_TRUE(latch.held(0));
    EXPECT_FALSE(latch.held(2));
    EXPECT_EQ(latch.size(), 3u);
}

} // namespace
