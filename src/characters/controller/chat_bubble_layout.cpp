#include "characters/controller/chat_bubble_layout.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace kiramo {

namespace {
/// A pixel aside weighs this much more than one upward...
constexpr float kSidewaysCost = 1.5f;
/// ...and one downward, over the speaker's head, this much more.
constexpr float kDownwardCost = 2.5f;
/// Rounding that does not count as leaving the screen.
constexpr float kEdgeSlack = 0.5f;

Rect Moved(const Rect& rect, const Vec2& by) {
    return {rect.min + by, rect.max + by};
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

bool Inside(const Rect& rect, const Rect& screen) {
    return rect.min.x >= screen.min.x - kEdgeSlack && rect.min.y >= screen.min.y - kEdgeSlack &&
           rect.max.x <= screen.max.x + kEdgeSlack && rect.max.y <= screen.max.y + kEdgeSlack;
}

/// The move that brings a rectangle inside the screen; one too large for it keeps its left and top edges in.
Vec2 OntoScreen(const Rect& rect, const Rect& screen) {
    Vec2 by = glm::max(screen.min - rect.min, 0.0f) + glm::min(screen.max - rect.max, 0.0f);
    if (rect.Size().x > screen.Size().x) by.x = screen.min.x - rect.min.x;
    if (rect.Size().y > screen.Size().y) by.y = screen.max.y - rect.max.y;
    return by;
}

float Cost(const Vec2& by) {
    return std::abs(by.x) * kSidewaysCost + (by.y >= 0 ? by.y : -by.y * kDownwardCost);
}

/// The moves along one axis that put the rectangle just past one side or the other of each obstacle.
std::vector<float> Steps(const Rect& rect, std::span<const Rect> obstacles, int axis, float gap) {
    std::vector<float> steps{0};
    for (const Rect& obstacle : obstacles) {
        steps.push_back(obstacle.max[axis] + gap - rect.min[axis]);
        steps.push_back(obstacle.min[axis] - gap - rect.max[axis]);
    }
    return steps;
}

/// The cheapest move from `rect` that overlaps nothing and stays on screen.
std::optional<Vec2> FreeSpot(const Rect& rect, std::span<const Rect> obstacles, const Rect& screen, float gap) {
    std::optional<Vec2> best;
    float bestCost = std::numeric_limits<float>::max();
    const std::vector<float> across = Steps(rect, obstacles, 0, gap), upAndDown = Steps(rect, obstacles, 1, gap);
    for (const float x : across)
        for (const float y : upAndDown) {
            const Vec2 by{x, y};
            const float cost = Cost(by);
            if (cost >= bestCost) continue;
            const Rect spot = Moved(rect, by);
            if (!Inside(spot, screen)) continue;
            if (std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return Overlap(spot, obstacle); })) continue;
            best = by;
            bestCost = cost;
        }
    return best;
}
}  // namespace

std::vector<Vec2> SpreadBubbles(std::span<const Rect> wanted, std::span<const Rect> keepClear, const Rect& screen,
                                float gap) {
    std::vector<Rect> taken(keepClear.begin(), keepClear.end());
    std::vector<Vec2> moves;
    moves.reserve(wanted.size());
    for (const Rect& bubble : wanted) {
        const Vec2 onScreen = OntoScreen(bubble, screen);
        const Rect start = Moved(bubble, onScreen);
        const Vec2 move = onScreen + FreeSpot(start, taken, screen, gap).value_or(Vec2{});
        moves.push_back(move);
        taken.push_back(Moved(bubble, move));
    }
    return moves;
}

}  // namespace kiramo
