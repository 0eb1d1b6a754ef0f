#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/cloning.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Collider;
class SceneObject;
class Transform;
struct Contact;

/// Which types go first in each kind of callback. Within one rank, what was made first goes first.
enum class RunOrder : std::uint8_t {
    Platform,  ///< Colliders, models and the like, so that they are in place when the game's components wake.
    Hub,       ///< What the rest of the game reads from.
    Normal,
    Last,  ///< What follows everything else, such as a camera.
};

/// The callbacks that cost nothing unless a type overrides them.
enum class Callback : std::uint8_t {
    FirstFrame,
    Frame,
    LateFrame,
    PhysicsStep,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    Shown,
    Hidden,
    Moved,
    Reparented,
    LayerChanged,
};

/// A piece of behaviour on a scene object, added with SceneObject::Add. A type that wants to run early or late
/// declares its own `kRunOrder`. Clone copies a component with its copy constructor: see cloning.h.
///
/// A component that is disabled loses only its first-frame, frame and physics-step callbacks. Contacts, visibility,
/// events, delayed calls and routines still reach it. Whatever a callback throws is logged as a fault and survived.
class Component : public Entity {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Normal;

    /// Throws for a component that was made on its own, as a plain record.
    SceneObject& Object() const;
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, awake and on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return life_->running; }

    /// Once, when the object is first active, enabled or not. A clone wakes again.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame or physics step, and after everything loaded with it has woken.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// After every OnFrame, and after animation.
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(const Collider& /*other*/) {}
    virtual void OnTriggerStay(const Collider& /*other*/) {}
    virtual void OnTriggerExit(const Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Contact& /*contact*/) {}
    virtual void OnCollisionStay(const Contact& /*contact*/) {}
    virtual void OnCollisionExit(const Contact& /*contact*/) {}

    /// A model on this object has come into the view of some camera, or has left the view of all.
    virtual void OnShown() {}
    virtual void OnHidden() {}

    /// The world pose has changed since it was last read. Called from inside the change, and not again until the pose
    /// has been read: take a note and do the work later.
    virtual void OnMoved() {}
    /// This object, or one above it, has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

    /// Calls `function` after `seconds` of scaled time, even if the component is disabled or its object inactive by
    /// then, but not once it is destroyed. Several calls may wait under one name.
    void CallLater(std::string name, float seconds, std::function<void()> function);
    /// As CallLater, then again every `interval` seconds (at most once a frame) until cancelled.
    void CallRepeatedly(std::string name, float seconds, float interval, std::function<void()> function);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool HasCallPending(std::string_view name) const;

    /// Runs `routine` up to its first wait, then on in later frames, until it ends, is stopped, or the object is
    /// deactivated or destroyed. On an inactive object it does not start at all.
    void StartRoutine(Routine routine) { StartRoutine("a routine", std::move(routine)); }
    void StartRoutine(std::string name, Routine routine);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Runs `function` on this component's behalf: if it throws, that is a fault in `what`, and the caller goes on.
    template <class Function>
    void Guarded(std::string_view what, Function&& function) {
        try {
            function();
        } catch (...) {
            ReportFault(what);
        }
    }

protected:
    Component() = default;
    Component(const Component& source) : Entity(source), kind_(source.kind_), enabled_(source.enabled_) {}

private:
    friend class SceneObject;
    friend class World;

    /// What the engine knows of one component type.
    struct Kind {
        std::size_t number;  ///< Counts the types from 0.
        RunOrder order;
        std::uint32_t callbacks;
        std::unique_ptr<Component> (*copy)(const Component&);
    };
    template <class T>
    static const Kind* KindOf();
    static std::size_t NextKindNumber();
    /// A dynamic_cast that remembers its answer for each type, since searches mostly ask in vain and that is slow.
    template <class T>
    static T* As(Component* component);
    static constexpr std::uint32_t Bit(Callback callback) { return 1u << static_cast<int>(callback); }
    static std::string_view NameOf(Callback callback);

    bool Overrides(Callback callback) const { return (kind_->callbacks & Bit(callback)) != 0; }
    void ReportFault(std::string_view what) const;
    /// Sends OnEnable or OnDisable if the component's circumstances have changed.
    void RefreshRunning();

    struct Life {
        bool awake = false;
        bool waking = false;  ///< Inside OnWake, where OnEnable must not come yet.
        bool running = false;
        bool hadFirstFrame = false;
        bool retired = false;      ///< OnDestroy has been sent; only the freeing is left.
        std::uint32_t listed = 0;  ///< The callbacks on whose lists the world has it.
    };

    SceneObject* object_ = nullptr;
    const Kind* kind_ = nullptr;
    bool enabled_ = true;
    NotCloned<Life> life_;
};

template <class T>
T* Component::As(Component* component) {
    static std::vector<std::optional<bool>> isOne;
    const std::size_t number = component->kind_->number;
    if (number >= isOne.size()) isOne.resize(number + 1);
    std::optional<bool>& known = isOne[number];
    if (!known) known = dynamic_cast<T*>(component) != nullptr;
    return *known ? static_cast<T*>(component) : nullptr;
}

template <class T>
const Component::Kind* Component::KindOf() {
    static_assert(std::is_copy_constructible_v<T>, "A component must be copyable: wrap what is not in NotCloned.");
    // A callback that T does not override is still a member of Component. One that cannot be named is private to T.
#define KIRAMO_OVERRIDDEN(name)                                                                  \
    (requires { requires std::same_as<decltype(&T::On##name), decltype(&Component::On##name)>; } \
         ? 0                                                                                     \
         : Bit(Callback::name))
    static const Kind kind{
        NextKindNumber(), T::kRunOrder,
        KIRAMO_OVERRIDDEN(FirstFrame) | KIRAMO_OVERRIDDEN(Frame) | KIRAMO_OVERRIDDEN(LateFrame) |
            KIRAMO_OVERRIDDEN(PhysicsStep) | KIRAMO_OVERRIDDEN(TriggerEnter) | KIRAMO_OVERRIDDEN(TriggerStay) |
            KIRAMO_OVERRIDDEN(TriggerExit) | KIRAMO_OVERRIDDEN(CollisionEnter) | KIRAMO_OVERRIDDEN(CollisionStay) |
            KIRAMO_OVERRIDDEN(CollisionExit) | KIRAMO_OVERRIDDEN(Shown) | KIRAMO_OVERRIDDEN(Hidden) |
            KIRAMO_OVERRIDDEN(Moved) | KIRAMO_OVERRIDDEN(Reparented) | KIRAMO_OVERRIDDEN(LayerChanged),
        [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        }};
#undef KIRAMO_OVERRIDDEN
    return &kind;
}

}  // namespace kiramo
