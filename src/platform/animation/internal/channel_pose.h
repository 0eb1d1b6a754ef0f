#pragma once

#include <vector>

#include "platform/animation/clip.h"

namespace kiramo {

/// One value for each channel of a set, relative to rest. A rotation is a quaternion; a position and a scale use
/// x, y and z. For a shape, y is the share that clips have in it (0..1) and x the weight that they give it.
class ChannelPose {
public:
    /// Everything at rest. `channels` must outlive the pose.
    explicit ChannelPose(const std::vector<ClipChannel>& channels);

    static Vec4 Pack(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
    static Quat Unpack(const Vec4& v) { return {v.w, v.x, v.y, v.z}; }

    Vec4& operator[](std::size_t channel) { return values_[channel]; }
    const Vec4& operator[](std::size_t channel) const { return values_[channel]; }

    /// Puts a track's value in the place of the channel's.
    void Replace(std::size_t channel, const Vec3& keyed);
    /// Puts a track's value on top of the channel's.
    void Add(std::size_t channel, const Vec3& keyed);
    bool IsRotation(std::size_t channel) const { return KindOf(channel) == ClipChannel::Kind::Rotation; }
    /// As Replace and Add for a rotation channel, with the track's Euler degrees already made a turn.
    void ReplaceRotation(std::size_t channel, const Quat& turn) { values_[channel] = Pack(turn); }
    void AddRotation(std::size_t channel, const Quat& turn) {
        values_[channel] = Pack(Unpack(values_[channel]) * turn);
    }
    /// Goes `share` of the way to `other`.
    void MixToward(const ChannelPose& other, float share);

private:
    ClipChannel::Kind KindOf(std::size_t channel) const { return (*channels_)[channel].kind; }

    const std::vector<ClipChannel>* channels_;
    std::vector<Vec4> values_;
};

}  // namespace kiramo
