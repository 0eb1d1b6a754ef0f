#include "platform/navigation/internal/throng.h"

#include <algorithm>
#include <cmath>

namespace kiramo::Navigation::detail {

namespace {
constexpr float kOtherFloorMetres = 1.5f;
constexpr float kLookAheadMetres = 3;
constexpr float kElbowRoomMetres = 0.15f;
/// Sideways for each metre forward.
constexpr float kSharpestSwerve = 1.2f;
/// Two who meet this squarely both keep to their left.
constexpr float kHeadOnMetres = 0.03f;
/// A follower would close the gap to the one in front in this time, and is never slower than this share of its wish.
constexpr float kFollowSeconds = 0.25f;
constexpr float kSlowestShare = 0.3f;

bool Meet(const Throng::Member& a, const Throng::Member& b, float within) {
    const Vec3 offset = b.position - a.position;
    return offset.x * offset.x + offset.z * offset.z < within * within && std::abs(offset.y) < kOtherFloorMetres &&
           a.body != b.body && !a.squeezing && !b.squeezing;
}
}  // namespace

Vec3 Throng::Steer(const Member& self, const Vec3& wish, float reach) const {
    const Vec3 forward = Normalized(wish), right = glm::cross(kUp, forward);
    const float wishedSpeed = glm::length(wish);
    float speed = wishedSpeed, leftward = 0, rightward = 0;
    for (const Member& other : members) {
        if (!Meet(self, other, std::min(reach, kLookAheadMetres))) continue;
        const Vec3 offset = other.position - self.position;
        const float ahead = glm::dot(offset, forward), aside = glm::dot(offset, right);
        const float touching = self.radius + other.radius;
        const float otherSpeed = glm::dot(other.velocity, forward);
        if (ahead <= 0 || otherSpeed >= wishedSpeed) continue;

        // Where the other will be, to the side, when the two draw level.
        const float seconds = ahead / (wishedSpeed - otherSpeed);
        const float miss = aside + glm::dot(other.velocity, right) * seconds;
        const float lacking = touching + kElbowRoomMetres - std::abs(miss);
        float& swerve = miss > -kHeadOnMetres ? leftward : rightward;
        swerve = std::max(swerve, lacking / (wishedSpeed * seconds));

        const float gap = glm::length(Flat(offset)) - touching;
        if (otherSpeed > 0 && std::abs(aside) < std::min(ahead, touching))
            speed = std::min(speed, otherSpeed + gap / kFollowSeconds);
    }
    const float swerve = std::min(rightward, kSharpestSwerve) - std::min(leftward, kSharpestSwerve);
    return Normalized(forward + right * swerve) * std::max(speed, wishedSpeed * kSlowestShare);
}

std::vector<Vec3> Throng::PushesOn(std::size_t first) const {
    // Sorted along x, each need look only at those whose x lies nearer than two of the widest radii: the difference's
    // square alone keeps the others from meeting it, and as it only grows with the other's x, they lie to either side
    // of a stretch of the sorted list. No one meets a place that is not a number.
    float widest = 0;
    std::vector<std::size_t> alongX;
    for (std::size_t i = 0; i < members.size(); ++i) {
        widest = std::max(widest, std::abs(members[i].radius));
        if (!std::isnan(members[i].position.x)) alongX.push_back(i);
    }
    const auto xOf = [&](std::size_t i) { return members[i].position.x; };
    std::ranges::sort(alongX, {}, xOf);
    const float touching = 2 * widest;
    std::vector<Vec3> pushes;
    std::vector<std::size_t> near;
    for (std::size_t i = first; i < members.size(); ++i) {
        const Member& self = members[i];
        near.clear();
        if (self.give != 0 && !std::isnan(self.position.x)) {
            const auto from = std::ranges::partition_point(
                alongX, [&](std::size_t other) { return xOf(other) - self.position.x <= -touching; });
            const auto to = std::ranges::partition_point(
                from, alongX.end(), [&](std::size_t other) { return xOf(other) - self.position.x < touching; });
            near.assign(from, to);
            std::ranges::sort(near);
        }
        pushes.push_back(PushOn(self, near));
    }
    return pushes;
}

Vec3 Throng::PushOn(const Member& self, const std::vector<std::size_t>& near) const {
    Vec3 push;
    if (self.give == 0) return push;
    for (const std::size_t at : near) {
        const Member& other = members[at];
        const float touching = self.radius + other.radius;
        if (!Meet(self, other, touching)) continue;
        const Vec3 offset = Flat(self.position - other.position);
        Vec3 away = Normalized(offset);
        // Those on the very same spot part in directions that differ from pair to pair.
        if (away == Vec3{}) {
            const auto pair = static_cast<float>((&self - members.data()) + (&other - members.data()));
            away = Vec3{std::cos(pair), 0, std::sin(pair)} * (&self < &other ? 1.0f : -1.0f);
        }
        push += away * (touching - glm::length(offset)) * self.give / (self.give + other.give);
    }
    return MoveToward(Vec3{}, push, self.radius);
}

}  // namespace kiramo::Navigation::detail
