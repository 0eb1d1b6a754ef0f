#include "content/people/hands_clear.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "content/people/rig.h"
#include "platform/animation/animation_player.h"
#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
/// A thigh lifted further than this from hanging straight down seats or crouches the body: the hands are then left as
/// the clip has them. A running stride lifts one less far.
constexpr float kStandingThigh = Radians(65);
/// However close a hand comes, an arm swings out by no more than this, and it finds its way there in so many steps.
constexpr float kMostSwing = Radians(35);
constexpr int kSteps = 3;
/// A mesh point that an arm's bones carry by more than this much of its weight is the arm's, not the clothes'.
constexpr float kArmWeight = 0.3f;
/// How far above and below the heights that the outline covers its points may lie at rest: a skirt's hem swings up.
constexpr float kBandMargin = 0.08f;

bool IsArmBone(int bone) {
    using enum Bone;
    for (const Bone arm :
         {LeftShoulder, LeftUpperArm, LeftLowerArm, LeftHand, RightShoulder, RightUpperArm, RightLowerArm, RightHand})
        if (bone == static_cast<int>(arm)) return true;
    return false;
}

int SectorOf(const Vec3& at, int sectors) {
    const float turn = std::atan2(at.x, at.z) / (2 * kPi) + 0.5f;
    return std::clamp(static_cast<int>(turn * static_cast<float>(sectors)), 0, sectors - 1);
}

/// The same sector as `SectorOf` into sixteen, for the many points of an outline. Sixteen sectors make two of each
/// eighth of a turn between an axis and a diagonal, so comparing the smaller of the point's two distances across
/// with the larger, against the tangent of a sixteenth of a turn, settles it wherever the point lies further than a
/// thousandth of a radian from a border; the arc tangent itself settles it everywhere else.
int QuickSixteenthOf(const Vec3& at) {
    constexpr float kTangent = 0.41421356f;  // Of a sixteenth of a turn.
    constexpr float kMargin = 1e-3f;
    const float acrossX = std::abs(at.x), acrossZ = std::abs(at.z);
    const float larger = std::max(acrossX, acrossZ), smaller = std::min(acrossX, acrossZ);
    if (!(larger > 1e-30f && larger < 1e30f) || smaller <= kMargin * larger || smaller >= (1 - kMargin) * larger ||
        std::abs(smaller - kTangent * larger) <= kMargin * larger)
        return SectorOf(at, 16);
    // Which sixteenth of the turn from +z round to +x the point's distances across make, then where that lies.
    const int nearDiagonal = smaller > kTangent * larger ? 1 : 0;
    const int quarter = acrossX < acrossZ ? nearDiagonal : 3 - nearDiagonal;
    static constexpr std::array<std::array<int, 2>, 2> kBase{{{8, 15}, {7, 0}}}, kWay{{{1, -1}, {-1, 1}}};
    const std::size_t west = at.x < 0 ? 1 : 0, south = at.z < 0 ? 1 : 0;
    return kBase[west][south] + kWay[west][south] * quarter;
}

/// World points into the space of `space`, in place, each as `Transform::PointToLocal` would have it: the parents are
/// gone through once for them all, from the top down.
void PointsToLocal(const Transform& space, std::vector<Vec3>& points) {
    std::vector<const Transform*> levels;
    for (const Transform* level = &space; level;) {
        levels.push_back(level);
        const Ref<SceneObject> parent = level->Object().Parent();
        level = parent ? &parent->transform : nullptr;
    }
    for (const Transform* level : levels | std::views::reverse) {
        const Quat undo = glm::conjugate(level->LocalRotation());
        const Vec3 &offset = level->LocalPosition(), &scale = level->LocalScale();
        // Most levels are not scaled, and a point divided by one is the same point.
        if (scale == Vec3{1}) {
            for (Vec3& point : points) point = undo * (point - offset);
            continue;
        }
        for (Vec3& point : points) {
            const Vec3 turned = undo * (point - offset);
            point = {scale.x != 0 ? turned.x / scale.x : 0, scale.y != 0 ? turned.y / scale.y : 0,
                     scale.z != 0 ? turned.z / scale.z : 0};
        }
    }
}
}  // namespace

void HandsClear::Add(SceneObject& body, const Skeleton& skeleton, const Mesh& mesh, const SkinnedModel& model) {
    HandsClear& clear = body.Add<HandsClear>();
    clear.hips_ = skeleton.Find(Bone::Hips);
    clear.model_ = model.Object().Get<SkinnedModel>();
    const Bone uppers[] = {Bone::LeftUpperArm, Bone::RightUpperArm},
               lowers[] = {Bone::LeftLowerArm, Bone::RightLowerArm}, hands[] = {Bone::LeftHand, Bone::RightHand},
               thighs[] = {Bone::LeftUpperLeg, Bone::RightUpperLeg};
    for (std::size_t side = 0; side < 2; ++side) {
        clear.uppers_[side] = skeleton.Find(uppers[side]);
        clear.lowers_[side] = skeleton.Find(lowers[side]);
        clear.hands_[side] = skeleton.Find(hands[side]);
        clear.thighs_[side] = skeleton.Find(thighs[side]);
    }
    const Transform& hips = *clear.hips_;
    clear.bottom_ = hips.PointToLocal(skeleton.Find(Bone::LeftLowerLeg)->Position()).y;
    clear.top_ = hips.PointToLocal(skeleton.Find(Bone::Spine)->Position()).y;
    const Transform& meshSpace = model.Object().transform;
    // Each hand's outermost points every way, and its middle, in its own space as the mesh has them: a hand hangs
    // turned in a little from the line of the forearm, its fingers' ends nearest the clothes.
    const std::vector<Mat4> bones = model.BoneMatrices();
    for (std::size_t side = 0; side < 2; ++side) {
        const Transform& hand = *clear.hands_[side];
        std::vector<Vec3> onHand;
        for (std::size_t i = 0; i < mesh.vertices.size() && i < mesh.skin.size(); ++i) {
            float share = 0;
            for (std::size_t k = 0; k < 4; ++k)
                if (mesh.skin[i].bones[k] == static_cast<int>(hands[side])) share += mesh.skin[i].weights[k];
            if (share < 0.5f) continue;
            Vec3 world{0};
            for (std::size_t k = 0; k < 4; ++k)
                if (const float weight = mesh.skin[i].weights[k]; weight > 0)
                    world += weight * ApplyToPoint(bones.at(mesh.skin[i].bones[k]), mesh.vertices[i].position);
            onHand.push_back(hand.PointToLocal(world));
        }
        if (onHand.empty()) continue;
        std::vector<Vec3>& points = clear.handPoints_[side];
        Vec3 middle{0};
        for (const Vec3& at : onHand) middle += at;
        points.push_back(middle / static_cast<float>(onHand.size()));
        for (int axis = 0; axis < 3; ++axis)
            for (const float way : {-1.0f, 1.0f})
                points.push_back(*std::ranges::max_element(onHand, {}, [&](const Vec3& at) { return way * at[axis]; }));
    }
    std::vector<int> kept(mesh.vertices.size(), -1);
    for (std::size_t i = 0; i < mesh.vertices.size() && i < mesh.skin.size(); ++i) {
        float onArms = 0;
        for (std::size_t k = 0; k < 4; ++k)
            if (IsArmBone(mesh.skin[i].bones[k])) onArms += mesh.skin[i].weights[k];
        if (onArms > kArmWeight) continue;
        const float y = hips.PointToLocal(meshSpace.PointToWorld(mesh.vertices[i].position)).y;
        if (y < clear.bottom_ - kBandMargin || y > clear.top_ + kBandMargin) continue;
        kept[i] = static_cast<int>(clear.points_.size());
        clear.points_.push_back(mesh.vertices[i].position);
        clear.skin_.push_back(mesh.skin[i]);
    }
    // A face of the cloth may be tall, as a skirt's panels are from the fold to the hem: its reach at a height lies on
    // one of its edges, and may be further out than any of its corners at that height.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (std::size_t k = 0; k < 3; ++k) {
            const int a = kept[mesh.indices[t + k]], b = kept[mesh.indices[t + (k + 1) % 3]];
            if (a >= 0 && b >= 0 && a < b) clear.edges_.push_back({a, b});
        }
    std::ranges::sort(clear.edges_);
    clear.edges_.erase(std::ranges::unique(clear.edges_).begin(), clear.edges_.end());
}

HandsClear::Outline HandsClear::OutlineNow() const {
    const Transform& hips = *hips_;
    const std::vector<Mat4> bones = model_->BoneMatrices();
    static_assert(kSectors == 16, "the outline's sectors are found as sixteenths of a turn");
    const float rowHeight = (top_ - bottom_) / (kRows - 1);
    std::vector<Vec3> posed;
    posed.reserve(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i) {
        Vec3 world{0};
        for (std::size_t k = 0; k < 4; ++k)
            if (const float weight = skin_[i].weights[k]; weight > 0)
                world += weight * ApplyToPoint(bones.at(skin_[i].bones[k]), points_[i]);
        posed.push_back(world);
    }
    PointsToLocal(hips, posed);
    Outline outline{};
    const auto widen = [&](const Vec3& at, int row) {
        if (row < 0 || row >= kRows) return;
        float& reach = outline[static_cast<std::size_t>(row)][static_cast<std::size_t>(QuickSixteenthOf(at))];
        // Most points lie well inside what their cell reaches already, as their squares tell without the careful root.
        if (at.x * at.x + at.z * at.z < reach * reach * (1 - 1e-5f)) return;
        reach = std::max(reach, std::hypot(at.x, at.z));
    };
    // Each corner in the row it is nearest, and each edge where it crosses the middle of a row.
    for (const Vec3& at : posed) widen(at, static_cast<int>(std::round((at.y - bottom_) / rowHeight)));
    for (const auto& [a, b] : edges_) {
        const Vec3 &from = posed[static_cast<std::size_t>(a)], &to = posed[static_cast<std::size_t>(b)];
        const float low = (std::min(from.y, to.y) - bottom_) / rowHeight,
                    high = (std::max(from.y, to.y) - bottom_) / rowHeight;
        for (int row = std::max(0, static_cast<int>(std::ceil(low)));
             row <= std::min(kRows - 1, static_cast<int>(high)); ++row)
            widen(Lerp(from, to, Fraction(from.y, to.y, bottom_ + static_cast<float>(row) * rowHeight)), row);
    }
    return outline;
}

std::optional<float> HandsClear::ReachAt(const Outline& outline, const Vec3& at) const {
    const float row = (at.y - bottom_) / ((top_ - bottom_) / (kRows - 1));
    if (row < 0 || row > kRows - 1) return std::nullopt;
    // The furthest of the rows from the one below it up to the waist, and of the sectors either side of the one it is
    // in: a hand between two is kept clear of both, and a hand under a tutu or a jacket's hem is not clear of it.
    const int sector = SectorOf(at, kSectors);
    float reach = 0;
    for (int r = static_cast<int>(std::floor(row)); r < kRows; ++r)
        for (const int s : {sector - 1, sector, sector + 1})
            reach = std::max(reach,
                             outline[static_cast<std::size_t>(r)][static_cast<std::size_t>((s + kSectors) % kSectors)]);
    return reach;
}

void HandsClear::Clear() {
    const Transform& hips = *hips_;
    const Quat toHips = glm::conjugate(hips.Rotation());
    for (const Ref<Transform>& thigh : thighs_) {
        const Vec3 down = toHips * (thigh->Rotation() * -kUp);
        if (std::acos(std::clamp(-down.y, -1.0f, 1.0f)) > kStandingThigh) {
            set_ = {};
            return;
        }
    }
    const Vec3 forward = hips.Rotation() * kForward;
    const float scale = hips.Scale().x;
    std::optional<Outline> outline;  // Worked out once a hand comes near enough to need it.
    for (std::size_t side = 0; side < 2; ++side) {
        Transform& upper = *uppers_[side];
        if (set_[side] && upper.LocalRotation() == *set_[side]) continue;  // Not posed again since.
        set_[side].reset();
        float swung = 0;
        for (int step = 0; step < kSteps; ++step) {
            // Whichever point of the hand is furthest inside decides.
            float need = 0;
            Vec3 deepest{};
            for (const Vec3& onHand : handPoints_[side]) {
                const Vec3 point = hands_[side]->PointToWorld(onHand), at = hips.PointToLocal(point);
                if (at.y < bottom_ || at.y > top_) continue;
                if (!outline) outline = OutlineNow();
                const float across = std::hypot(at.x, at.z), inside = *ReachAt(*outline, at) + kClearance - across;
                if (across < 1e-4f || inside <= need) continue;
                need = inside;
                deepest = point;
            }
            if (need <= 0) break;
            // About the forward axis through the shoulder, the way that takes the hand out from the middle.
            const Vec3 shoulder = upper.Position(), reach = deepest - shoulder, at = hips.PointToLocal(deepest);
            const Vec3 out = hips.DirectionToWorld(Normalized(Vec3{at.x, 0, at.z}));
            const float sign = glm::dot(glm::cross(forward, reach), out) >= 0 ? 1.0f : -1.0f;
            const float across = std::max(glm::length(reach - forward * glm::dot(reach, forward)), 1e-3f);
            const float angle = std::min(need * scale / across, kMostSwing - swung);
            if (angle <= 0) break;
            upper.SetRotation(glm::normalize(glm::angleAxis(sign * angle, forward) * upper.Rotation()));
            swung += angle;
        }
        if (swung > 0) set_[side] = upper.LocalRotation();
    }
}

void HandsClear::OnLateFrame() {
    if (model_ && !model_->IsShown()) return;
    // What the hands do in a clip of their own (eating, giving, a punch) is left as the clip has it.
    if (const Ref<AnimationPlayer> player = Object().Get<AnimationPlayer>();
        player && !player->StateName(AnimationLayer::UpperBody).empty()) {
        set_ = {};
        return;
    }
    Clear();
}

}  // namespace kiramo::People
