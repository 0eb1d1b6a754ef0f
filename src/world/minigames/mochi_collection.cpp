/*
 * Brings out copies of one template creature, counts those the player bumps into, and later brings
 * out a second round that is not collected. MakeMochi() clones the template once into a hidden
 * master, MochiObj; both rounds copy it through MakeOne(), and ShowMochiEnd() makes nothing while
 * it is empty. A collision reaches the manager through the static Instance, where AddMochi()
 * raises the count that ClearCheck() compares with MaxMochi. Sobjs lists the creatures by number,
 * which is how MochiFridgeWalk() finds its one.
 */
#include "world/minigames/mochi_collection.h"

#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "world/minigames/collection_manager.h"
#include "world/props/chara_move.h"

namespace kiramo {

namespace {
/// The shown text of a key; the key itself while no texts are loaded.
std::string Shown(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindKey(key) : std::string(key);
}
/// How each creature moves, by its number; a blank field keeps the mover's own.
struct MoverRow {
    bool autoJump;
    float interval, force, rotate;
    bool fun, zzz;
};
constexpr MoverRow kMovers[] = {
    {true, 1, 100, 0, true, false},  {true, 1, 100, 0, true, false},  {true, 1, 100, 0, false, false},
    {true, 1, 50, 0, false, false},  {false, 1, 100, 0, false, true}, {true, 0.5f, 50, 50, false, false},
    {true, 1, 100, 0, true, false},  {true, 1, 25, 0, false, false},  {true, 1, 100, 5, false, false},
    {true, 1, 100, 0, false, false},
};
/// The creature that walks a route of its own.
constexpr int kWalker = 9;
}  // namespace

void MochiManager::OnWake() {
    Instance = *this;
}

void MochiManager::OnDestroy() {
    // A manager that has already been replaced by a newer one leaves the newer one registered.
    if (Instance.Get() == this) Instance = {};
}

void MochiManager::SetMover(CharaMove& mover, int i, const std::vector<Ref<Transform>>& walkPoints) {
    // A number beyond the table leaves the mover as it was cloned, so raising MaxMochi above the
    // ten rows still gives working copies.
    if (i < 0 || i >= static_cast<int>(std::size(kMovers))) return;
    const MoverRow& row = kMovers[i];
    // These three are written for every row, so a false autoJump turns jumping off. Below, a zero
    // or false leaves the mover's value: row 8 sets Rotate to 5, row 7 does not touch it.
    mover.AutoJump = row.autoJump;
    mover.JumpInterval = row.interval;
    mover.JumpForce = row.force;
    if (row.rotate != 0) mover.Rotate = row.rotate;
    if (row.fun) mover.ParticleFun = true;
    if (row.zzz) mover.ParticleZZZ = true;
    if (i == kWalker) mover.WalkPoints = walkPoints;
}

void MochiManager::StartMakeMochi() {
    StartRoutine("MakeMochi", MakeMochi());
    ShowCounter();
}

void MochiManager::ShowCounter() {
    if (const Ref<CollectionManager> panel = CollectionManager::Instance())
        panel->Show(Shown("MOCHI-CHAN"), CollectedMochi, MaxMochi);
}

SceneObject& MochiManager::MakeOne(int i, const Ref<Transform>& point) {
    SceneObject& mochi = Clone(*MochiObj, Object());
    // The copy stays off until the caller switches it on, so its place, its movement and, in
    // ShowMochiEnd(), its components are settled first.
    mochi.SetActive(false);
    if (point) mochi.transform.SetPose(point->Position(), point->Rotation());
    if (const Ref<CharaMove> mover = mochi.Get<CharaMove>()) SetMover(*mover, i, MochiWalkPoints);
    return mochi;
}

Routine MochiManager::MakeMochi() {
    co_await Seconds(kMakeWait);
    // A later run reuses the master. If the template is not found the routine ends with no
    // creatures, though the counter is already showing.
    if (!MochiObj) {
        const Ref<SceneObject> original = Templates::Find(kMochiPath);
        if (!original) co_return;
        SceneObject& master = Clone(*original, Object());
        master.SetActive(false);
        MochiObj = master;
    }
    for (int i = 0; i < MaxMochi; ++i) {
        // With fewer spawn points than MaxMochi the remaining creatures get an empty point, and
        // MakeOne() leaves them at the pose they were cloned with.
        const Ref<Transform> point =
            i < std::ssize(SpawnPoints) ? SpawnPoints[static_cast<std::size_t>(i)] : Ref<Transform>{};
        SceneObject& mochi = MakeOne(i, point);
        Sobjs.push_back(mochi);
        mochi.SetActive(true);
        // Spreads the cloning over time: with ten creatures the last one appears about 0.5 s after
        // the start (10 × 0.05).
        co_await Seconds(kMakeWait);
    }
}

void MochiManager::AddMochi() {
    ++CollectedMochi;
    ShowCounter();
}

bool MochiManager::ClearCheck() {
    // With MaxMochi at 10, a count of 9 gives false and 10 gives true. The count never falls, so
    // later calls give true as well.
    if (CollectedMochi < MaxMochi) return false;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->MissionClear(Trophy::ID::MochiCollect);
    CallLater("HideInvoke", kHideDelay, [this] { HideInvoke(); });
    return true;
}

void MochiManager::ClearShowMochi() {
    StartRoutine("ShowMochiEnd", ShowMochiEnd());
}

Routine MochiManager::ShowMochiEnd() {
    co_await Seconds(kMakeWait);
    // Starting from an empty list keeps entry i equal to creature i in the new round.
    Sobjs.clear();
    if (!MochiObj) co_return;
    for (int i = 0; i < MaxMochi; ++i) {
        const Ref<Transform> point =
            i < std::ssize(MochiClearPoint) ? MochiClearPoint[static_cast<std::size_t>(i)] : Ref<Transform>{};
        SceneObject& mochi = MakeOne(i, point);
        Sobjs.push_back(mochi);
        // Without its collector a returned creature cannot raise CollectedMochi past MaxMochi.
        if (const Ref<GetTriggerCollection> found = mochi.Get<GetTriggerCollection>()) Destroy(found);
        if (const Ref<CharaMove> mover = mochi.Get<CharaMove>()) mover->DistantDestroy = true;
        mochi.SetActive(true);
        co_await Seconds(kMakeWait);
    }
}

void MochiManager::HideInvoke() {
    if (const Ref<CollectionManager> panel = CollectionManager::Instance()) panel->Hide();
}

void MochiManager::MochiFridgeWalk() {
    // Entry 3 exists once four creatures have been made; before that there is nobody to send off.
    if (std::ssize(Sobjs) <= kFridgeMochi) return;
    const Ref<SceneObject>& mochi = Sobjs[kFridgeMochi];
    if (!mochi || !mochi->IsActive()) return;
    if (const Ref<CharaMove> mover = mochi->Get<CharaMove>()) mover->WalkForward = true;
}

void GetTriggerCollection::OnCollisionEnter(const Contact& contact) {
    if (!contact.other || contact.other->IsTrigger() || contact.OtherObject().tag != "Player") return;
    if (gtype != GType::Mochi) return;
    // Found once: it is gone within this step.
    if (!Object().IsActive()) return;
    if (const Ref<MochiManager>& manager = MochiManager::Instance) manager->AddMochi();
    // Comes after the count and makes the IsActive() check above turn away a second contact, even
    // when DoDestroy is false and the object stays.
    Object().SetActive(false);
    if (DoDestroy) Destroy(Object());
    if (MakeParticleOnDestroy)
        if (const Ref<ParticleManager> effects = ParticleManager::Instance())
            effects->MakeParticle(Object(), ptype, true);
}

void MochiWalkON::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Player") return;
    if (const Ref<MochiManager>& manager = MochiManager::Instance) manager->MochiFridgeWalk();
}

}  // namespace kiramo
