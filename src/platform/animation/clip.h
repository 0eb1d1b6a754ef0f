#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/animation/key_curve.h"
#include "platform/animation/skeleton.h"

namespace kiramo {

/// What a track moves: a bone, an object by its path from the player's ("" is that object itself), or an object by
/// its path from a bone. A body that lacks the bone, or what hangs from it, goes without the track.
struct ClipTarget {
    ClipTarget(Bone targetBone, std::string pathFromBone = {}) : bone(targetBone), path(std::move(pathFromBone)) {}
    ClipTarget(std::string childPath) : path(std::move(childPath)) {}
    ClipTarget(const char* childPath) : path(childPath) {}
    bool operator==(const ClipTarget&) const = default;

    std::optional<Bone> bone;
    std::string path;
};

/// One thing about one target that clips can change.
struct ClipChannel {
    enum class Kind : std::uint8_t { Rotation, Position, Scale, Shape };

    ClipTarget target;
    Kind kind;
    std::string shape;

    bool operator==(const ClipChannel&) const = default;
};

/// A motion made of keys. Rotations, positions and scales are relative to the target's pose at rest, so one clip
/// fits many bodies and many doors. Whatever is wrong with a track or an event throws as it is added.
///
///     Clip nod(0.8f);
///     nod.Rotate(Bone::Head, {{0, {}}, {0.3f, {25, 0, 0}}, {0.8f, {}}}).AddEvent(0.8f, "OnGenericAnimeEnd", 0);
class Clip {
public:
    enum class Ending : std::uint8_t { Hold, Loop };
    using Keys = std::vector<TimedKey<Vec3>>;
    /// Decides whether the event is an Event<>, an Event<int> or an Event<std::string>.
    using Argument = std::variant<std::monostate, int, std::string>;

    struct Track {
        ClipChannel channel;
        KeyCurve curve;

        /// The turn that Euler degrees keyed on this track make, exactly as FromEuler has it. Many a track holds one
        /// value for long, and many bodies play the same clip: the last one worked out is kept for the next to ask.
        Quat TurnOf(const Vec3& keyed) const;

        struct LastTurn {
            Vec3 keyed;
            Quat turn;
            bool kept = false;
        };
        mutable LastTurn lastTurn{};
    };
    struct Cue {
        float seconds;
        std::string event;
        Argument argument;
    };

    explicit Clip(float seconds, Ending ending = Ending::Hold);

    /// Euler degrees, each of the three running on its own: 0 to 360 is a full turn.
    Clip& Rotate(ClipTarget target, const Keys& keys);
    /// Metres along the parent's axes. For a bone they are the standard body's, and grow with Skeleton::Size.
    Clip& Move(ClipTarget target, const Keys& keys);
    Clip& Scale(ClipTarget target, const Keys& keys);
    /// A blend shape of the target's Model, from 0 to 100. A model that lacks it is passed over. While no clip that
    /// is playing keys a shape, it is the game's to set.
    Clip& Shape(ClipTarget target, std::string shape, const std::vector<TimedKey<float>>& keys);
    /// Root motion: how far the whole body has come, in the standard body's metres along its own axes. In a loop each
    /// pass starts where the last ended; use Between::Linear for a steady pace.
    Clip& Travel(const Keys& keys);
    /// Raised on the player's object (scene/events.h) at any time from 0 to the clip's length, both included. Events
    /// of one instant come in the order of adding.
    Clip& AddEvent(float seconds, std::string name, Argument argument = {});

    float Seconds() const { return seconds_; }
    bool Loops() const { return ending_ == Ending::Loop; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    /// In the order of their times.
    const std::vector<Cue>& Cues() const { return cues_; }
    /// Where on its tracks the clip is after so many passes.
    float SecondsAt(double passes) const;
    /// The root motion between two moments, given in passes.
    Vec3 TravelBetween(double fromPasses, double toPasses) const;

private:
    Clip& AddTrack(ClipChannel channel, const Keys& keys);
    void CheckWithin(float seconds) const;

    float seconds_;
    Ending ending_;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
    std::optional<KeyCurve> travel_;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace kiramo
