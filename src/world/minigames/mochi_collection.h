#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/effects/particle_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class CharaMove;
class Collider;
class SceneObject;
class Transform;

/// The hermit's lost mochi-chans: ten little round creatures made from the template "Character/MochiChan", each at a
/// spawn point of its own about the town, that the player finds by bumping into them. The counter panel shows how
/// many are found. Once all ten are, the hermit, thanked, has them all come back to hop round him.
class MochiManager : public Component {
public:
    static inline Ref<MochiManager> Instance;

    int MaxMochi = 10;
    int CollectedMochi = 0;  ///< Never goes back.
    /// The hidden original that every creature is copied from, made on first use.
    Ref<SceneObject> MochiObj;
    std::vector<Ref<Transform>> SpawnPoints;      ///< Creature i appears at entry i.
    std::vector<Ref<Transform>> MochiClearPoint;  ///< Where they come back once all are found.
    std::vector<Ref<Transform>> MochiWalkPoints;  ///< Handed to creature 9.
    std::vector<Ref<SceneObject>> Sobjs;          ///< The creatures made so far, in order.

    static constexpr std::string_view kMochiPath = "Character/MochiChan";
    static constexpr float kMakeWait = 0.05f;
    static constexpr float kHideDelay = 1;
    /// The creature that walks off when the player comes by its fridge.
    static constexpr int kFridgeMochi = 3;

    /// Answer 1 of the hermit's question: the creatures come out and the panel shows.
    void StartMakeMochi();
    /// One more found.
    void AddMochi();
    /// The trophy, once all are found; true then. The panel goes a moment later.
    bool ClearCheck();
    void ClearShowMochi();
    void HideInvoke();
    void MochiFridgeWalk();

    /// How creature `i` moves: the same for those to find and those that come back.
    static void SetMover(CharaMove& mover, int i, const std::vector<Ref<Transform>>& walkPoints);

    void OnWake() override;
    void OnDestroy() override;

private:
    Routine MakeMochi();
    Routine ShowMochiEnd();
    void ShowCounter();
    /// A copy of the original at `point`, set to move as creature `i` does, still switched off.
    SceneObject& MakeOne(int i, const Ref<Transform>& point);
};

/// On each creature to find: the player bumping into it finds it.
class GetTriggerCollection : public Component {
public:
    enum class GType { Mochi = 0 };

    GType gtype = GType::Mochi;
    bool DoDestroy = true;
    bool MakeParticleOnDestroy = true;
    ParticleManager::Ptype ptype = ParticleManager::Ptype::Charm;

    void OnCollisionEnter(const Contact& contact) override;
};

/// By the fridge: the player coming by sends creature kFridgeMochi off.
class MochiWalkON : public Component {
public:
    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
