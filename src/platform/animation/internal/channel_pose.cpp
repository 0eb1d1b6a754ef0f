/*
 * Sets, stacks and blends channel values relative to rest, choosing the arithmetic by each
 * channel's kind, since the same Vec4 may hold a turn, an offset, a factor or a shape's weight and
 * share.
 */
#include "platform/animation/internal/channel_pose.h"

namespace kiramo {

using Kind = ClipChannel::Kind;

ChannelPose::ChannelPose(const std::vector<ClipChannel>& channels) : channels_(&channels), values_(channels.size()) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // Positions and shapes rest at the zeros that the vector starts with; a scale has to rest
        // at 1, being a factor.
        if (KindOf(i) == Kind::Rotation) values_[i] = Pack(Quat{});
        if (KindOf(i) == Kind::Scale) values_[i] = Vec4{1};
    }
}

void ChannelPose::Replace(std::size_t channel, const Vec3& keyed) {
    switch (KindOf(channel)) {
        case Kind::Rotation: values_[channel] = Pack(FromEuler(keyed)); break;
        case Kind::Shape: values_[channel] = {keyed.x, 1, 0, 0}; break;
        default: values_[channel] = {keyed, 0};
    }
}

void ChannelPose::Add(std::size_t channel, const Vec3& keyed) {
    Vec4& value = values_[channel];
    switch (KindOf(channel)) {
        // Multiplied on the right, so the new turn is about the axes that the present one has
        // already turned.
        case Kind::Rotation: value = Pack(Unpack(value) * FromEuler(keyed)); break;
        case Kind::Scale: value *= Vec4{keyed, 1}; break;
        default: value += Vec4{keyed, 0};
    }
}

void ChannelPose::MixToward(const ChannelPose& other, float share) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i] == other[i]) continue;
        // A turn goes by Slerp, because mixing its four numbers one by one would not keep it a
        // unit quaternion.
        values_[i] = KindOf(i) == Kind::Rotation ? Pack(Slerp(Unpack(values_[i]), Unpack(other[i]), share))
                                                 : Lerp(values_[i], other[i], share);
    }
}

}  // namespace kiramo
