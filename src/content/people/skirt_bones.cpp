#include "content/people/skirt_bones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "content/people/figure.h"
#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
/// How much of a thigh's turn a column takes before it is pushed, at the front, at the sides and at the back: in the
/// stride, and once the thigh is lifted as on a chair. Seated, the sides go nearly all the way, so that they lie along
/// the thighs; the back hangs down from the waist over the seat, closing round it, as far as the seat it is sat on.
constexpr float kFrontFollows = 0.2f, kSideFollows = 0.65f, kBackFollows = 0.5f;
constexpr float kSeatedSideFollows = 0.8f, kSeatedBackFollows = 0;
/// Below the fold, on a chair, the front and the sides take this much of it: they lie along the thighs to the fold and
/// fall straight from there over the knees and beside them, rather than standing out past them; the back, sat on, goes
/// on forward under the thighs.
constexpr float kSeatedFrontHemFollows = 0, kSeatedSideHemFollows = 0, kSeatedBackHemFollows = 0.9f;
/// On a chair no fold lies lower than the undersides of the thighs, less this much, in metres for a boy: the cloth
/// that would hang through the seat is sat on, and gathered above it, up to so much of it above the fold.
constexpr float kSeatedFoldBelowThighs = 0.01f, kMostSatOn = 0.7f;
/// Gathered by this much of it, a column is wholly sat on.
constexpr float kSatOnFully = 0.1f;
/// Seated, the cloth between the back, hanging over the seat, and the sides, lying along the thighs, runs across from
/// one to the other: it may stretch this much further than in the stride before one is drawn after the other.
constexpr float kSeatedStretched = 2.5f;
/// Seated, the columns facing back further than this hang over the seat as the back does: turned forward with the
/// thighs about the hips, they would go in through the seat.
constexpr float kSeatedBack = 0.3f;
/// In the stride a column takes its share of a thigh's turn only up to this much of it: beyond, as in a high kick, the
/// leg pushes the cloth before it and what it does not meet goes on hanging.
constexpr float kMostFollowed = Radians(45);
/// How much of a thigh's turn the back takes in the stride when the thigh lifts forward, toward the back's inside: it
/// hangs behind, and is not dragged round to the front.
constexpr float kBackFollowsLift = 0.1f;
/// Between these lifts of the thighs forward, from hanging, the columns go over from following them as in the stride
/// to following them as on a chair.
constexpr float kStrideLift = Radians(35), kSeatedLift = Radians(75);
/// A leg pushes the columns beside it as well as those it meets: the cloth between them carries the push this far
/// beyond the leg's radius, in metres for a boy, fading as it goes; on a chair, less so below the fold.
constexpr float kPushReach = 0.06f, kSeatedLapReach = 0.02f, kSeatedHemReach = 0.02f;
/// The part of a leg's radius, either side of its middle, over which it pushes a column with the whole of itself;
/// and on a chair, for the lower bones: the whole lap lies over the thighs, but the hem falls between the knees.
constexpr float kPushedWithin = 1, kSeatedHemPushedWithin = 0.3f;
/// Between two columns, where the cloth runs straight across, it is swung out this much further at each of so many
/// steps while a leg comes through it, looked for at these parts of the way down each panel; within this part of the
/// clearance it is let be.
constexpr float kBetweenColumnsStep = Radians(4);
constexpr int kBetweenColumnsSteps = 20;
constexpr float kBetweenColumnsAt[] = {0.25f, 0.5f, 0.75f, 1};
constexpr float kBetweenColumnsGive = 0.3f;
/// Crouched or seated, with both thighs lifted forward by this much or more, the cloth between the columns is left to
/// lie over the knees as it falls.
constexpr float kCrouching = Radians(15);
/// A skirt lifted by a leg kicked out straight rides up over the thigh rather than lying out along the shin: between
/// these lifts of the shin forward from hanging, whatever of a column would reach past the knee is gathered up, folding
/// the cloth above the fold, so that its hem comes round the thigh this far short of the knee, in metres for a boy. No
/// more than this part of the cloth above the fold is gathered.
constexpr float kShinLiftedFrom = Radians(50), kShinLifted = Radians(80);
constexpr float kHemShortOfKnee = 0.01f, kMostGathered = 0.8f;
/// How much higher every other column at the front rides over a leg kicked up under it.
constexpr float kKickFolds = Radians(12);
/// The cloth is one piece: where a leg lifts one column far from the next, as in a kick, the one that hangs lower is
/// drawn up after it until their folds lie no further apart than this many times as far as at rest, over so many
/// passes round the skirt, each time turned toward the other's turn by this much more of it until it is close enough.
/// Its hem goes on falling from its fold as before, so that the cloth beside a kicked thigh rises over it and falls
/// from it, rather than tearing away from it as panels of its own.
constexpr float kMostStretched = 2;
constexpr int kOnePiecePasses = 8;
constexpr float kDrawnStep = 0.2f;
/// The back, facing further back than this, is drawn up only once it is stretched this much further: it hangs on over
/// the seat, its hem falling away from the lifted sides, rather than rising all round with them.
constexpr float kBackHangs = -0.5f, kBackStretched = 3;
/// A snap kick: a thigh lifted forward between these lifts from hanging, with its shin snapped out ahead of its knee
/// by between these angles from hanging, while the other leg stands. Over it the cloth lies as over a lap, and falls
/// from it beside it: as on a chair, on that side alone. A knee drawn up in the stride, its shin hanging back under
/// it, is no kick; nor is a leg kicked out straight, over which the cloth rides up instead (see kShinLiftedFrom).
constexpr float kKickThighFrom = Radians(50), kKickThigh = Radians(75);
constexpr float kKickShinFrom = 0, kKickShin = Radians(30);
/// Nor is it a kick while the other thigh swings back by as much as this.
constexpr float kKickOtherBack = Radians(20);
/// Beside a kicked thigh the cloth lying over it and the cloth hanging from it beside it may stretch this much
/// further apart than in the stride before the one is drawn up after the other: it falls from the thigh.
constexpr float kKickStretched = 4;
/// Where along a thigh its top comes out of the hips as it lifts, as a part of its length.
constexpr float kThighTop = 0.1f;
/// However far a leg swings, a column turns out by no more than this.
constexpr float kMostPush = Radians(150);
/// However far one column swings from the next, the cloth beside it turns aside by no more than this. The back and the
/// sides behind turn so; in front, only in the stride, and only part of the way (kFrontTurnsAside).
constexpr float kMostTurnedAside = Radians(60);
/// Where along a thigh and a shin the cloth is kept clear of them, as parts of their lengths.
constexpr float kAlongThigh[] = {0.25f, 0.5f, 0.75f, 1};
constexpr float kAlongShin[] = {0.33f, 0.66f};
/// Astride a mount, the knees stand out to either side of the hips and the thighs reach forward: between these spreads
/// of a knee beyond its hip, as a part of the thigh's length, and these lifts of the thigh forward, the legs are taken
/// to straddle something. A swimmer's kick, drawn up, spreads the knees nearly as far, but not quite.
constexpr float kStraddleSpreadFrom = 0.43f, kStraddleSpread = 0.48f;
constexpr float kStraddleLiftFrom = Radians(20), kStraddleLift = Radians(30);
/// What is straddled fills the space between the thighs below them: a back whose top lies where the thighs rest on
/// it, as broad as the knees' insides are apart, and reaching so far behind the hips and ahead of them, in metres for
/// a boy, in balls so far apart. The cloth between the legs lies over it, and the back of the skirt along it, rather
/// than hanging down through it; however narrow the knees, it is no narrower than this.
constexpr float kMountBehind = 0.6f, kMountAhead = 0.5f, kMountStep = 0.1f, kNarrowestMount = 0.12f;
/// Astride, no more than this part of the cloth above the fold is gathered where it comes onto the mount's back.
constexpr float kMostSatOnMount = 0.7f;
/// Seated, the cloth that lies along and under the thighs is kept clear of them only from here on: nearer the hips the
/// seat and the trunk hide them, and a push there would stand the sides and back out from the lap.
constexpr float kSeatedAlongThigh = 0.5f;

struct Ball {
    Vec3 centre;
    float radius;
};

/// In the stride a knee that comes forward, or a thigh that swings back, carries out with the column it meets the
/// columns beside it, by this much of its swing, and those beside them by this much of that: the cloth round the leg
/// flares as a bell, rather than one column standing out alone as a fin, with the hem rising to its point in a wedge
/// that shows the skirt's inside, and the panels either side of it turned aside from how they are shaded. Below the
/// fold only the cloth round the leg that pushes is carried: before the other leg the hem goes on hanging over it.
constexpr float kBellCarries = 0.75f, kBellCarriesOn = 0.4f;
/// A shin lifted by this much of the way toward a kick's is kicked: it no longer strides.
constexpr float kKickedFrom = 0.2f;
/// How much of the way the cloth in front turns about its columns' lengths as the cloth beside it has, in the stride:
/// less than behind, where the back hangs free, since a pleat's step there turned aside by all of it over a knee
/// would face the ground.
constexpr float kFrontTurnsAside = 0.6f;

/// Each of `swings`, round the skirt, swung out at least by what its neighbours carry of theirs as a bell, `takes` of
/// it for each. Gives whether any was.
template <typename Swing>
bool CarryAsABell(std::vector<Swing>& swings, const std::vector<float>& takes) {
    const std::size_t count = swings.size();
    std::vector<float> angles(count);
    for (std::size_t i = 0; i < count; ++i) angles[i] = swings[i].angle;
    bool carried = false;
    for (std::size_t i = 0; i < count; ++i) {
        float most = angles[i];
        for (std::size_t step = 1; step <= 2; ++step) {
            const float carries = takes[i] * (step == 1 ? kBellCarries : kBellCarries * kBellCarriesOn);
            for (const std::size_t j : {(i + step) % count, (i + count - step) % count})
                most = std::max(most, carries * angles[j]);
        }
        if (most > swings[i].angle) {
            swings[i].angle = most;
            carried = true;
        }
    }
    return carried;
}

/// The most balls that the legs are made of: along each thigh and each shin.
constexpr std::size_t kMostBalls = 2 * (std::size(kAlongThigh) + std::size(kAlongShin));

/// How far a leg whose thigh turns by `turn` about the hips, with its knee and ankle where they are in the hips'
/// space, is kicked out: 0 to 1.
float KickOf(const Quat& turn, const Vec3& knee, const Vec3& ankle) {
    const Vec3 thigh = turn * -kUp, shin = ankle - knee;
    const float shinForward = std::atan2(shin.z, -shin.y);
    return Ease(kKickThighFrom, kKickThigh, std::atan2(thigh.z, -thigh.y)) *
           Ease(kKickShinFrom, kKickShin, shinForward) * (1 - Ease(kShinLiftedFrom, kShinLifted, shinForward));
}

/// The cores of the legs' balls, which the cloth between two columns keeps out of, laid out four side by side so that
/// a point is tried against four at once: this is asked many times a frame for each skirt in view. A point is in a
/// core as the distance's square tells, worked out in each lane as `LengthSquared` does; a lane left unused holds
/// nothing.
class LegCores {
public:
    LegCores() {
        for (Lanes& lanes : insideSquared_) lanes = Lanes{} - 1;
    }
    void Set(std::size_t ball, const Vec3& centre, float insideSquared) {
        const std::size_t group = ball / kLanes, lane = ball % kLanes;
        x_.at(group)[lane] = centre.x;
        y_.at(group)[lane] = centre.y;
        z_.at(group)[lane] = centre.z;
        insideSquared_.at(group)[lane] = insideSquared;
    }
    bool Hold(const Vec3& at) const {
        Mask inside{};
        for (std::size_t group = 0; group < kGroups; ++group) {
            const Lanes dx = at.x - x_[group], dy = at.y - y_[group], dz = at.z - z_[group];
            inside |= dx * dx + dy * dy + dz * dz < insideSquared_[group];
        }
        return (inside[0] | inside[1] | inside[2] | inside[3]) != 0;
    }

private:
    static constexpr std::size_t kLanes = 4, kGroups = (kMostBalls + kLanes - 1) / kLanes;
    using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
    using Mask = std::int32_t __attribute__((vector_size(kLanes * sizeof(std::int32_t))));
    std::array<Lanes, kGroups> x_{}, y_{}, z_{}, insideSquared_{};
};

/// A ball this much further inside the cloth than its radius is clear of it whatever the cloth's length, with room to
/// spare for rounding.
constexpr float kClearlyInside = 1.001f;

/// The least angle by which a straight piece of cloth, `length` long from `pivot` along `along`, must turn toward
/// `out` (about `axis`, which is `along` x `out`) to keep clear of the ball; 0 or less when it is clear already.
float PushFrom(const Ball& ball, const Vec3& pivot, const Vec3& along, const Vec3& out, const Vec3& axis, float length,
               float fullWithin, float reach) {
    const Vec3 c = ball.centre - pivot;
    // Whatever of a column lies within `fullWithin` of the ball's radius either side of it is pushed by all of it, so
    // that the cloth between two columns is clear too; for `reach` beyond, the push fades.
    const float h = std::max(std::abs(glm::dot(c, axis)) - ball.radius * fullWithin, 0.0f);
    if (h >= reach) return 0;
    const float t = h / reach, radius = ball.radius * std::sqrt(1 - t * t);
    const float ca = glm::dot(c, along), co = glm::dot(c, out);
    // Wholly on the inner side of the cloth's line: no turn outward is needed, and none is worked out.
    if (co <= -radius * kClearlyInside) return 0;
    const float distance = std::sqrt(ca * ca + co * co);
    const float bearing = std::atan2(co, ca);
    // Its top is in the leg: there is nothing that a turn can do.
    if (distance <= radius) return 0;
    const float tangent = std::sqrt(distance * distance - radius * radius);
    if (length >= tangent) return bearing + std::asin(radius / distance);
    // The ball lies out beyond the cloth's end: only that end need clear it.
    const float cosine = (length * length + distance * distance - radius * radius) / (2 * length * distance);
    if (cosine >= 1) return 0;
    return bearing + std::acos(cosine);
}
}  // namespace

SkirtBones& SkirtBones::Add(SceneObject& body, const std::vector<Column>& columns, const Leg& leg, float scale) {
    const Skeleton& skeleton = *body.Get<Skeleton>();
    Transform& hips = *skeleton.Find(Bone::Hips);
    SkirtBones& skirt = body.Add<SkirtBones>();
    skirt.hips_ = hips;
    skirt.leg_ = leg;
    skirt.scale_ = scale;
    const Bone thighs[] = {Bone::LeftUpperLeg, Bone::RightUpperLeg},
               shins[] = {Bone::LeftLowerLeg, Bone::RightLowerLeg}, feet[] = {Bone::LeftFoot, Bone::RightFoot};
    for (std::size_t side = 0; side < 2; ++side) {
        skirt.thighs_[side] = skeleton.Find(thighs[side]);
        skirt.shins_[side] = skeleton.Find(shins[side]);
        skirt.feet_[side] = skeleton.Find(feet[side]);
    }
    if (const Ref<SceneObject> mesh = body.FindChild("Mesh")) skirt.mesh_ = mesh->Get<SkinnedModel>();
    const Vec3 hipsAt = body.transform.PointToLocal(hips.Position());
    for (std::size_t n = 0; n < columns.size(); ++n) {
        const Column& column = columns[n];
        Chain chain{.top = column.top - hipsAt, .fold = column.fold - hipsAt, .hem = column.hem - hipsAt};
        SceneObject& upper = hips.Object().AddChild(fmt::format("skirt {}", n), chain.top);
        SceneObject& lower = upper.AddChild(fmt::format("skirt {} hem", n), chain.fold - chain.top);
        chain.upper = upper.transform;
        chain.lower = lower.transform;
        const float round = static_cast<float>(n) / static_cast<float>(columns.size()), around = 2 * kPi * round;
        chain.outward = {std::sin(around), 0, -std::cos(around)};
        chain.right = std::clamp(0.5f + std::sin(around), 0.0f, 1.0f);
        const float facing = -std::cos(around);
        chain.follows = StrideFollows(round, false);
        chain.followsSeated = facing > 0 ? Lerp(kSeatedSideFollows, kFrontFollows, facing)
                                         : Lerp(kSeatedSideFollows, kSeatedBackFollows, Ease(0, kSeatedBack, -facing));
        chain.followsLift = StrideFollows(round, true);
        chain.hemFollowsSeated = facing > 0 ? Lerp(kSeatedSideHemFollows, kSeatedFrontHemFollows, facing)
                                            : Lerp(kSeatedSideHemFollows, kSeatedBackHemFollows, -facing);
        skirt.chains_.push_back(chain);
    }
    // The cloth as the legs hang, which every later turn aside is reckoned from.
    skirt.asideAtRest_.assign(skirt.chains_.size(), {0, 0});
    skirt.findingRest_ = true;
    skirt.Follow();
    skirt.findingRest_ = false;
    skirt.PutAtRest();
    return skirt;
}

float SkirtBones::StrideFollows(float round, bool liftsForward) {
    const float facing = -std::cos(2 * kPi * round);
    if (facing > 0) return Lerp(kSideFollows, kFrontFollows, facing);
    return Lerp(kSideFollows, liftsForward ? kBackFollowsLift : kBackFollows, -facing);
}

std::vector<Ref<Transform>> SkirtBones::Bones() const {
    std::vector<Ref<Transform>> bones;
    for (const Chain& chain : chains_) {
        bones.push_back(chain.upper);
        bones.push_back(chain.lower);
    }
    return bones;
}

void SkirtBones::PutAtRest() {
    followed_.reset();
    for (const Chain& chain : chains_) {
        chain.upper->SetLocalRotation({});
        chain.lower->SetLocalPose(chain.fold - chain.top, {});
    }
}

void SkirtBones::Follow() {
    const Transform& hips = *hips_;
    const Quat toHips = glm::conjugate(hips.Rotation());
    Legs legs;
    for (std::size_t side = 0; side < 2; ++side) {
        legs.turns[side] = glm::normalize(toHips * thighs_[side]->Rotation());
        legs.joints[3 * side] = hips.PointToLocal(thighs_[side]->Position());
        legs.joints[3 * side + 1] = hips.PointToLocal(shins_[side]->Position());
        legs.joints[3 * side + 2] = hips.PointToLocal(feet_[side]->Position());
    }
    if (followed_ == legs) return;
    followed_ = legs;
    const std::array<Quat, 2>& turns = legs.turns;
    // The legs in the hips' space, as balls along them that the cloth keeps clear of.
    std::vector<Ball> balls;
    const float clearance = kClearance * scale_;
    // Seated, or crouched, both thighs are lifted; in the stride one swings back as the other lifts.
    float lowest = kPi;
    for (const Quat& turn : turns) {
        const Vec3 down = turn * -kUp;
        lowest = std::min(lowest, std::atan2(down.z, -down.y));
    }
    const float seated = Ease(kStrideLift, kSeatedLift, lowest);
    const bool sitting = seated > 0.5f;
    for (std::size_t side = 0; side < 2; ++side) {
        const Vec3 hip = legs.joints[3 * side], knee = legs.joints[3 * side + 1], ankle = legs.joints[3 * side + 2];
        for (const float t : kAlongThigh)
            if (t >= kSeatedAlongThigh || !sitting)
                balls.push_back({Lerp(hip, knee, t), Lerp(leg_.thigh, leg_.knee, t) + clearance});
        for (const float t : kAlongShin) balls.push_back({Lerp(knee, ankle, t), leg_.calf + clearance});
    }
    const std::size_t legBalls = balls.size();
    // Astride, what the thighs grip lies between them.
    float straddle = 1, mountTop = 0, mountHalfWidth = 1e9f;
    for (std::size_t side = 0; side < 2; ++side) {
        const Vec3 hip = legs.joints[3 * side], knee = legs.joints[3 * side + 1], thigh = knee - hip;
        const float spread = (std::abs(knee.x) - std::abs(hip.x)) / std::max(glm::length(thigh), 1e-4f);
        straddle = std::min(straddle, Ease(kStraddleSpreadFrom, kStraddleSpread, spread) *
                                          Ease(kStraddleLiftFrom, kStraddleLift, std::atan2(thigh.z, -thigh.y)));
        mountTop = std::min(mountTop, hip.y - leg_.thigh);
        mountHalfWidth = std::min(mountHalfWidth, std::abs(knee.x) - leg_.knee);
    }
    // The mount as a round back along the body, as its balls make it: the height of its middle, and how far out from
    // there the cloth keeps.
    float mountMiddle = 0, mountReach = 0;
    if (straddle > 0) {
        const float radius = std::max(mountHalfWidth, kNarrowestMount * scale_);
        // Sunk by as much as it is not yet straddled, so that it rises into place as the legs part round it.
        const float centre = mountTop - radius - (1 - straddle) * (radius + leg_.thigh);
        mountMiddle = centre;
        mountReach = radius + clearance;
        for (float z = -kMountBehind; z <= kMountAhead + 1e-4f; z += kMountStep)
            balls.push_back({{0, centre, z * scale_}, radius + clearance});
    }

    // Each piece of cloth swings out from the body about an axis of its own, from where it follows the thigh.
    struct Swing {
        Quat follow;
        Vec3 axis;
        float angle = 0;
        Quat Turn() const { return glm::normalize(glm::angleAxis(std::min(angle, kMostPush), axis) * follow); }
    };
    const auto swing = [&](const Quat& follow, const Vec3& pivot, const Vec3& rest, const Vec3& outward,
                           float fullWithin, float reach, const std::vector<Ball>& balls) {
        const float length = glm::length(rest);
        const Vec3 along0 = rest / length;
        const Vec3 out0 = Normalized(outward - along0 * glm::dot(outward, along0));
        const Vec3 along = follow * along0, out = follow * out0, axis = glm::cross(along, out);
        Swing result{follow, axis};
        for (const Ball& ball : balls)
            result.angle =
                std::max(result.angle, PushFrom(ball, pivot, along, out, axis, length, fullWithin, reach * scale_));
        return result;
    };
    const std::size_t count = chains_.size();
    std::vector<Swing> uppers(count), lowers(count);
    std::vector<Vec3> folds(count), hems(count);
    // How much of the cloth above each fold is gathered up.
    std::vector<float> gathered(count, 0);
    const auto place = [&](std::size_t i) {
        const Chain& chain = chains_[i];
        folds[i] = chain.top + uppers[i].Turn() * (chain.fold - chain.top) * (1 - gathered[i]);
        hems[i] = folds[i] + lowers[i].Turn() * (chain.hem - chain.fold);
    };
    // A shin lifted toward level, as in a kick, along which a hem may not lie.
    struct Shin {
        Vec3 knee, along;
        float lifted;
    };
    std::array<Shin, 2> shins;
    for (std::size_t side = 0; side < 2; ++side) {
        const Vec3 knee = legs.joints[3 * side + 1], along = Normalized(legs.joints[3 * side + 2] - knee);
        shins[side] = {knee, along, Ease(kShinLiftedFrom, kShinLifted, std::atan2(along.z, -along.y))};
    }
    const auto pastKnees = [&](std::size_t i) {
        float past = 0;
        for (const Shin& shin : shins)
            if (shin.lifted > 0)
                past = std::max(past,
                                shin.lifted * (glm::dot(hems[i] - shin.knee, shin.along) + kHemShortOfKnee * scale_));
        return past;
    };
    // How much each column lies over a kicked thigh, as over a lap.
    std::vector<float> laps(count, 0);
    // Which way each column is pushed out, and how much of the thigh's turn it follows below its fold.
    std::vector<Vec3> outwards(count);
    std::vector<Quat> hemFollows(count);
    // Below the fold the cloth goes on as it follows the thigh, without the push, unless a knee or a shin is in its
    // way: on a lap it falls from the knees, and between them.
    const auto hang = [&](std::size_t i) {
        const Chain& chain = chains_[i];
        const Vec3 fold = chain.top + uppers[i].Turn() * (chain.fold - chain.top) * (1 - gathered[i]);
        const float lap = std::max(seated, laps[i]);
        lowers[i] =
            swing(hemFollows[i], fold, chain.hem - chain.fold, outwards[i],
                  Lerp(kPushedWithin, kSeatedHemPushedWithin, lap), Lerp(kPushReach, kSeatedHemReach, lap), balls);
        place(i);
    };
    // Over a kicked leg the cloth rides up, and its hem falls again from where its fold now lies: twice, since from
    // there the thigh pushes it along itself again.
    const auto gather = [&](std::size_t i) {
        const float upper = glm::length(chains_[i].fold - chains_[i].top);
        for (int again = 0; again < 2; ++again)
            if (const float past = pastKnees(i); past > 0 && gathered[i] < kMostGathered) {
                gathered[i] = std::min(gathered[i] + past / upper, kMostGathered);
                hang(i);
            }
    };
    // The undersides of the thighs on a chair, below which the cloth is sat on.
    float satOn = 1e9f;
    for (std::size_t side = 0; side < 2; ++side)
        satOn = std::min(satOn, std::min(legs.joints[3 * side].y, legs.joints[3 * side + 1].y) - leg_.thigh);
    satOn -= kSeatedFoldBelowThighs * scale_;
    // A thigh kicked up while the other leg stands holds the cloth over it as a lap does: not while the other swings
    // back, as in a running stride, where the front leg reaches out just so before it meets the ground.
    std::array<float, 2> kicks{};
    for (std::size_t side = 0; side < 2; ++side) {
        const Vec3 other = turns[1 - side] * -kUp;
        kicks[side] = KickOf(turns[side], legs.joints[3 * side + 1], legs.joints[3 * side + 2]) * (1 - seated) *
                      (1 - straddle) * (1 - Ease(0, kKickOtherBack, -std::atan2(other.z, -other.y)));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Chain& chain = chains_[i];
        const Quat thigh = glm::slerp(turns[0], turns[1], chain.right);
        const float stride = (thigh * -kUp).z > 0 ? chain.followsLift : chain.follows;
        laps[i] = std::max(kicks[0] * (1 - chain.right), kicks[1] * chain.right);
        const float onLap = std::max(seated, laps[i]);
        // In the stride the turn followed stops short of a kick's; on a chair the whole of it is.
        const float turned = 2 * std::acos(std::min(std::abs(thigh.w), 1.0f));
        const Quat striding = turned > kMostFollowed ? glm::slerp(Quat{}, thigh, kMostFollowed / turned) : thigh;
        const Quat followed = glm::slerp(striding, thigh, onLap);
        // On a chair the sides lie down over the thighs rather than standing out from them as they flare: what the
        // thighs do not hold out falls in toward them. The back, hanging over the seat, keeps its flare, which holds
        // it clear of the seat.
        const Vec3 restUpper = Normalized(chain.fold - chain.top);
        const Quat unflared = glm::slerp(
            Quat{},
            RotationBetween(restUpper, Normalized(restUpper - chain.outward * glm::dot(restUpper, chain.outward))),
            onLap * std::abs(chain.outward.x) * (1 - Ease(0, kSeatedBack, -chain.outward.z)));
        const Quat follow = glm::slerp(Quat{}, followed, Lerp(stride, chain.followsSeated, onLap)) * unflared;
        // Astride, as on a chair, the cloth below the fold falls from the thighs rather than standing out along them.
        const Quat hemFollow =
            glm::slerp(Quat{}, followed, Lerp(stride, chain.hemFollowsSeated, std::max(onLap, straddle)));
        // Over a thigh lifted as on a chair, or kicked out, the front is pushed up over it toward the knee, and not
        // out round its sides.
        const Vec3 lapward = thigh * -kUp;
        const float lifted = std::max(seated, Ease(kStrideLift, kSeatedLift, std::atan2(lapward.z, -lapward.y)));
        const Vec3 outward = Normalized(
            Lerp(chain.outward, Normalized(Flat(lapward)), lifted * std::clamp(2 * chain.outward.z, 0.0f, 1.0f)));
        outwards[i] = outward;
        hemFollows[i] = hemFollow;
        uppers[i] = swing(follow, chain.top, chain.fold - chain.top, outward, kPushedWithin,
                          Lerp(kPushReach, kSeatedLapReach, seated), balls);
        // Kicked up over a thigh, the front does not lie over it as one board: every other column rides a little
        // higher, so that the gathered cloth falls into folds across the thigh and its hem rises and dips round it.
        if (i % 2 == 1) {
            const float kicked = std::max(shins[0].lifted * (1 - chain.right), shins[1].lifted * chain.right);
            uppers[i].angle += kKickFolds * kicked * (1 - seated) * std::clamp(2 * chain.outward.z, 0.0f, 1.0f);
        }
        // Seated, whatever of it would hang on through the seat is sat on, and its fold comes up to the seat; from
        // there it goes on forward under the thighs, as the back does, rather than hanging down through the seat.
        if (seated > 0) {
            const float drop = chain.top.y - (chain.top + uppers[i].Turn() * (chain.fold - chain.top)).y;
            if (const float room = chain.top.y - satOn; drop > room && room > 0) {
                gathered[i] = std::min(seated * (1 - room / drop), kMostSatOn);
                hemFollows[i] = glm::slerp(hemFollows[i], glm::slerp(Quat{}, followed, kSeatedBackHemFollows),
                                           seated * Ease(0, kSatOnFully, gathered[i]));
            }
        }
        hang(i);
        gather(i);
    }
    // Astride, the cloth does not stand out from the waist over the mount as a cone: what would hang down into it is
    // sat on, or lies on it. Each column falls from the waist as the legs alone would let it, until it meets the
    // mount's back; there it folds, gathered above the fold, and the rest lies along the back or falls down the flank.
    if (straddle > 0) {
        const std::vector<Ball> legsAlone(balls.begin(), balls.begin() + static_cast<std::ptrdiff_t>(legBalls));
        for (std::size_t i = 0; i < count; ++i) {
            const Chain& chain = chains_[i];
            // Beside the middle of the back or the front, it falls from its fold down the mount's flank, or beside
            // the knee, and does not stand up over the mount's back behind or ahead of it.
            const float aside = straddle * std::min(2 * std::abs(chain.outward.x), 1.0f);
            outwards[i] = Normalized(Lerp(outwards[i], Vec3{std::copysign(1.0f, chain.outward.x), 0, 0}, aside));
            const Swing falling = swing(uppers[i].follow, chain.top, chain.fold - chain.top, outwards[i], kPushedWithin,
                                        Lerp(kPushReach, kSeatedLapReach, seated), legsAlone);
            const Vec3 along = falling.Turn() * (chain.fold - chain.top);
            // Where along it, as a part of its length, it comes into the round of the mount's back.
            const Vec2 from{chain.top.x, chain.top.y - mountMiddle}, step{along.x, along.y};
            const float a = glm::dot(step, step), b = 2 * glm::dot(from, step),
                        c = glm::dot(from, from) - mountReach * mountReach;
            const float discriminant = b * b - 4 * a * c;
            const float meets = discriminant >= 0 && a > 0 ? (-b - std::sqrt(discriminant)) / (2 * a) : -1;
            if (c > 0 && meets >= 0 && meets < 1) {
                gathered[i] = std::max(gathered[i], straddle * std::min(1 - meets, kMostSatOnMount));
                uppers[i] = falling;
            }
            hang(i);
        }
    }
    // In the stride the cloth round a leg that pushes it flares out as a bell: neither astride nor seated, where it
    // lies over the thighs, nor over a leg kicked out, where it rides up, nor in a snap kick, where it lies over the
    // kicked thigh as over a lap; nor as the legs hang, where it lies as it is made and every turn aside is reckoned
    // from.
    const float inStride = findingRest_ ? 0
                                        : (1 - seated) * (1 - straddle) * (1 - std::max(kicks[0], kicks[1])) *
                                              Ease(kKickedFrom, 0, std::max(shins[0].lifted, shins[1].lifted));
    if (inStride > 0) {
        // In front the leg that leads pushes the cloth, behind the other; the bell's hem lies round that leg alone.
        const Vec3 left = turns[0] * -kUp, right = turns[1] * -kUp;
        const bool rightLeads = std::atan2(right.z, -right.y) > std::atan2(left.z, -left.y);
        std::vector<float> takes(count, inStride), hemTakes(count);
        for (std::size_t i = 0; i < count; ++i) {
            const bool pushedByRight = chains_[i].outward.z > 0 ? rightLeads : !rightLeads;
            hemTakes[i] = inStride * (pushedByRight ? chains_[i].right : 1 - chains_[i].right);
        }
        if (CarryAsABell(uppers, takes))
            for (std::size_t i = 0; i < count; ++i) hang(i);
        if (CarryAsABell(lowers, hemTakes))
            for (std::size_t i = 0; i < count; ++i) place(i);
    }
    // Where a leg has carried one column far from the next, the lower is drawn up after it: the cloth is one piece.
    // Drawn up, it leaves the side of the seat, where the top of a thigh kicked up comes out of the hips: it keeps
    // clear of that too.
    // Most frames nothing is drawn, and these are not gathered.
    std::vector<Ball> withTops;
    const auto thighTops = [&]() -> const std::vector<Ball>& {
        if (!withTops.empty()) return withTops;
        withTops = balls;
        for (std::size_t side = 0; side < 2 && !sitting; ++side)
            if (const Vec3 down = turns[side] * -kUp; std::atan2(down.z, -down.y) > kSeatedLift)
                withTops.push_back(
                    {Lerp(legs.joints[3 * side], legs.joints[3 * side + 1], kThighTop), leg_.thigh + clearance});
        return withTops;
    };
    for (int pass = 0; pass < kOnePiecePasses; ++pass) {
        bool drawn = false;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = (i + 1) % count;
            const std::size_t low = folds[i].y < folds[j].y ? i : j, high = low == i ? j : i;
            const float most = (chains_[low].outward.z < kBackHangs ? kBackStretched : kMostStretched) *
                               Lerp(1.0f, kSeatedStretched, seated) *
                               Lerp(1.0f, kKickStretched, std::min(laps[i], laps[j])) *
                               glm::length(chains_[i].fold - chains_[j].fold);
            const float apart = glm::length(folds[i] - folds[j]);
            if (apart <= most) continue;
            // Drawn a part of the way from its own turn to the other's, and further until it is close enough.
            const Chain& chain = chains_[low];
            const Quat from = uppers[low].Turn(), to = uppers[high].Turn();
            for (float part = 1 - most / apart;; part = std::min(part + kDrawnStep, 1.0f)) {
                uppers[low] =
                    swing(glm::normalize(glm::slerp(from, to, part)), chain.top, chain.fold - chain.top, outwards[low],
                          kPushedWithin, Lerp(kPushReach, kSeatedLapReach, seated), thighTops());
                hang(low);
                gather(low);
                if (part >= 1 || glm::length(folds[low] - folds[high]) <= most) break;
            }
            drawn = true;
        }
        if (!drawn) break;
    }
    // Between two columns the cloth runs straight from one to the next, and a knee may still come through it there:
    // then both swing out a little further, step by step, until it is clear. Crouched or on a chair the cloth
    // between the knees is left to hang.
    LegCores cores;
    for (std::size_t b = 0; b < legBalls; ++b) {
        const float inside = balls[b].radius - clearance * kBetweenColumnsGive;
        cores.Set(b, balls[b].centre, inside > 0 ? inside * inside : -1);
    }
    const auto inLeg = [&](const Vec3& at) { return cores.Hold(at); };
    // A stretch found clear stays clear until one of its two columns swings again.
    int moves = 0;
    std::vector<int> lastMoved(count, 0), clearAfter(count, -1);
    for (int step = 0; step < kBetweenColumnsSteps && lowest < kCrouching; ++step) {
        bool moved = false;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t j = (i + 1) % count;
            if (clearAfter[i] >= std::max(lastMoved[i], lastMoved[j])) continue;
            bool upper = false, lower = false;
            for (const float along : kBetweenColumnsAt) {
                upper = upper ||
                        inLeg(Lerp(Lerp(chains_[i].top, folds[i], along), Lerp(chains_[j].top, folds[j], along), 0.5f));
                lower = lower || inLeg(Lerp(Lerp(folds[i], hems[i], along), Lerp(folds[j], hems[j], along), 0.5f));
            }
            if (!upper && !lower) {
                clearAfter[i] = moves;
                continue;
            }
            for (const std::size_t n : {i, j}) (upper ? uppers : lowers)[n].angle += kBetweenColumnsStep;
            place(i);
            place(j);
            lastMoved[i] = lastMoved[j] = ++moves;
            moved = true;
        }
        if (!moved) break;
    }
    // Where one column has swung out further than the next, the cloth between them runs across the gap and faces
    // partly aside. Each bone turns about its own length as the cloth beside it has, from the end of the one on its
    // left to the end of the one on its right, so that the cloth it carries takes the light, and shows its edge, as
    // it now faces: kept facing as at rest, a pleat drawn across to a column swung far back would face the eye while
    // shaded as though seen edge-on, a dark wedge down the skirt. On a chair the cloth lies as it is posed.
    const auto turnedAside = [&](std::size_t i, bool lower, const Quat& turn, const Vec3& along) {
        const std::size_t before = (i + count - 1) % count, after = (i + 1) % count;
        const auto atRest = [&](std::size_t k) { return lower ? chains_[k].hem : chains_[k].fold; };
        const std::vector<Vec3>& ends = lower ? hems : folds;
        const float behind = std::max(std::clamp(-2 * chains_[i].outward.z, 0.0f, 1.0f), kFrontTurnsAside * inStride);
        const Vec3 carried = turn * (atRest(after) - atRest(before));
        const Vec3 now = ends[after] - ends[before];
        const Vec3 from = carried - along * glm::dot(carried, along), to = now - along * glm::dot(now, along);
        float angle = std::atan2(glm::dot(glm::cross(from, to), along), glm::dot(from, to));
        if (findingRest_) asideAtRest_[i][lower ? 1 : 0] = angle;
        angle -= asideAtRest_[i][lower ? 1 : 0];
        return glm::normalize(
            glm::angleAxis(std::clamp(angle, -kMostTurnedAside, kMostTurnedAside) * behind * (1 - seated), along) *
            turn);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Chain& chain = chains_[i];
        const Quat upper =
            turnedAside(i, false, uppers[i].Turn(), Normalized(uppers[i].Turn() * (chain.fold - chain.top)));
        const Quat lower =
            turnedAside(i, true, lowers[i].Turn(), Normalized(lowers[i].Turn() * (chain.hem - chain.fold)));
        chain.upper->SetLocalRotation(upper);
        chain.lower->SetLocalPose((chain.fold - chain.top) * (1 - gathered[i]),
                                  glm::normalize(glm::conjugate(upper) * lower));
    }
}

void AddSkirtBones(SceneObject& body, const Figure& figure) {
    const std::vector<SkirtBones::Column> columns = SkirtColumnsOf(figure);
    if (!columns.empty()) SkirtBones::Add(body, columns, SkirtLegOf(figure), figure.scale);
}

void SkirtBones::OnLateFrame() {
    if (mesh_ && !mesh_->IsShown()) return;
    Follow();
}

}  // namespace kiramo::People
