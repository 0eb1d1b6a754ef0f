/*
 * Holds the tree of scene objects and drives components from waking to destruction. Wake goes
 * through a batch in run order; Enlist puts a running component on call lists, which RunAll walks
 * after any first frames still owed. Destruction has two stages: Doom only notes a time, and
 * DestroyDoomed later retires what is due, then unlinks and frees it. Because callbacks may make,
 * move or doom objects, the lists being walked are copied, swapped out or added to on the side.
 */
#include "platform/scene/internal/world.h"

#include <algorithm>

#include "platform/scene/clock.h"
#include "platform/scene/internal/clone_in_progress.h"
#include "platform/scene/internal/scheduler.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
// callLists_ is indexed by the callback's own value, so these four must keep the values 0 to 3.
constexpr Callback kListedCallbacks[] = {Callback::FirstFrame, Callback::Frame, Callback::LateFrame,
                                         Callback::PhysicsStep};
}

SceneObject& World::Create(std::string name, SceneObject* parent, const Vec3& position, const Quat& rotation) {
    SceneObject& object = Link(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent, newRootsGoTo_);
    if (parent) object.layer_ = parent->layer_;
    object.transform.SetLocalPose(position, rotation);
    object.RefreshActive();
    return object;
}

SceneObject& World::Clone(const SceneObject& source, SceneObject* parent) {
    std::vector<const Entity*> entities;
    source.Walk(Search::IncludeInactive, [&](const SceneObject& object) {
        entities.insert(entities.end(), {&object, &object.transform});
        for (const auto& component : object.components_) entities.push_back(component.get());
        return true;
    });
    std::unique_ptr<SceneObject> copy;
    {
        // In force only while the copy constructor runs. The list takes in inactive objects,
        // transforms and components too, so that a Ref to any of them can be led to its copy.
        const CloneInProgress cloning(entities);
        copy.reset(new SceneObject(source));
    }
    copy->name += "(Clone)";
    SceneObject& linked = Link(std::move(copy), parent, newRootsGoTo_);
    linked.RefreshActive();
    return linked;
}

SceneObject& World::Link(std::unique_ptr<SceneObject> object, SceneObject* parent, Home home) {
    NoteStructureChanged();
    object->parent_ = parent;
    object->home_ = home;
    return *(parent ? parent->children_ : roots_).emplace_back(std::move(object));
}

// The object must be linked when this is called, since the search result is used unchecked. The
// caller receives ownership: Relink passes it on to Link, while DestroyDoomed lets it go and so
// frees the object with its children.
std::unique_ptr<SceneObject> World::Unlink(SceneObject& object) {
    NoteStructureChanged();
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

void World::Relink(SceneObject& object, SceneObject* parent) {
    // Read from the root before unlinking, because KeepAcrossScenes changes the home of the root
    // alone. A child taken out of a kept tree thus becomes a kept root itself.
    const Home home = object.Root().home_;
    Link(Unlink(object), parent, home);
}

void World::KeepAcrossScenes(SceneObject& root) {
    if (root.home_ != Home::Scene && root.home_ != Home::Kept)
        throw std::logic_error(root.name + " is not in play yet: keep it across scenes when it wakes");
    root.home_ = Home::Kept;
}

void World::ReturnToScene(SceneObject& root) {
    if (root.home_ == Home::Kept) root.home_ = Home::Scene;
}

std::vector<Ref<SceneObject>> World::RootsInPlay() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : roots_)
        if (root->home_ == Home::Scene || root->home_ == Home::Kept) roots.push_back(*root);
    return roots;
}

int World::ObjectCount() const {
    int count = 0;
    for (const auto& root : roots_) root->Walk(Search::IncludeInactive, [&](SceneObject&) { return ++count > 0; });
    return count;
}

void World::BuildInto(Home home, const std::function<void()>& build) {
    // The earlier home is put back even when `build` throws; otherwise later top-level objects
    // would land in the wrong home.
    const Home before = std::exchange(newRootsGoTo_, home);
    try {
        build();
    } catch (...) {
        newRootsGoTo_ = before;
        throw;
    }
    newRootsGoTo_ = before;
}

void World::ActivateLoaded() {
    const Assembly wakeTogether;
    for (const auto& root : roots_) {
        if (root->home_ != Home::Loading) continue;
        root->home_ = Home::Scene;
        root->RefreshActive();
    }
}

void World::ReleaseWaking() {
    // Holds nest, and only the last release wakes anyone. Components that were destroyed or whose
    // object was switched off in the meantime are left out of the batch.
    if (--wakingHolds_ > 0) return;
    std::vector<Ref<Component>> waiting = std::exchange(waitingToWake_, {});
    std::erase_if(waiting, [](const Ref<Component>& component) { return !component || !component->object_->active_; });
    Wake(std::move(waiting));
}

void World::Wake(std::vector<Ref<Component>> components) {
    if (wakingHolds_ > 0) {
        waitingToWake_.insert(waitingToWake_.end(), components.begin(), components.end());
        return;
    }
    const auto orderOf = [](const Ref<Component>& component) { return component->kind_->order; };
    std::ranges::sort(components, {}, [&](const Ref<Component>& c) { return std::pair(orderOf(c), c->InstanceId()); });

    // Everything in the batch wakes, even what an earlier waker has just switched off: a panel that hides itself on
    // waking still has labels that must find their texts.
    for (auto first = components.begin(); first != components.end();) {
        // Takes one run order at a time. With A in an earlier order than B and C, A wakes and may
        // start running first; then B and C both wake before either of them runs.
        const auto last = std::ranges::upper_bound(first, components.end(), orderOf(*first), {}, orderOf);
        for (const Ref<Component>& component : std::ranges::subrange(first, last)) WakeOnce(*component);
        for (; first != last; ++first) (*first)->RefreshRunning();
    }
}

void World::WakeOnce(Component& component) {
    // Marked before the callback, so a second request made from inside OnWake does nothing.
    if (std::exchange(component.life_->awake, true)) return;
    component.life_->waking = true;
    component.Guarded("OnWake", [&] { component.OnWake(); });
    component.life_->waking = false;
}

void World::Enlist(Component& component) {
    // Call refuses other callbacks until the first frame is done, so a component without one
    // counts as having had it.
    if (!component.Overrides(Callback::FirstFrame)) component.life_->hadFirstFrame = true;
    for (const Callback callback : kListedCallbacks) {
        // The listed bit stays set while an entry exists, so switching a component off and on
        // again does not list it twice.
        if (!component.Overrides(callback) || (component.life_->listed & Component::Bit(callback))) continue;
        if (callback == Callback::FirstFrame && component.life_->hadFirstFrame) continue;
        component.life_->listed |= Component::Bit(callback);
        callLists_[static_cast<int>(callback)].joining.push_back(
            {{component.kind_->order, component.InstanceId()}, component});
    }
}

// Repeats because an OnFirstFrame may bring in components that owe a first frame of their own.
void World::RunAll(Callback callback) {
    while (!callLists_[static_cast<int>(Callback::FirstFrame)].joining.empty()) RunList(Callback::FirstFrame);
    if (callback != Callback::FirstFrame) RunList(callback);
}

void World::RunList(Callback callback) {
    auto& [entries, joining] = callLists_[static_cast<int>(callback)];
    if (!joining.empty()) {
        std::ranges::sort(joining, {}, &CallList::Entry::rank);
        const auto joined = entries.insert(entries.end(), joining.begin(), joining.end());
        std::ranges::inplace_merge(entries, joined, {}, &CallList::Entry::rank);
        joining.clear();
    }
    // Compacts the list in place while walking it: `kept` never passes the current entry.
    // First-frame entries go after one visit, and a component that is not running loses its bit,
    // so that Enlist can list it again later.
    auto kept = entries.begin();
    for (const CallList::Entry& entry : entries) {
        Component* component = entry.component.Get();
        if (!component) continue;
        if (component->life_->running && callback != Callback::FirstFrame)
            *kept++ = entry;
        else
            component->life_->listed &= ~Component::Bit(callback);
        if (component->life_->running) Call(*component, callback);
    }
    entries.erase(kept, entries.end());
}

void World::Call(Component& component, Callback callback) {
    if (callback == Callback::FirstFrame) component.life_->hadFirstFrame = true;
    // Can happen when a component was switched off before its first frame and an earlier one in
    // this very pass switches it on. It is skipped here and gets its first frame before the next
    // callback.
    if (!component.life_->hadFirstFrame) return;
    component.Guarded(Component::NameOf(callback), [&] {
        switch (callback) {
            case Callback::FirstFrame: return component.OnFirstFrame();
            case Callback::Frame: return component.OnFrame();
            case Callback::LateFrame: return component.OnLateFrame();
            default: return component.OnPhysicsStep();
        }
    });
}

void World::Doom(Ref<Entity> objectOrComponent, float seconds) {
    if (objectOrComponent) doomed_.emplace(DueTime(seconds), objectOrComponent);
}

void World::DoomAll(Home home) {
    for (const auto& root : roots_)
        if (root->home_ == home) Doom(*root, 0);
}

/// Switches all of `doomed` off, then sends OnDestroy while each can still see the others. A child that is taken out
/// before its turn lives on; one whose turn has come joins `doomed`, wherever it is put afterwards. Answers whether
/// there was anyone to send to, since those callbacks may bring more under a doomed object.
bool World::Retire(std::vector<Ref<Entity>>& doomed) {
    std::vector<Ref<Component>> alone, withTheirObjects;
    for (const Ref<Entity>& entity : doomed) {
        if (auto* object = dynamic_cast<SceneObject*>(entity.Get())) {
            object->dying_ = true;
            object->RefreshActive();
            std::ranges::copy(object->GetAllInChildren<Component>(Search::IncludeInactive),
                              std::back_inserter(withTheirObjects));
        } else if (entity) {
            alone.push_back(static_cast<Component*>(entity.Get()));
        }
    }

    bool retiredAny = false;
    for (const Ref<Component>& component : alone) retiredAny |= Retire(*component);
    // The list was gathered before any OnDestroy ran, so each object's place is checked again: a
    // child moved to a living parent by an earlier callback is passed over.
    for (const Ref<Component>& component : withTheirObjects) {
        SceneObject& object = *component->object_;
        if (!IsBelowDying(object)) continue;
        // From its turn on the object is doomed in its own right, so moving it out from under its
        // parent no longer saves it.
        if (!std::exchange(object.dying_, true)) doomed.push_back(object);
        retiredAny |= Retire(*component);
    }
    return retiredAny;
}

bool World::Retire(Component& component) {
    if (std::exchange(component.life_->retired, true)) return false;
    component.RefreshRunning();
    // A component that never woke gets no OnDestroy. Routines are stopped afterwards, so that
    // those started in the callback end too.
    if (component.life_->awake) component.Guarded("OnDestroy", [&] { component.OnDestroy(); });
    component.StopAllRoutines();
    return true;
}

bool World::IsBelowDying(const SceneObject& object) {
    return object.dying_ || (object.parent_ && IsBelowDying(*object.parent_));
}

void World::DestroyDoomed() {
    // Looks again after each batch, since an OnDestroy may doom more that is due at once. A batch
    // leaves doomed_ before its callbacks run, and Retire repeats until a round finds no one new.
    while (!doomed_.empty() && doomed_.begin()->first <= Clock::Now()) {
        const auto notYet = doomed_.upper_bound(Clock::Now());
        std::vector<Ref<Entity>> due;
        for (auto entry = doomed_.begin(); entry != notYet; ++entry) due.push_back(entry->second);
        doomed_.erase(doomed_.begin(), notYet);

        while (Retire(due)) continue;
        Service<Scheduler>().DropEndedRoutines();  // Their locals may still refer to their owners.
        // An entity doomed twice, or already freed with its parent, is null by its turn and
        // matches neither case.
        for (const Ref<Entity>& entity : due) {
            if (auto* object = dynamic_cast<SceneObject*>(entity.Get()))
                Unlink(*object);
            else if (auto* component = dynamic_cast<Component*>(entity.Get()))
                component->object_->Remove(*component);
        }
    }
}

void World::DestroyEverything() {
    HoldWaking();  // For good: what is made from now on must not go on to make more.
    // Objects made by an OnDestroy are taken in the next round. They have not woken, so they get
    // no OnDestroy and the rounds come to an end.
    while (!roots_.empty()) {
        for (const auto& root : roots_) Doom(*root, 0);
        DestroyDoomed();
    }
}

}  // namespace kiramo
