#include "platform/navigation/internal/throng.h"

#include <algorithm>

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

Vec3 Throng::PushOn(const Member& self) const {
    Vec3 push;
    if (self.give == 0) return push;
    for (const Member& other : members) {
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
