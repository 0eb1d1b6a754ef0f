#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

/// Puts every bone where the clip has it at `seconds`, as the base layer would, or adds the clip's turns to the pose
/// as the additive layer would: for looking at one moment of a clip without playing it.
inline void PoseFromClip(const SceneObject& body, const Clip& clip, float seconds, bool additive = false) {
    const Skeleton& skeleton = *body.Get<Skeleton>();
    for (const Clip::Track& track : clip.Tracks()) {
        if (!track.channel.target.bone) continue;
        const Bone bone = *track.channel.target.bone;
        // A bone the rig does not have, such as an upper chest, is passed over, as the player passes over it.
        const Ref<Transform> found = skeleton.Find(bone);
        if (!found) continue;
        Transform& transform = *found;
        const Vec3 value = track.curve.At(seconds);
        if (track.channel.kind == ClipChannel::Kind::Rotation)
            transform.SetLocalRotation((additive ? transform.LocalRotation() : Quat{}) * FromEuler(value));
        else if (track.channel.kind == ClipChannel::Kind::Position)
            transform.SetLocalPosition(skeleton.RestPosition(bone) + value * skeleton.Size());
    }
}

/// When the clip raises the event first, such as the moment a kick lands; throws if it never does.
inline float CueSeconds(const Clip& clip, std::string_view event) {
    for (const Clip::Cue& cue : clip.Cues())
        if (cue.event == event) return cue.seconds;
    throw std::invalid_argument("no cue " + std::string(event));
}

}  // namespace kiramo
