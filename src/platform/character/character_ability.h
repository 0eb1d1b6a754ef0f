#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/animation/animation_set.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace kiramo {

class CharacterMover;

/// How an ability comes to start.
enum class AbilityStart : std::uint8_t {
    Manual,       ///< Only when something asks the mover to start it.
    Automatic,    ///< The mover tries it in every physics step while it is idle.
    ButtonDown,   ///< When the player presses its input.
    DoublePress,  ///< When the player presses its input twice within a third of a second.
};

/// How an ability comes to stop, besides its own decision and the mover's stops.
enum class AbilityStop : std::uint8_t {
    Manual,
    ButtonUp,      ///< When the player lets go of its input.
    ButtonToggle,  ///< When the player presses its input again.
};

/// Something a body can do besides walking: jump, swim, ride, sit, play an action. It lives on the body's object beside
/// its CharacterMover, which starts and stops it, asks it for animation states and lets it shape the movement. It may
/// be added at run time.
///
/// Only one ability that is not concurrent runs at a time; of two, the one added to the body first wins, and starting
/// it stops the other. Concurrent abilities run beside everything. On each animation layer the ability that started
/// last and asks for a state there has it.
class CharacterAbility : public Component {
public:
    /// The named button that starts or stops it ("Action", "Jump", "Crouch"); "" for none.
    std::string inputName;
    AbilityStart startType = AbilityStart::Manual;
    AbilityStop stopType = AbilityStop::Manual;
    /// The picture or text that a HUD shows while the player could start it; "" for no hint.
    std::string indicatorName;
    /// The FollowCamera state that frames the body while it runs, as "Ride" does a rider and mount; "" for none.
    std::string cameraState;

    bool IsActive() const { return *active_; }
    /// Through the mover, which may refuse.
    bool TryStart();
    bool TryStop();

    /// Whether the hint is up, and a signal each time that changes.
    bool IndicatorShown() const { return *indicatorShown_; }
    Signal<bool> indicatorChanged;
    /// Shows or hides the hint. The mover calls it on the player's body as the answer of CanStart changes.
    virtual void ChangeIndicator(bool shown);

    // What the mover asks of it.

    /// Whether it may start now. The mover asks only while it is idle and enabled.
    virtual bool CanStart() { return true; }
    virtual bool CanStop() { return true; }
    virtual bool IsConcurrent() const { return false; }
    /// The state it wants on a layer while it runs; "" leaves the layer to others.
    virtual std::string_view StateFor(AnimationLayer /*layer*/) const { return {}; }
    /// False holds the body still while it runs, whatever the sticks say.
    virtual bool AllowsMovement() const { return true; }
    /// True keeps the player's sticks and the other abilities' buttons from this body while it runs.
    virtual bool BlocksPlayerInput() const { return false; }
    /// True lets no other ability start while it runs, whatever its place: for lying dead.
    virtual bool HoldsOthersOff() const { return false; }
    /// False keeps what the hands hold down while it runs: no aiming, shooting or throwing in water or in a saddle.
    virtual bool AllowsItems() const { return true; }
    /// True while it decides how the body rises and sinks, in ShapeVelocity: the mover neither falls nor keeps to
    /// the ground meanwhile.
    virtual bool HoldsHeight() const { return false; }
    /// Scales the speed that the mover's input asks for.
    virtual float SpeedFactor() const { return 1; }

    /// In every physics step while it runs, before the mover moves. False: the ability has placed the body itself,
    /// and the mover leaves it where it is in this step.
    virtual bool MoveStep() { return true; }
    /// True while MoveStep puts the body where it must be in every step, whatever lies under it: the mover does not
    /// look for the ground meanwhile.
    virtual bool PlacesBody() const { return false; }
    /// After the mover has worked out the velocity it will give the body in this step, in metres a second.
    virtual void ShapeVelocity(Vec3& /*velocity*/) {}

protected:
    /// Called by the mover once it has started or stopped the ability.
    virtual void Started() {}
    virtual void Stopped() {}

    /// Throws when the body has none.
    CharacterMover& Mover() const;
    /// Walks the body to a point, turns it to `rotation` there and calls `arrived`. The mover's own input is set
    /// aside meanwhile; stopping the ability gives it back.
    void MoveToTarget(const Vec3& position, const Quat& rotation, float minimumSpeed, std::function<void()> arrived);

private:
    friend class CharacterMover;

    NotCloned<bool> active_;
    NotCloned<bool> indicatorShown_;
    NotCloned<int> startedAs_;  ///< The mover's count of starts when it started, for who has a layer.
    NotCloned<bool> walking_;   ///< It has the body walking to a point.
};

}  // namespace kiramo
