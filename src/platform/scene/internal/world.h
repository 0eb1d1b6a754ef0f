#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"

namespace kiramo {

/// Rises whenever any object anywhere gains or loses a component or a child: a list of what lies below an object,
/// gathered at one count, still holds the same while it stays (though some may have been switched off since). It
/// only ever rises, from one run of the game into the next as well.
std::uint64_t StructureVersion();
void NoteStructureChanged();

/// Owns every scene object and takes components through their lives.
class World {
public:
    using Home = SceneObject::Home;

    SceneObject& Create(std::string name, SceneObject* parent, const Vec3& position, const Quat& rotation);
    SceneObject& Clone(const SceneObject& source, SceneObject* parent);
    /// Changes the links only: poses and callbacks are the caller's.
    void Relink(SceneObject& object, SceneObject* parent);
    void KeepAcrossScenes(SceneObject& root);
    void ReturnToScene(SceneObject& root);
    /// The top-level objects that are in play, oldest first.
    std::vector<Ref<SceneObject>> RootsInPlay() const;
    int ObjectCount() const;

    /// Top-level objects that `build` makes go to `home`.
    void BuildInto(Home home, const std::function<void()>& build);
    /// Brings the objects of the scene that was loading into play.
    void ActivateLoaded();

    /// Wakes and enables those of `components` that are due for it, unless waking is held.
    void Wake(std::vector<Ref<Component>> components);
    void HoldWaking() { ++wakingHolds_; }
    void ReleaseWaking();
    /// Puts a component that has begun to run on the lists of the callbacks it overrides.
    void Enlist(Component& component);
    /// One of the four per-frame callbacks, for every running component. First frames that are owed come before it.
    void RunAll(Callback callback);

    void Doom(Ref<Entity> objectOrComponent, float seconds);
    void DoomAll(Home home);
    /// Only between callbacks: frees what has come due.
    void DestroyDoomed();
    void DestroyEverything();

private:
    /// The running components that want one callback, in the order in which they get it.
    struct CallList {
        struct Entry {
            std::pair<RunOrder, int> rank;
            Ref<Component> component;
        };
        std::vector<Entry> entries;
        std::vector<Entry> joining;  ///< Kept apart, so that the list never changes while it is walked.
    };

    SceneObject& Link(std::unique_ptr<SceneObject> object, SceneObject* parent, Home home);
    std::unique_ptr<SceneObject> Unlink(SceneObject& object);
    void RunList(Callback callback);
    static void Call(Component& component, Callback callback);
    static void WakeOnce(Component& component);
    static bool Retire(std::vector<Ref<Entity>>& doomed);
    static bool Retire(Component& component);
    static bool IsBelowDying(const SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    Home newRootsGoTo_ = Home::Scene;
    std::array<CallList, 4> callLists_;
    int wakingHolds_ = 0;
    std::vector<Ref<Component>> waitingToWake_;
    std::multimap<double, Ref<Entity>> doomed_;  ///< By the scaled time at which each goes.
};

}  // namespace kiramo
