#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace kiramo {

class Entity;

namespace detail {

/// Where a Ref finds its target. A slot's generation rises when its entity goes, which empties every Ref at once.
struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t copy = 0;  ///< While this entity is being cloned, the slot that is kept for its copy.
};

/// Slot 0 is never used. The table outlives the engine, so that a static Ref reads as empty in the next run.
extern std::vector<Slot> slots;
extern bool cloning;

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace detail

/// A class's name as written in the source, without its namespace.
std::string TypeName(const std::type_info& type);

/// Anything that a Ref can point at: scene objects, transforms and components.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    /// Above 0, unique within a run, and rising in the order of creation.
    int InstanceId() const { return instanceId_; }

protected:
    Entity();
    Entity(const Entity& source);

private:
    template <class>
    friend class Ref;
    friend class CloneInProgress;

    void Occupy(std::uint32_t slot);

    std::uint32_t slot_ = 0;
    int instanceId_ = 0;
};

/// A weak handle. It reads as empty once its target is destroyed, and using an empty one throws, which the loop
/// turns into a fault. Keep a Ref, never a pointer or a reference, beyond the end of a callback.
///
/// A Ref that is copied as part of a Clone, and whose target is cloned with it, points at the target's copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) {
        if (target) PointAt(static_cast<const Entity*>(target)->slot_);
    }
    Ref(const T& target) : Ref(&target) {}
    Ref(const Ref& other) : slot_(other.slot_), generation_(other.generation_) {
        if (detail::cloning && *this && detail::slots[slot_].copy != 0) PointAt(detail::slots[slot_].copy);
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : slot_(other.slot_), generation_(other.generation_) {}
    Ref& operator=(const Ref&) = default;

    explicit operator bool() const { return slot_ != 0 && detail::slots[slot_].generation == generation_; }
    /// Null when empty.
    T* Get() const { return *this ? static_cast<T*>(detail::slots[slot_].entity) : nullptr; }
    T& operator*() const {
        if (!*this) detail::ThrowEmptyRef(typeid(T));
        return *Get();
    }
    T* operator->() const { return &**this; }

    /// All empty Refs are equal, whatever they once pointed at.
    friend bool operator==(const Ref& a, const Ref& b) { return (a ? a.slot_ : 0) == (b ? b.slot_ : 0); }

private:
    template <class>
    friend class Ref;

    void PointAt(std::uint32_t slot) {
        slot_ = slot;
        generation_ = detail::slots[slot].generation;
    }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace kiramo
