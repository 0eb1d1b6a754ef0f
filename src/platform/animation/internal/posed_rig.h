#pragma once

#include <optional>
#include <vector>

#include "platform/animation/internal/channel_pose.h"
#include "platform/render/model.h"

namespace kiramo {

/// The objects that a set's channels stand for on one body, and their poses at rest.
class PosedRig {
public:
    /// A path that leads nowhere is reported as a fault of `player`. `channels` must outlive the rig.
    PosedRig(Component& player, const std::vector<ClipChannel>& channels);

    /// Where the objects are now. Shapes read as at rest.
    ChannelPose Read() const;
    void Write(const ChannelPose& pose);

    float BodySize() const { return skeleton_ ? skeleton_->Size() : 1; }
    /// Whether a camera sees any of the models that the body had when the rig was made; true if it had none.
    bool IsShown() const;

private:
    struct Link {
        Ref<Transform> transform;
        Vec4 rest;
        float unit = 1;  ///< Metres for one of a position track's.
    };
    /// A blend shape while clips have taken it over. It is looked up afresh each time, since faces are swapped.
    struct BorrowedShape {
        Ref<Model> model;
        int index = -1;
        float ownWeight = 0;
    };

    Ref<SceneObject> Find(const ClipTarget& target) const;
    Link MakeLink(const ClipChannel& channel) const;
    BorrowedShape Borrow(const ClipChannel& channel) const;
    void WriteShape(std::size_t channel, const Vec4& value);

    const std::vector<ClipChannel>* channels_;
    Ref<SceneObject> body_;
    Ref<Skeleton> skeleton_;
    std::vector<Ref<Model>> models_;
    std::vector<Link> links_;                           ///< By channel.
    std::vector<std::optional<BorrowedShape>> shapes_;  ///< By channel.
};

}  // namespace kiramo
