/*
 * Stages a wedding in the chapel, and makes a bell drop once its health is used up.
 * CharacterBeginCheck posts the notice, starts ShowRoutine when the hub's position is inside, and
 * after the window asks CharacterHide to clear up. ShowRoutine brings the bride, then two rows of
 * guests through SeatGuest, and switches OnFrame on last; the trophy hangs on the bride's Health,
 * the one entry it adds to m_EnemyHealth. CharacterHide declines while the bride is on screen,
 * leaving Showed set so that a later check tries again. The bell shares no state with the manager.
 */
#include "world/events/chapel_event_manager.h"

#include <algorithm>

#include "characters/character_status.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/ragdoll/ragdoll_manager.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "world/events/event_convention.h"

namespace kiramo {

namespace {
void TakeRagdoll(SceneObject& character, int sex) {
    const Ref<RagdollManager>& ragdolls = RagdollManager::Instance;
    const Ref<RagdollGenerater> ragdoll = character.Get<RagdollGenerater>();
    if (!ragdolls || !ragdoll) return;
    ragdoll->RagdollSet(sex == 1 ? ragdolls->RagdollGirlAltRig : ragdolls->RagdollBoyAltRig);
}

/// A copy of the template by its path, shown only once it is placed. None for a path the town does not have.
Ref<SceneObject> Make(const std::string& path) {
    const Ref<SceneObject> original = Templates::Find(path);
    if (!original) return {};
    SceneObject& made = Clone(*original);
    made.SetActive(false);
    return made;
}

void Remove(const Ref<SceneObject>& character) {
    if (!character) return;
    character->SetActive(false);
    Destroy(character);
}

// The link in the character's status comes first; the search through the children is the fallback
// and takes in inactive ones, as a hidden part may carry the switch.
Ref<IsRendered> VisibilitySwitch(const SceneObject& character) {
    if (const Ref<CharacterStatus> status = character.Get<CharacterStatus>(); status && status->m_IsRendered)
        return status->m_IsRendered;
    return character.GetInChildren<IsRendered>(Search::IncludeInactive);
}

void ShowMeshAndRoot(const CharacterAI& brain) {
    if (brain.Mesh) brain.Mesh->SetActive(true);
    if (brain.Root) brain.Root->SetActive(true);
}
}  // namespace

bool ChapelEventManager::InChapel(float x, float y, float z) {
    return 250 < x && x < 321 && y > 5.9f && -229 < z && z < -54;
}

void ChapelEventManager::OnWake() {
    Instance = *this;
    // Taken from the bride that stands in the scene, before ShowRoutine replaces Hanayome with a
    // copy. ResetCharacter returns whichever bride is current to this spot.
    if (Hanayome) PosYome = Hanayome->transform.Position();
    SetEnabled(false);
}

void ChapelEventManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void ChapelEventManager::CharacterBeginCheck() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!hub) return;
    if (!EventConvention::InWindow(hub->GameTime, static_cast<float>(kBeginTime), static_cast<float>(kEndTime))) {
        if (Showed) CharacterHide();
        return;
    }
    if (!EventBegined) {
        EventBegined = true;
        if (const Ref<TrophyManager> trophies = TrophyManager::Instance();
            !trophies || !trophies->MissionCheck(Trophy::ID::Event_Wedding1))
            EventConvention::PostNotice(std::string(kNotice), kBeginTime, kEndTime);
    }
    if (InChapel(hub->Mx, hub->My, hub->Mz) && !Showed) CharacterShow();
}

// Has no guard of its own: CharacterBeginCheck tests Showed before calling, and a direct call
// while the wedding is out would bring in a second set of guests.
void ChapelEventManager::CharacterShow() {
    StartRoutine("CharacterShow", ShowRoutine());
}

void ChapelEventManager::SeatGuest(SceneObject& guest, const Transform& point, const std::string& greeting,
                                   const Ref<SitObject>& seat) {
    guest.transform.SetPose(point.Position(), point.Rotation());
    guest.SetActive(true);
    if (!greeting.empty())
        if (const Ref<ChatEvent> speech = guest.Get<ChatEvent>()) speech->str_Aisatu = greeting;
    if (!seat) return;
    if (const Ref<CharacterStatus> status = guest.Get<CharacterStatus>()) status->MySeat = seat->Object();
    const Ref<Sit> sit = guest.Get<Sit>();
    const Ref<CharacterMover> mover = guest.Get<CharacterMover>();
    if (!sit || !mover) return;
    // The seat has to be given before the ability starts, as the call below does not pass it on.
    sit->SetSitObject(*seat);
    mover->TryStartAbility(*sit);
}

Routine ChapelEventManager::ShowRoutine() {
    Showed = true;
    // When no copy can be made, Hanayome keeps what it held, so a bride placed in the scene takes
    // the part and her Health is the one that counts.
    if (const Ref<SceneObject> bride = Make(HanayomeFilePath)) {
        Hanayome = bride;
        TakeRagdoll(*bride, 1);
        EventConvention::TagByFriendlyFire(*bride);
        bride->SetActive(true);
    }
    co_await Seconds(kBrideWait);
    co_await Seconds(kBrideWait);
    if (Hanayome)
        if (const Ref<Health> health = Hanayome->Get<Health>()) m_EnemyHealth.push_back(health);

    // Every guest is made from the template as the first was, standing, and then sat down on its own seat.
    for (std::size_t i = 0; i < PosMan.size() && i < kMen; ++i) {
        const Ref<SceneObject> man = Make(SanretuManfilePath);
        if (!man || !PosMan[i]) break;
        TakeRagdoll(*man, 0);
        Man.push_back(man);
        // There may be fewer seats than points: a guest whose index is past the seat list gets an
        // empty seat and is left standing.
        SeatGuest(*man, *PosMan[i], SanretuManTxt[i], i < SitObjMan.size() ? SitObjMan[i] : Ref<SitObject>{});
        co_await Seconds(kGuestWait);
    }
    // The next material to hand out, going round the list: with three materials, women 0 to 4 get
    // 0, 1, 2, 0, 1. It moves on only when a mesh took one, so a model without the named parts
    // uses none up. The test for an empty list also keeps the remainder from dividing by zero.
    std::size_t material = 0;
    for (std::size_t j = 0; j < PosWoman.size() && j < kWomen; ++j) {
        const Ref<SceneObject> woman = Make(SanretuWomanFilePath);
        if (!woman || !PosWoman[j]) break;
        TakeRagdoll(*woman, 1);
        Woman_List.push_back(woman);
        if (!SanretuWomanMate.empty())
            if (const Ref<SceneObject> model = woman->FindChild(kWomanModel))
                if (const Ref<SceneObject> mesh = model->FindChild(kWomanMesh))
                    if (const Ref<Model> renderer = mesh->Get<Model>()) {
                        renderer->SetMaterial(SanretuWomanMate[material]);
                        material = (material + 1) % SanretuWomanMate.size();
                    }
        SeatGuest(*woman, *PosWoman[j], SanretuWomanTxt[j], j < SitObjWoman.size() ? SitObjWoman[j] : Ref<SitObject>{});
        co_await Seconds(kGuestWait);
    }
    EventBegined = true;
    SetEnabled(true);
}

void ChapelEventManager::OnFrame() {
    // A second wedding switches the manager on again; Clear then prevents a second grant.
    if (Clear || std::ranges::find(kPollSlots, *SystemManager::FrameCnt) == std::end(kPollSlots)) return;
    if (!EventConvention::AllDown(m_EnemyHealth)) return;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
        trophies->MissionClear(Trophy::ID::Event_Wedding1);
    Clear = true;
    SetEnabled(false);
}

void ChapelEventManager::CharacterHide() {
    if (Hanayome) {
        // Nothing has been touched yet when this returns, so the whole wedding stays, guests
        // included. With no IsRendered to ask, the removal goes ahead.
        if (const Ref<IsRendered> seen = VisibilitySwitch(*Hanayome); seen && seen->_isRendered) return;
    }
    // A show still bringing its guests in would seat them after everyone had gone.
    StopRoutines("CharacterShow");
    if (Hanayome) Remove(Hanayome);
    Hanayome = {};
    for (const Ref<SceneObject>& guest : Man) Remove(guest);
    for (const Ref<SceneObject>& guest : Woman_List) Remove(guest);
    Man.clear();
    Woman_List.clear();
    // Emptied along with the guests, or the next show would add its bride beside the entry of the
    // old one.
    m_EnemyHealth.clear();
    Showed = false;
}

void ChapelEventManager::ResetCharacter() {
    if (!Hanayome) return;
    SceneObject& bride = *Hanayome;
    const Ref<CharacterAI> brain = bride.Get<CharacterAI>();
    if (brain) brain->ChangeMoveMode(CharacterAI::MoveMode::Idle);
    if (const Ref<ChatEvent> speech = bride.Get<ChatEvent>()) speech->str_Aisatu = kResetGreeting;
    if (const Ref<CharacterRespawner> respawner = bride.Get<CharacterRespawner>()) respawner->SpawnLocal(PosYome, {});
    if (brain) {
        brain->CharaView(true);
        ShowMeshAndRoot(*brain);
    }
    if (const Ref<CharacterMover> mover = bride.Get<CharacterMover>()) mover->StopAllAbilities();
    bride.transform.SetPosition(PosYome);
    // Repeats the settings above after the respawn and StopAllAbilities, so that Idle and the
    // shown mesh hold whatever those two steps changed.
    if (brain) {
        brain->ChangeMoveMode(CharacterAI::MoveMode::Idle);
        brain->CharaView(true);
        ShowMeshAndRoot(*brain);
    }
}

void ChapelBellFallTriger::Damage(float amount, const Vec3& position, const Vec3& force, float radius,
                                  Ref<SceneObject> attacker, Ref<Collider> hit) {
    // The base takes the damage first, as FallStart reads the health that is left; the other order
    // would let the bell fall one hit late.
    CharacterHealth::Damage(amount, position, force, radius, std::move(attacker), std::move(hit));
    FallStart();
}

void ChapelBellFallTriger::FallStart() {
    if (CurrentHealth() > 0) return;
    if (const Ref<PhysicsBody> body = Object().Get<PhysicsBody>()) {
        body->SetFrozen(Freeze::None);
        // Lifting the freeze may not move a body that is asleep; it has to be awake for gravity to
        // act on it.
        body->WakeUp();
    }
    Fall = true;
}

void ChapelBellFallTriger::OnCollisionEnter(const Contact& /*contact*/) {
    SoundPlay();
    // A second way in: a bell whose health ran out by another route than Damage lets go at its
    // next contact. Once Fall is set, further contacts call SoundPlay and nothing else.
    if (!Fall) FallStart();
}

}  // namespace kiramo
