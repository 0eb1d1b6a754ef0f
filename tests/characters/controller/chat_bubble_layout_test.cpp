/*
 * Checks SpreadBubbles, which takes the rectangles that speech bubbles want, areas to keep clear,
 * the screen and a gap, and returns one move for each bubble in the same order. Earlier bubbles
 * have precedence, so the order of the input decides who gives way. The tests compare exact moves
 * for small cases and check only the absence of overlap for a crowd.
 */
#include "characters/controller/chat_bubble_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kiramo {
namespace {

constexpr Rect kScreen{{0, 0}, {1024, 576}};
constexpr float kGap = 8;

/// A bubble 230 by 70 whose point, the middle of its bottom edge, is at `x`, `y`.
Rect BubbleAt(float x, float y) {
    return {{x - 115, y}, {x + 115, y + 70}};
}

Rect Moved(const Rect& rect, const Vec2& by) {
    return {rect.min + by, rect.max + by};
}

TEST(SpreadingBubbles, EachEndsOnScreenClearOfTheRestAndNoFurtherThanItMust) {
    const Rect clock{{760, 524}, {1010, 564}};
    struct Case {
        std::string what;
        std::vector<Rect> wanted;
        std::vector<Rect> keepClear;
        std::vector<Vec2> moves;
    };
    // Up is preferred to down even when down is shorter. With the earlier bubble at 300 to 370,
    // the later one at 290 rises by 88 to 378, though 68 down would also clear it. It goes down
    // only where the top is too near: above a bubble ending at 570 it would need 578 to 648, past
    // 576. The screen's edges need no gap: 1000 + 115 is 91 too far, so the move is -91.
    const std::vector<Case> cases = {
        {"alone in the middle", {BubbleAt(500, 300)}, {}, {{0, 0}}},
        {"apart already", {BubbleAt(300, 300), BubbleAt(700, 300)}, {}, {{0, 0}, {0, 0}}},
        {"two speakers side by side: the later goes up over the earlier",
         {BubbleAt(500, 300), BubbleAt(520, 290)},
         {},
         {{0, 0}, {0, 70 + kGap + 10}}},
        {"three in a crowd stack up",
         {BubbleAt(500, 300), BubbleAt(500, 300), BubbleAt(500, 300)},
         {},
         {{0, 0}, {0, 78}, {0, 156}}},
        {"past the right edge", {BubbleAt(1000, 300)}, {}, {{-91, 0}}},
        {"past the left and top edges", {BubbleAt(40, 540)}, {}, {{75, -34}}},
        {"under the clock, with no room above it", {BubbleAt(880, 480)}, {clock}, {{0, 524 - kGap - 550}}},
        {"the earlier at the top: the later goes under it",
         {BubbleAt(500, 500), BubbleAt(500, 480)},
         {},
         {{0, 0}, {0, -(480 + 70 + kGap - 500)}}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> moves = SpreadBubbles(c.wanted, c.keepClear, kScreen, kGap);
        ASSERT_EQ(moves.size(), c.moves.size()) << c.what;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            EXPECT_NEAR(moves[i].x, c.moves[i].x, 1e-3f) << c.what << ", bubble " << i;
            EXPECT_NEAR(moves[i].y, c.moves[i].y, 1e-3f) << c.what << ", bubble " << i;
        }
    }
}

TEST(SpreadingBubbles, TenSpeakersInAHallAllFitWithoutOverlapping) {
    std::vector<Rect> wanted;
    // All ten overlap in x, and one column holds seven at most (7 * 70 + 6 * 8 = 538 of 576), so
    // some have to move sideways as well.
    for (int speaker = 0; speaker < 10; ++speaker) wanted.push_back(BubbleAt(400 + 12 * speaker, 250 + 5 * speaker));
    const std::vector<Rect> keepClear = {{{760, 524}, {1010, 564}}};
    const std::vector<Vec2> moves = SpreadBubbles(wanted, keepClear, kScreen, kGap);
    std::vector<Rect> placed;
    for (std::size_t i = 0; i < wanted.size(); ++i) placed.push_back(Moved(wanted[i], moves[i]));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].Intersection(kScreen), placed[i]) << "bubble " << i << " is on screen";
        EXPECT_TRUE(placed[i].Intersection(keepClear[0]).IsEmpty()) << "bubble " << i << " is clear of the clock";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_TRUE(placed[i].Intersection(placed[j]).IsEmpty()) << "bubbles " << j << " and " << i;
    }
}

TEST(SpreadingBubbles, OneThatFindsNoRoomStaysWhereTheEdgesPutIt) {
    const Rect wholeScreen = kScreen;
    // The area to keep clear is the whole screen, so no place is free. The move into the screen,
    // 1115 - 1024 = 91 to the left, must still be made.
    const std::vector<Vec2> moves =
        SpreadBubbles(std::vector{BubbleAt(1000, 300)}, std::vector{wholeScreen}, kScreen, kGap);
    EXPECT_NEAR(moves[0].x, -91, 1e-3f);
    EXPECT_NEAR(moves[0].y, 0, 1e-3f);
}

}  // namespace
}  // namespace kiramo
