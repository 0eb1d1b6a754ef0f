#include "characters/controller/chat_bubble_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

/// The steps that keep the rectangle on the screen along their axis, each with what it costs by itself and its place
/// in the list, cheapest first: whatever the step along the other axis, one that leaves the screen leads nowhere.
std::vector<std::pair<float, std::size_t>> ByCost(const std::vector<float>& steps, int axis, const Rect& rect,
                                                  const Rect& screen) {
    std::vector<std::pair<float, std::size_t>> sorted;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Vec2 by{};
        by[axis] = steps[i];
        const Rect moved = Moved(rect, by);
        if (!(moved.min[axis] >= screen.min[axis] - kEdgeSlack && moved.max[axis] <= screen.max[axis] + kEdgeSlack))
            continue;
        // A step of no number at all leads off the screen.
        if (const float cost = Cost(by); std::isfinite(cost)) sorted.emplace_back(cost, i);
    }
    std::ranges::sort(sorted);
    return sorted;
}

/// The cheapest move from `rect` that overlaps nothing and stays on screen; of moves that cost the same, the first
/// listed, aside in the outer order and up and down in the inner. The moves are tried cheapest first along each axis,
/// so that those that would cost more than a free one found already are never looked at; and for each move aside,
/// only against the obstacles that it would still overlap across.
std::optional<Vec2> FreeSpot(const Rect& rect, std::span<const Rect> obstacles, const Rect& screen, float gap) {
    std::optional<Vec2> best;
    float bestCost = std::numeric_limits<float>::max();
    std::size_t bestOrder = 0;
    const std::vector<float> across = Steps(rect, obstacles, 0, gap), upAndDown = Steps(rect, obstacles, 1, gap);
    const std::vector<std::pair<float, std::size_t>> xs = ByCost(across, 0, rect, screen),
                                                     ys = ByCost(upAndDown, 1, rect, screen);
    std::vector<Rect> inTheWay;
    for (const auto& [xCost, i] : xs) {
        // A move's cost is the sum of its two, and a sum never falls below either part.
        if (xCost > bestCost) break;
        // Two rectangles overlap where they overlap both across and up and down.
        const Rect row = Moved(rect, {across[i], 0});
        inTheWay.clear();
        for (const Rect& obstacle : obstacles)
            if (const Rect both = row.Intersection(obstacle); !(both.max.x <= both.min.x)) inTheWay.push_back(obstacle);
        std::size_t blocker =
            0;  // Neighbouring moves are mostly in the way of the same obstacle: it is looked at first.
        for (const auto& [yCost, j] : ys) {
            const Vec2 by{across[i], upAndDown[j]};
            const float cost = Cost(by);
            if (cost > bestCost) break;
            const std::size_t order = i * upAndDown.size() + j;
            if (cost == bestCost && (!best || order > bestOrder)) continue;
            const Rect spot = Moved(rect, by);
            if (!Inside(spot, screen)) continue;
            const auto overlaps = [&](const Rect& obstacle) {
                const Rect both = spot.Intersection(obstacle);
                return !(both.max.y <= both.min.y);
            };
            if (blocker < inTheWay.size() && overlaps(inTheWay[blocker])) continue;
            if (const auto in = std::ranges::find_if(inTheWay, overlaps); in != inTheWay.end()) {
                blocker = static_cast<std::size_t>(in - inTheWay.begin());
                continue;
            }
            best = by;
            bestCost = cost;
            bestOrder = order;
        }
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
