/*
 * Ties channels to the objects of one body. The constructor finds each object and its rest, Read
 * turns the present transforms into values relative to that rest, and Write does the reverse, so
 * the two must stay exact inverses. Shapes go another way: WriteShape borrows them when clips
 * first key them and gives them back afterwards.
 */
#include "platform/animation/internal/posed_rig.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/scene_object.h"

namespace kiramo {

using Kind = ClipChannel::Kind;

PosedRig::PosedRig(Component& player, const std::vector<ClipChannel>& channels)
    : channels_(&channels),
      body_(player.Object()),
      skeleton_(body_->Get<Skeleton>()),
      models_(body_->GetAllInChildren<Model>(Search::IncludeInactive)),
      links_(channels.size()),
      shapes_(channels.size()) {
    // Each link is made under its own guard, so one that throws stays empty and is skipped by Read
    // and Write. Shapes get no link, as Borrow looks them up later.
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (channels[i].kind != Kind::Shape) player.Guarded("a clip", [&] { links_[i] = MakeLink(channels[i]); });
}

ChannelPose PosedRig::Read() const {
    ChannelPose pose(*channels_);
    for (std::size_t i = 0; i < links_.size(); ++i) {
        const auto& [transform, rest, unit] = links_[i];
        if (!transform) continue;
        const Kind kind = (*channels_)[i].kind;
        if (kind == Kind::Rotation)
            pose[i] = ChannelPose::Pack(glm::conjugate(ChannelPose::Unpack(rest)) * transform->LocalRotation());
        else if (kind == Kind::Position && unit != 0)
            pose[i] = (Vec4{transform->LocalPosition(), 0} - rest) / unit;
        else if (kind == Kind::Scale && rest.x * rest.y * rest.z != 0)
            pose[i] = Vec4{transform->LocalScale(), 1} / rest;
    }
    return pose;
}

void PosedRig::Write(const ChannelPose& pose) {
    for (std::size_t i = 0; i < links_.size(); ++i) {
        const auto& [transform, rest, unit] = links_[i];
        const Kind kind = (*channels_)[i].kind;
        // Comes before the test of the transform, which a shape's link never has.
        if (kind == Kind::Shape) WriteShape(i, pose[i]);
        if (!transform) continue;
        if (kind == Kind::Rotation)
            transform->SetLocalRotation(ChannelPose::Unpack(rest) * ChannelPose::Unpack(pose[i]));
        else if (kind == Kind::Position)
            transform->SetLocalPosition(Vec3{rest + pose[i] * unit});
        else
            transform->SetLocalScale(Vec3{rest * pose[i]});
    }
}

bool PosedRig::IsShown() const {
    return models_.empty() ||
           std::ranges::any_of(models_, [](const Ref<Model>& model) { return model && model->IsShown(); });
}

Ref<SceneObject> PosedRig::Find(const ClipTarget& target) const {
    Ref<SceneObject> start = body_;
    if (target.bone) {
        const Ref<Transform> bone = skeleton_ ? skeleton_->Find(*target.bone) : nullptr;
        if (!bone) return {};
        start = bone->Object();
    }
    return target.path.empty() ? start : start->FindChild(target.path);
}

PosedRig::Link PosedRig::MakeLink(const ClipChannel& channel) const {
    const auto& [bone, path] = channel.target;
    const Ref<SceneObject> object = Find(channel.target);
    // A missing child of the body throws, but a target that names a bone gives an empty link
    // without complaint.
    if (!object && !bone) throw std::invalid_argument("there is no child \"" + path + "\" to move");
    if (!object) return {};

    // The skeleton is asked for a bone's rest, because code or physics may have posed the body by now.
    const bool isBone = bone && path.empty();
    const Transform& transform = object->transform;
    switch (channel.kind) {
        case Kind::Rotation: return {transform, ChannelPose::Pack(isBone ? Quat{} : transform.LocalRotation())};
        // The fourth number is 1 so that Read can divide by the whole vector.
        case Kind::Scale: return {transform, {transform.LocalScale(), 1}};
        default:
            // An object found for a bone means that there is a skeleton. Its size is the unit, so
            // a key of 0.1 moves a bone 0.2 on a body of size 2.
            if (isBone) return {transform, {skeleton_->RestPosition(*bone), 0}, BodySize()};
            return {transform, {transform.LocalPosition(), 0}};
    }
}

PosedRig::BorrowedShape PosedRig::Borrow(const ClipChannel& channel) const {
    const Ref<SceneObject> object = Find(channel.target);
    const Ref<Model> model = object ? object->Get<Model>() : nullptr;
    const int index = model ? model->FindShape(channel.shape) : -1;
    return index < 0 ? BorrowedShape{} : BorrowedShape{model, index, model->ShapeWeight(index)};
}

void PosedRig::WriteShape(std::size_t channel, const Vec4& value) {
    std::optional<BorrowedShape>& shape = shapes_[channel];
    // All zeros means that no clip has a share in the shape.
    const bool keyed = value != Vec4{};
    if (!shape && !keyed) return;
    // Filled even when the lookup finds nothing, so a missing shape is not searched for again on
    // each write while it is keyed.
    if (!shape) shape.emplace(Borrow((*channels_)[channel]));
    // The model's own weight fills the share that clips leave. With an own weight of 0.2, a clip's
    // 0.8 faded in halfway arrives as x 0.4 and y 0.5, giving 0.4 + 0.5 * 0.2 = 0.5. Once x and y
    // are back at 0, this writes the own weight back, and so it must come before the reset.
    if (shape->model) shape->model->SetShapeWeight(shape->index, value.x + (1 - value.y) * shape->ownWeight);
    if (!keyed) shape.reset();
}

}  // namespace kiramo
