/*
 * Implements the tree of scene objects: layers, activity, parents, searches, components and
 * cloning. Creating, relinking, waking and destroying go through the World service, while this
 * code works out which objects and components a change affects. Whether an object is active is
 * stored rather than computed on demand, so a change of switch or parent ends in RefreshActive,
 * which spreads the result downwards. Separate counters rise when an object's handled callbacks or
 * its components change.
 */
#include "platform/scene/scene_object.h"

#include <stdexcept>

#include "platform/scene/internal/handlers.h"
#include "platform/scene/internal/scheduler.h"
#include "platform/scene/internal/world.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
std::uint64_t handlersVersion = 0;
std::uint64_t structureVersion = 0;

// The version rises only if the mask differs, so adding a second component with the same callbacks
// leaves it alone.
void SetCallbacks(std::uint32_t& callbacks, std::uint32_t handled) {
    if (std::exchange(callbacks, handled) != handled) ++handlersVersion;
}
}  // namespace

std::uint64_t HandlersVersion() {
    return handlersVersion;
}

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)), transform(*this) {}

// The copy starts with active_ false whatever the source's state, so the next RefreshActive sees a
// change and collects its components for waking.
SceneObject::SceneObject(const SceneObject& source)
    : Entity(source),
      name(source.name),
      tag(source.tag),
      transform(*this, source.transform),
      callbacks_(source.callbacks_),
      layer_(source.layer_),
      activeSelf_(source.activeSelf_) {
    for (const auto& component : source.components_)
        components_.emplace_back(component->kind_->copy(*component))->object_ = this;
    // Plain new, since the copy constructor is private and std::make_unique could not reach it.
    for (const auto& child : source.children_) children_.emplace_back(new SceneObject(*child))->parent_ = this;
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, const Vec3& position, const Quat& rotation) {
    return Service<World>().Create(std::move(name), nullptr, position, rotation);
}

SceneObject& SceneObject::AddChild(std::string childName, const Vec3& localPosition, const Quat& localRotation) {
    return Service<World>().Create(std::move(childName), this, localPosition, localRotation);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("there is no layer " + std::to_string(layer));
    if (std::exchange(layer_, layer) == layer) return;
    Deliver(Callback::LayerChanged, [](Component& component) { component.OnLayerChanged(); });
}

void SceneObject::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    // Works on a copy of the list, because OnLayerChanged may move objects along the way.
    for (const Ref<SceneObject>& child : Children()) child->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    // A top-level object has no parent to ask, so its home decides: one that is loading or a
    // template stays inactive even when switched on.
    SpreadActive(parent_ ? parent_->active_ : home_ == Home::Scene || home_ == Home::Kept, affected);
    if (affected.empty()) return;
    if (active_) return Service<World>().Wake(std::move(affected));
    Service<Scheduler>().StopRoutinesOnInactiveObjects();
    for (const Ref<Component>& component : affected) component->RefreshRunning();
}

void SceneObject::SpreadActive(bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && activeSelf_ && !dying_;
    // An unchanged state ends the descent, since nothing below can have changed through it. A
    // child that is switched off stays inactive when its parent comes on, and its whole subtree is
    // skipped.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) affected.push_back(*component);
    for (const auto& child : children_) child->SpreadActive(active, affected);
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent.Get() == parent_) return;
    // IsWithin is also true for the object itself, so this rejects both itself and its descendants
    // as parents. Either would close a loop, and the recursion in Root and Path would never end.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");

    // Read before relinking, while the old parent still counts. With no rotation or scaling, a
    // child at local x 2 under a parent at x 10 stands at 12; moved to the top, it stays at 12
    // with WorldPose and lands at 2 with LocalPose.
    const Vec3 position = transform.Position(), scale = transform.Scale();
    const Quat rotation = transform.Rotation();
    Service<World>().Relink(*this, parent.Get());
    transform.MarkMoved();
    if (keep == Keep::WorldPose) {
        transform.SetPose(position, rotation);
        transform.SetScale(scale);
    }

    // Gathered before any callback runs, because callbacks may change the hierarchy and a Walk
    // must not see that happen.
    std::vector<Ref<SceneObject>> interested;
    Walk(Search::IncludeInactive, [&](SceneObject& object) {
        if (object.Handles(Callback::Reparented)) interested.push_back(object);
        return true;
    });
    RefreshActive();
    for (const Ref<SceneObject>& object : interested)
        object->Deliver(Callback::Reparented, [](Component& component) { component.OnReparented(); });
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(*child);
    return children;
}

// For "Mesh/face" it looks for a child called "Mesh", then searches that child for "face". If the
// first "Mesh" has no "face", the next sibling of that name is tried.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        if (Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    Ref<SceneObject> found;
    Walk(Search::IncludeInactive, [&](SceneObject& object) {
        if (&object != this && object.name == descendantName) found = object;
        return !found;
    });
    return found;
}

std::uint64_t StructureVersion() {
    return structureVersion;
}

void NoteStructureChanged() {
    ++structureVersion;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

// The owner and kind are filled in only after construction, so a component's constructor cannot
// rely on them. On an inactive object the component stays asleep until the object becomes active.
void SceneObject::Adopt(std::unique_ptr<Component> component, const Component::Kind* kind) {
    Component& added = *components_.emplace_back(std::move(component));
    ++componentsVersion_;
    NoteStructureChanged();
    added.object_ = this;
    added.kind_ = kind;
    SetCallbacks(callbacks_, callbacks_ | kind->callbacks);
    if (active_) Service<World>().Wake({added});
}

void SceneObject::Remove(const Component& component) {
    std::erase_if(components_, [&](const auto& own) { return own.get() == &component; });
    ++componentsVersion_;
    NoteStructureChanged();
    // Rebuilt from the components that remain, as another one may handle the same callback. With
    // masks 011 and 110, removing the first must leave 110, not 100.
    std::uint32_t handled = 0;
    for (const auto& own : components_) handled |= own->kind_->callbacks;
    SetCallbacks(callbacks_, handled);
}

void Destroy(Ref<SceneObject> object, float seconds) {
    Service<World>().Doom(object, seconds);
}

void Destroy(Ref<Component> component, float seconds) {
    Service<World>().Doom(component, seconds);
}

SceneObject& Clone(const SceneObject& source, Ref<SceneObject> parent) {
    return Service<World>().Clone(source, parent.Get());
}

SceneObject& Clone(const SceneObject& source, const Vec3& position, const Quat& rotation, Ref<SceneObject> parent) {
    // Without this the copy would wake at its source's local pose, before the requested one is
    // set.
    const Assembly untilPlaced;
    SceneObject& copy = Clone(source, parent);
    copy.transform.SetPose(position, rotation);
    return copy;
}

void KeepAcrossScenes(SceneObject& object) {
    Service<World>().KeepAcrossScenes(object.Root());
}

Assembly::Assembly() {
    Service<World>().HoldWaking();
}

// Waking may throw from here; a destructor is noexcept by default, and an exception leaving it
// would end the program.
Assembly::~Assembly() noexcept(false) {
    Service<World>().ReleaseWaking();
}

}  // namespace kiramo
