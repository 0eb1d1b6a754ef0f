#include "content/people/hands_clear.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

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

/// The same sector as `SectorOf` into sixteen, for the many points of an outline, but without an arc tangent: sixteen
/// sectors make two of each eighth of a turn between an axis and a diagonal, so comparing the smaller of the point's
/// two distances across with the larger, against the tangent of a sixteenth of a turn, settles it. A point within a
/// hair's breadth of a border may fall in the sector beside it, and a hand is kept clear of both.
int QuickSixteenthOf(const Vec3& at) {
    constexpr float kTangent = 0.41421356f;  // Of a sixteenth of a turn.
    const float acrossX = std::abs(at.x), acrossZ = std::abs(at.z);
    const float larger = std::max(acrossX, acrossZ), smaller = std::min(acrossX, acrossZ);
    // Which sixteenth of the turn from +z round to +x the point's distances across make, then where that lies.
    const int nearDiagonal = smaller > kTangent * larger ? 1 : 0;
    const int quarter = acrossX < acrossZ ? nearDiagonal : 3 - nearDiagonal;
    static constexpr std::array<std::array<int, 2>, 2> kBase{{{8, 15}, {7, 0}}}, kWay{{{1, -1}, {-1, 1}}};
    const std::size_t west = at.x < 0 ? 1 : 0, south = at.z < 0 ? 1 : 0;
    return kBase[west][south] + kWay[west][south] * quarter;
}
}  // namespace

bool HandsClear::Shape::operator==(const Shape& other) const {
    return bottom == other.bottom && top == other.top && handPoints == other.handPoints && points == other.points &&
           edges == other.edges && carried == other.carried &&
           std::ranges::equal(skin, other.skin, [](const BoneWeights& a, const BoneWeights& b) {
               return a.bones == b.bones && a.weights == b.weights;
           });
}

HandsClear::ShapePtr HandsClear::SharedShape(Shape shape) {
    // Everyone of a build in the same clothes has the same shape, whatever its colours: one copy serves them all.
    static std::vector<std::weak_ptr<const Shape>> shapes;
    std::erase_if(shapes, [](const std::weak_ptr<const Shape>& held) { return held.expired(); });
    for (const std::weak_ptr<const Shape>& held : shapes)
        if (ShapePtr same = held.lock(); *same == shape) return same;
    ShapePtr made = std::make_shared<const Shape>(std::move(shape));
    shapes.push_back(made);
    return made;
}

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
    Shape shape;
    shape.bottom = hips.PointToLocal(skeleton.Find(Bone::LeftLowerLeg)->Position()).y;
    shape.top = hips.PointToLocal(skeleton.Find(Bone::Spine)->Position()).y;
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
        std::vector<Vec3>& points = shape.handPoints[side];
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
        if (y < shape.bottom - kBandMargin || y > shape.top + kBandMargin) continue;
        kept[i] = static_cast<int>(shape.points.size());
        shape.points.push_back(mesh.vertices[i].position);
        shape.skin.push_back(mesh.skin[i]);
    }
    // A face of the cloth may be tall, as a skirt's panels are from the fold to the hem: its reach at a height lies on
    // one of its edges, and may be further out than any of its corners at that height.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (std::size_t k = 0; k < 3; ++k) {
            const int a = kept[mesh.indices[t + k]], b = kept[mesh.indices[t + (k + 1) % 3]];
            if (a >= 0 && b >= 0 && a < b) shape.edges.push_back({a, b});
        }
    std::ranges::sort(shape.edges);
    shape.edges.erase(std::ranges::unique(shape.edges).begin(), shape.edges.end());
    // The ball round the points that each bone carries.
    std::vector<std::vector<Vec3>> byBone;
    for (std::size_t i = 0; i < shape.points.size(); ++i)
        for (std::size_t k = 0; k < 4; ++k)
            if (const BoneWeights& skin = shape.skin[i]; skin.weights[k] > 0) {
                if (skin.bones[k] >= byBone.size()) byBone.resize(skin.bones[k] + 1u);
                byBone[skin.bones[k]].push_back(shape.points[i]);
            }
    for (std::size_t bone = 0; bone < byBone.size(); ++bone) {
        if (byBone[bone].empty()) continue;
        Vec3 middle{0};
        for (const Vec3& at : byBone[bone]) middle += at;
        middle /= static_cast<float>(byBone[bone].size());
        float radius = 0;
        for (const Vec3& at : byBone[bone]) radius = std::max(radius, glm::length(at - middle));
        shape.carried.push_back({static_cast<int>(bone), middle, radius});
    }
    clear.shape_ = SharedShape(std::move(shape));
}

HandsClear::Outline HandsClear::OutlineNow(const std::vector<Mat4>& bones) const {
    static_assert(kSectors == 16, "the outline's sectors are found as sixteenths of a turn");
    // Posed afresh each time, into room kept from the last.
    thread_local std::vector<Vec3> posed;
    posed.resize(shape_->points.size());
    for (std::size_t i = 0; i < shape_->points.size(); ++i) {
        const BoneWeights& skin = shape_->skin[i];
        const Vec4 rest{shape_->points[i], 1};
        Vec4 at = skin.weights[0] * (bones[skin.bones[0]] * rest);
        for (std::size_t k = 1; k < 4; ++k)
            if (const float weight = skin.weights[k]; weight > 0) at += weight * (bones[skin.bones[k]] * rest);
        posed[i] = Vec3{at};
    }
    // The cells hold the squares of their reach until the end: most points lie well inside what their cell reaches
    // already, and no root need be taken for them.
    Outline outline{};
    const auto widen = [&](const Vec3& at, int row) {
        if (row < 0 || row >= kRows) return;
        float& reach = outline[static_cast<std::size_t>(row)][static_cast<std::size_t>(QuickSixteenthOf(at))];
        reach = std::max(reach, at.x * at.x + at.z * at.z);
    };
    const float rowHeight = (shape_->top - shape_->bottom) / (kRows - 1), perRow = 1 / rowHeight;
    // Each corner in the row it is nearest, and each edge where it crosses the middle of a row.
    for (const Vec3& at : posed) widen(at, static_cast<int>(std::round((at.y - shape_->bottom) * perRow)));
    for (const auto& [a, b] : shape_->edges) {
        const Vec3 &from = posed[static_cast<std::size_t>(a)], &to = posed[static_cast<std::size_t>(b)];
        const float low = (std::min(from.y, to.y) - shape_->bottom) * perRow,
                    high = (std::max(from.y, to.y) - shape_->bottom) * perRow;
        const int first = std::max(0, static_cast<int>(std::ceil(low))),
                  last = std::min(kRows - 1, static_cast<int>(high));
        if (first > last) continue;
        const float rise = to.y - from.y, perRise = rise != 0 ? 1 / rise : 0;
        for (int row = first; row <= last; ++row)
            widen(from + (to - from) * ((shape_->bottom + static_cast<float>(row) * rowHeight - from.y) * perRise),
                  row);
    }
    for (auto& row : outline)
        for (float& reach : row) reach = std::sqrt(reach);
    return outline;
}

std::optional<float> HandsClear::ReachAt(const Outline& outline, const Vec3& at, int below, int beside) const {
    const float row = (at.y - shape_->bottom) / ((shape_->top - shape_->bottom) / (kRows - 1));
    if (row < 0 || row > kRows - 1) return std::nullopt;
    // The furthest of the rows from the one below it up to the waist, and of the sectors either side of the one it is
    // in: a hand between two is kept clear of both, and a hand under a tutu or a jacket's hem is not clear of it.
    const int sector = SectorOf(at, kSectors);
    float reach = 0;
    for (int r = std::max(0, static_cast<int>(std::floor(row)) + 1 - below); r < kRows; ++r)
        for (int s = sector - beside; s <= sector + beside; ++s)
            reach = std::max(reach,
                             outline[static_cast<std::size_t>(r)][static_cast<std::size_t>((s + kSectors) % kSectors)]);
    return reach;
}

Mat4 HandsClear::BoneIntoHips(std::size_t bone, const Mat4& toHips) const {
    // As the model's own bone matrices have it: a bone it has none for carries the mesh as the model stands.
    const std::vector<Ref<Transform>>& bones = model_->Bones();
    return toHips * (bone < bones.size() && bones[bone] ? bones[bone]->LocalToWorld() * model_->BindPoses()[bone]
                                                        : model_->GetTransform().LocalToWorld());
}

bool HandsClear::ClearByTheLast(const Mat4& toHips) const {
    if (!last_) return false;
    // How far any point that the outline was made of can have moved since, in the hips' space: no further than the
    // furthest that a bone can have moved any point of its ball.
    float moved = 0;
    for (const Carried& carried : shape_->carried) {
        const std::size_t bone = static_cast<std::size_t>(carried.bone);
        const Mat4 change = BoneIntoHips(bone, toHips) - lastBones_[bone];
        float turned = 0;
        for (int column = 0; column < 3; ++column) turned += glm::dot(Vec3{change[column]}, Vec3{change[column]});
        moved =
            std::max(moved, glm::length(Vec3{change * Vec4{carried.middle, 1}}) + std::sqrt(turned) * carried.radius);
    }
    // A point moved by less than half a row lies now at most a row below where it was; one further out than this many
    // times its move, less than a sector round; one nearer the middle reaches no further than that and its move.
    constexpr float kWithinASector = 2.7f;
    const float rowHeight = (shape_->top - shape_->bottom) / (kRows - 1);
    if (moved >= 0.5f * rowHeight) return false;
    // The cells of the last outline that the points a hand reads now can have been in then: the rows that an edge's
    // points between two middles of rows can have fallen in, and the sectors beside those.
    constexpr int kRowsBelow = 3, kSectorsBeside = 3;
    for (std::size_t side = 0; side < 2; ++side)
        for (const Vec3& onHand : shape_->handPoints[side]) {
            const Vec3 at = ApplyToPoint(toHips, hands_[side]->PointToWorld(onHand));
            const std::optional<float> reach = ReachAt(*last_, at, kRowsBelow, kSectorsBeside);
            if (!reach) continue;
            const float across = std::hypot(at.x, at.z);
            if (across >= 1e-4f && std::max(*reach + moved, (kWithinASector + 1) * moved) + kClearance > across)
                return false;
        }
    return true;
}

void HandsClear::Clear() {
    const Transform& hips = *hips_;
    const Quat toHipsTurn = glm::conjugate(hips.Rotation());
    for (const Ref<Transform>& thigh : thighs_) {
        const Vec3 down = toHipsTurn * (thigh->Rotation() * -kUp);
        if (std::acos(std::clamp(-down.y, -1.0f, 1.0f)) > kStandingThigh) {
            set_ = {};
            return;
        }
    }
    std::array<bool, 2> posed{};
    for (std::size_t side = 0; side < 2; ++side)
        posed[side] = !set_[side] || uppers_[side]->LocalRotation() != *set_[side];  // Or not posed again since.
    if (!posed[0] && !posed[1]) return;
    // Most of the time a hand hangs or swings well clear, and the outline need not be worked out again to know it:
    // only the bones that carry the outline are looked at for that.
    const Mat4 toHips = glm::inverse(hips.LocalToWorld());
    if (ClearByTheLast(toHips)) {
        for (std::size_t side = 0; side < 2; ++side)
            if (posed[side]) set_[side].reset();
        return;
    }
    // Each bone's matrix taken on into the hips' space, so that the points are posed straight into it.
    std::vector<Mat4> bones = model_->BoneMatrices();
    for (Mat4& bone : bones) bone = toHips * bone;
    const Vec3 forward = hips.Rotation() * kForward;
    const float scale = hips.Scale().x;
    bool workedOut = false;  // Once a hand comes near enough to need it.
    for (std::size_t side = 0; side < 2; ++side) {
        if (!posed[side]) continue;
        Transform& upper = *uppers_[side];
        set_[side].reset();
        float swung = 0;
        for (int step = 0; step < kSteps; ++step) {
            // Whichever point of the hand is furthest inside decides.
            float need = 0;
            Vec3 deepest{};
            for (const Vec3& onHand : shape_->handPoints[side]) {
                const Vec3 point = hands_[side]->PointToWorld(onHand), at = ApplyToPoint(toHips, point);
                if (at.y < shape_->bottom || at.y > shape_->top) continue;
                if (!std::exchange(workedOut, true)) {
                    last_ = OutlineNow(bones);
                    lastBones_ = bones;
                }
                const float across = std::hypot(at.x, at.z), inside = *ReachAt(*last_, at) + kClearance - across;
                if (across < 1e-4f || inside <= need) continue;
                need = inside;
                deepest = point;
            }
            if (need <= 0) break;
            // About the forward axis through the shoulder, the way that takes the hand out from the middle.
            const Vec3 shoulder = upper.Position(), reach = deepest - shoulder, at = ApplyToPoint(toHips, deepest);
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
