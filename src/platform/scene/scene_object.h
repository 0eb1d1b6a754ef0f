#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace kiramo {

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };
/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A thing in the scene: a named place in the hierarchy that carries components. The world owns it; it lives until
/// Destroy or a scene change takes it, at the end of a frame.
class SceneObject final : public Entity {
public:
    /// A new, active object at the top of the scene.
    static SceneObject& Create(std::string name, const Vec3& position = {}, const Quat& rotation = {});
    /// A new, active child on this object's layer.
    SceneObject& AddChild(std::string name, const Vec3& localPosition = {}, const Quat& localRotation = {});
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    Transform transform;

    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Switched on, and so is everything above it.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return parent_; }
    SceneObject& Root();
    /// An empty parent puts the object at the top of the scene. It becomes the last of its new siblings.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Rises whenever a component is added or removed: what a list of its components gathered at one count still holds.
    std::uint32_t ComponentsVersion() const { return componentsVersion_; }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so that the children may be moved or destroyed along the way.
    std::vector<Ref<SceneObject>> Children() const;
    /// The direct child with this exact name, or a deeper one by a path such as "Mesh/face"; active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object with this exact name at any depth below; active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;

    /// Adds a component. On an active object it wakes before this returns, unless an Assembly is open.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Adopt(std::move(component), Component::KindOf<T>());
        return added;
    }

    /// The first component that is a `T`, enabled or not.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_)
            if (T* found = Component::As<T>(component.get())) return found;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }
    /// On this object or the nearest one above it, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent_)
            if (Ref<T> found = object->Get<T>()) return found;
        return {};
    }
    /// On this object or below it, depth first. ActiveOnly passes over children whose own switch is off.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found;
        Walk(search, [&](const SceneObject& object) { return !(found = object.Get<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        Walk(search, [&](const SceneObject& object) {
            object.Collect(all);
            return true;
        });
        return all;
    }

    /// Shows this object and those below it to `visit`, depth first, until it answers false; so does Walk then.
    /// `visit` must not change the hierarchy.
    template <class Visit>
    bool Walk(Search search, Visit&& visit) const {
        if (!visit(const_cast<SceneObject&>(*this))) return false;
        for (const auto& child : children_)
            if ((child->activeSelf_ || search == Search::IncludeInactive) && !child->Walk(search, visit)) return false;
        return true;
    }

    // For the engine's subsystems.

    /// Whether any component here overrides `callback`.
    bool Handles(Callback callback) const { return (callbacks_ & Component::Bit(callback)) != 0; }
    /// Gives `call` each component here that has woken and overrides `callback`, enabled or not.
    template <class Call>
    void Deliver(Callback callback, Call&& call) {
        if (!Handles(callback)) return;
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            Component& component = *components_[i];
            if (component.Overrides(callback) && component.life_->awake && !component.life_->retired)
                component.Guarded(Component::NameOf(callback), [&] { call(component); });
        }
    }

private:
    friend class Transform;
    friend class World;

    /// Where a top-level object belongs. Only the first two are in play.
    enum class Home : std::uint8_t { Scene, Kept, Loading, Template };

    explicit SceneObject(std::string objectName);
    SceneObject(const SceneObject& source);

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : components_)
            if (T* found = Component::As<T>(component.get())) all.push_back(found);
    }
    void Adopt(std::unique_ptr<Component> component, const Component::Kind* kind);
    void Remove(const Component& component);
    /// Brings IsActive up to date here and below, and sends the callbacks that follow from it.
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Ref<Component>>& affected);

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t callbacks_ = 0;
    std::uint32_t componentsVersion_ = 0;
    int layer_ = kDefaultLayer;
    Home home_ = Home::Scene;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
};

/// Destroys the object and everything below it at the end of this frame, or of the frame in which `seconds` of scaled
/// time have passed. Until then it is as alive as ever. Does nothing for an empty Ref.
void Destroy(Ref<SceneObject> object, float seconds = 0);
/// The same for one component.
void Destroy(Ref<Component> component, float seconds = 0);

/// Copies an object, live or a template, with its children and the present state of its components. Refs within the
/// copied tree point at the copies; delayed calls, routines and listeners are not copied. The copy is named after its
/// source with "(Clone)" added, keeps its source's local pose, and wakes before this returns if it is active.
SceneObject& Clone(const SceneObject& source, Ref<SceneObject> parent = {});
/// As above, at a pose in the world.
SceneObject& Clone(const SceneObject& source, const Vec3& position, const Quat& rotation, Ref<SceneObject> parent = {});

/// Lets the top-level object above `object` live through scene changes. What is detached from it later does too.
void KeepAcrossScenes(SceneObject& object);

/// While one is open, nothing wakes; when the last closes, all that is active by then wakes together. Scene and
/// template builders already run this way: open one to put something together in the middle of play.
class Assembly {
public:
    Assembly();
    ~Assembly() noexcept(false);
    Assembly(const Assembly&) = delete;
};

}  // namespace kiramo
