// The body swap: a made character's playable body taking its stand-in's place in the town, and a change of clothes
// at a changing spot.
#include "charamake/chara_make_dummy.h"

#include <string>

#include "characters/character_status.h"
#include "characters/controller/carry.h"
#include "characters/controller/die.h"
#include "characters/controller/generic_action.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/ragdoll/ragdoll_manager.h"
#include "characters/student_manager/student_manager.h"
#include "charamake/chara_make_manager.h"
#include "charamake/chara_make_tpc_manager.h"
#include "charamake/material_change_color_info.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/melee_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_events.h"
#include "platform/character/character_player_input.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/character/respawner.h"
#include "platform/character/weapons/melee_weapon.h"
#include "platform/motion/head_aim.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "vehicles/cars/drive_vehicle.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/segway/segway_ride.h"
#include "world/doors/enemy_hit_trigger.h"

namespace kiramo {

namespace {
// The child of the head bone that carries the face: OnFirstFrame records its position and MoveHead
// moves it between bodies.
constexpr const char* kFaceName = "face";
// One delay for both ways of handing over weapons: the CallLater in ChangeStart and the
// WeaponReflectAfter in WeaponLoadAndDestroy.
constexpr float kWeaponsAfter = 1;
constexpr const char* kRemovedFromNames = "(Clone)";

// Matches case, which is why the face rows list both "Swim" and "swim".
bool Holds(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}
// Bodies differ in the components they have, so an absent one is passed over.
template <class T>
void Switch(const Ref<T>& component, bool on) {
    if (component) component->SetEnabled(on);
}
Ref<Transform> BoneOf(const SceneObject& body, Bone bone) {
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    return skeleton ? skeleton->Find(bone) : Ref<Transform>{};
}
// Returns the component the body has, or adds one, so a second call does not add a duplicate.
template <class T>
T& Ensure(SceneObject& body) {
    if (const Ref<T> found = body.Get<T>()) return *found;
    return body.Add<T>();
}
// Removes the mark as often as it occurs: "Boku(Clone)(Clone)" becomes "Boku". Each search starts
// again from the front, and the loop ends because each pass shortens the name.
std::string WithoutClone(std::string name) {
    for (std::size_t at = name.find(kRemovedFromNames); at != std::string::npos; at = name.find(kRemovedFromNames))
        name.erase(at, std::string_view(kRemovedFromNames).size());
    return name;
}

/// Where a face sits on a body it is moved onto at a changing spot, by words of the body's name, for the boy and the
/// girl; the first row that matches decides.
struct SpotFaceRow {
    std::vector<std::string_view> words;
    Vec3 boy, girl;
};
// Order matters: a name holding both "Gym" and "Swim" takes the "Gym" row, so a boy's face goes to
// (0, -0.018, -0.0206). Positions are local to the head bone. Names that match no row keep the
// HeadPos of the character played.
const SpotFaceRow kSpotFaceRows[] = {
    {{"Boku", "mirekaItokoBody"}, {0, -0.022f, -0.016f}, {0, 0.0333f, 0.026f}},
    {{"Jaji", "Gym"}, {0, -0.018f, -0.0206f}, {0, 0.045f, -0.0062f}},
    {{"Rikujo"}, {0, -0.016f, 0}, {0, -0.0192f, 0.0155f}},
    {{"Hakutyo"}, {0, -0.016f, 0}, {0, 0.0336f, -0.0062f}},
    {{"Swim", "swim"}, {0, -0.003f, 0}, {0, 0.0336f, -0.0062f}},
};

/// The hints and how each ability is started and stopped come over from the old body's abilities to the new one's.
void CopyAbilities(SceneObject& from, SceneObject& to, bool altRig) {
    // An ability found through Get is filled in only if the new body already has it; Ride and
    // Sleep go through Ensure and are added when missing.
    if (const Ref<Sit> sit = to.Get<Sit>()) {
        const Ref<Sit> old = from.Get<Sit>();
        // The new body's own build decides first: on the alternative rig or in an animal suit the
        // old height type would be wrong for it, so Middle1 is set even when the old body has a
        // Sit.
        if (altRig || CharaMakeManager::IsAnimalSuit(to.name))
            sit->CharacterHeightType = CharacterHeightTypeID::Middle1;
        else if (old)
            sit->CharacterHeightType = old->CharacterHeightType;
        if (old) {
            sit->m_TextIndicator = old->m_TextIndicator;
            sit->indicatorName = old->indicatorName;
            sit->startType = old->startType;
            sit->stopType = old->stopType;
        }
    }
    Ride& ride = Ensure<Ride>(to);
    // Set whether or not the old body had a Ride, so a newly added one answers to the same input
    // as the generic action and sleep.
    ride.inputName = "Action";
    if (const Ref<Ride> old = from.Get<Ride>()) ride.indicatorName = old->indicatorName;
    if (const Ref<GenericAction> action = to.Get<GenericAction>()) {
        if (const Ref<GenericAction> old = from.Get<GenericAction>()) {
            action->m_TextIndicator = old->m_TextIndicator;
            action->indicatorName = old->indicatorName;
            action->startType = old->startType;
            action->stopType = old->stopType;
            action->StopOnSitEnd = old->StopOnSitEnd;
        }
        action->inputName = "Action";
    }
    // The three depths come over together, so the new body starts, floats and stands in water at
    // the same depths as the old one.
    if (const Ref<SwimAbility> swim = to.Get<SwimAbility>())
        if (const Ref<SwimAbility> old = from.Get<SwimAbility>()) {
            swim->startDepth = old->startDepth;
            swim->floatDepth = old->floatDepth;
            swim->standDepth = old->standDepth;
        }
    Sleep& sleep = Ensure<Sleep>(to);
    if (const Ref<Sleep> old = from.Get<Sleep>()) {
        sleep.m_TextIndicator = old->m_TextIndicator;
        sleep.indicatorName = old->indicatorName;
        sleep.startType = old->startType;
        sleep.stopType = old->stopType;
    }
    sleep.inputName = "Action";
    if (const Ref<SegwayRide> segway = to.Get<SegwayRide>())
        if (const Ref<SegwayRide> old = from.Get<SegwayRide>()) segway->m_TextIndicator = old->m_TextIndicator;
    if (const Ref<DriveVehicle> drive = to.Get<DriveVehicle>())
        if (const Ref<DriveVehicle> old = from.Get<DriveVehicle>()) drive->m_TextIndicator = old->m_TextIndicator;
    // The climbing hint is for the character, shown once whichever body it wears.
    if (const Ref<Fly> fly = to.Get<Fly>())
        if (const Ref<Fly> old = from.Get<Fly>()) fly->Flied = old->Flied;
}

/// The fists, the carry and the way of falling come over too; the new body falls in its own template.
void CopyFighting(SceneObject& from, SceneObject& to, bool altRig, int sex) {
    // The fist is copied only when the new body has no MeleeAbility of its own and has a right
    // hand to hold it. It is cloned rather than borrowed, because the old body is destroyed when
    // the swap ends.
    if (const Ref<MeleeAbility> old = from.Get<MeleeAbility>(); old && old->weapon && !to.Get<MeleeAbility>())
        if (const Ref<Transform> hand = BoneOf(to, Bone::RightHand)) {
            const SceneObject& fist = old->weapon->Object();
            SceneObject& copy = Clone(fist, hand->Object());
            // The clone hangs under the new hand, so the original's local pose puts it in the same
            // place relative to that hand.
            copy.transform.SetLocalPose(fist.transform.LocalPosition(), fist.transform.LocalRotation());
            to.Add<MeleeAbility>().weapon = copy.Get<MeleeWeapon>();
        }
    if (const Ref<Carry> old = from.Get<Carry>()) {
        Carry& carry = Ensure<Carry>(to);
        carry.m_TextIndicator = old->m_TextIndicator;
        carry.indicatorName = old->indicatorName;
    }
    if (const Ref<Die> old = from.Get<Die>())
        if (const Ref<Die> die = to.Get<Die>()) die->ragdollDeath = old->ragdollDeath;
    // A body that had no RagdollGenerater gives its successor none. Otherwise the template is
    // picked by sex and rig, not copied from the old body, since it has to fit the new one.
    if (!from.Get<RagdollGenerater>()) return;
    RagdollGenerater& ragdoll = Ensure<RagdollGenerater>(to);
    if (const Ref<RagdollManager> manager = RagdollManager::Instance) ragdoll.RagdollSet(manager->For(sex, altRig));
}

/// A swap refills health and shield to the old body's maximum.
void CopyHealth(SceneObject& from, SceneObject& to) {
    const Ref<Health> old = from.Get<Health>();
    const Ref<Health> health = to.Get<Health>();
    if (!old || !health) return;
    // Limits are written before the amounts. An old body at 20 of 100 gives a new one at 100 of
    // 100.
    health->maxHealth = old->maxHealth;
    health->SetHealth(old->maxHealth);
    health->maxShield = old->maxShield;
    health->SetShield(old->maxShield);
}
}  // namespace

void CharaMakeDummy::OnFirstFrame() {
    if (Initialize) return;
    // Set before the tests below, so a first try that gives up is not repeated.
    Initialize = true;
    const Ref<CharaMakeManager> maker = CharaMakeManager::Instance;
    if (!maker) return;
    // Runs before the holder's Characters are read, since the body to put on is looked up there by
    // CharaNum.
    maker->MakeTPC(CharaNum);
    const Ref<CharaMakeTPCManager> holder = CharaMakeTPCManager::Instance;
    if (!holder) return;
    const Ref<SceneObject> body = CharaNum >= 0 && CharaNum < static_cast<int>(holder->Characters.size())
                                      ? holder->Characters[static_cast<std::size_t>(CharaNum)]
                                      : Ref<SceneObject>{};
    // Without a body to put on, the stand-in stays the character.
    if (!body) {
        Log::Error("No made body for character " + std::to_string(CharaNum) + ": " + Object().name + " stays");
        return;
    }
    ChangeStart(*body);
    if (const Ref<SystemManager> hub = SystemManager::Instance) {
        // CharaNum was found to be in range when the body was looked up, so the cast cannot wrap
        // here; each hub list is still checked against its own size.
        const std::size_t n = static_cast<std::size_t>(CharaNum);
        if (n < hub->m_CharacterFileName.size() && hub->ChangeCharacter[n])
            hub->m_CharacterFileName[n] = WithoutClone(hub->ChangeCharacter[n]->name);
        if (const Ref<CharacterStatus> status = body->Get<CharacterStatus>(); status && status->Headtrm)
            if (const Ref<SceneObject> face = status->Headtrm->Object().FindChild(kFaceName))
                if (n < hub->m_CharacterFacePos.size()) hub->m_CharacterFacePos[n] = face->transform.LocalPosition();
        if (const Ref<MaterialChangeColorInfo> info = body->Get<MaterialChangeColorInfo>();
            info && n < hub->m_CharacterMaterials.size())
            hub->m_CharacterMaterials[n] = info->m_mate;
    }
    // Only switched off: the call booked in ChangeStart still uses this component, and
    // WeaponLoadAndDestroyInvoke destroys the object.
    Object().SetActive(false);
}

void CharaMakeDummy::ChangeStart(SceneObject& new_Character) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    const Ref<CharaMakeManager> maker = CharaMakeManager::Instance;
    // At a changing spot it is the character being played who changes, so the number comes from
    // the hub and replaces the one set on this component.
    if (!maker) CharaNum = hub->m_CharaNum;
    SceneObject& old = Object();
    const bool altRig = SystemManager::isAltRigModel(new_Character);

    CopyAbilities(old, new_Character, altRig);
    const Ref<CharacterStatus> oldStatus = old.Get<CharacterStatus>();
    // An old body without a status is treated as sex 0 when the ragdoll template is chosen.
    CopyFighting(old, new_Character, altRig, oldStatus ? oldStatus->Sex : 0);
    if (const Ref<CharacterStatus> status = new_Character.Get<CharacterStatus>(); status && status->lookatIK) {
        // With both weights at 0 the look-at has no pull on the head or eyes when the new body
        // starts.
        status->lookatIK->headWeight = 0;
        status->lookatIK->eyesWeight = 0;
    }
    const Ref<ChatEvent> oldSpeech = old.Get<ChatEvent>(), newSpeech = new_Character.Get<ChatEvent>();
    if (oldSpeech && newSpeech) newSpeech->DeepCopy(*oldSpeech);
    Switch(old.Get<Respawner>(), false);
    Ensure<EnemyHitTrigger>(new_Character);
    Switch(new_Character.Get<Respawner>(), false);
    // The new body comes back where the character started, not where it was built.
    if (const Ref<Respawner> from = old.Get<Respawner>(), to = new_Character.Get<Respawner>(); from && to)
        to->SetStart(from->StartPosition(), from->StartRotation());
    CopyHealth(old, new_Character);

    const Ref<CharacterStatus> newStatus = new_Character.Get<CharacterStatus>();
    if (newStatus) {
        // A negative CharaNum turns into a huge unsigned number here, so the size test below
        // rejects it as well as numbers past the end.
        const std::size_t n = static_cast<std::size_t>(CharaNum);
        if (maker && n < maker->Cname.size()) {
            newStatus->Name = maker->Cname[n];
            newStatus->NameChange = maker->CnameChange[n];
        } else if (!maker && hub->m_CharacterStatus) {
            newStatus->DeepCopy(*hub->m_CharacterStatus, true, false);
        }
        Log::Info("CharaName=" + newStatus->Name);
    }
    // Done for a player and a non-player alike; OnFirstFrame reads the body's name back from this
    // entry.
    if (CharaNum >= 0 && CharaNum < static_cast<int>(hub->ChangeCharacter.size()))
        hub->ChangeCharacter[static_cast<std::size_t>(CharaNum)] = new_Character;

    // The player's new body takes over the controls and has its AI switched off. Any other
    // character gets the reverse: AI on, player input off, and no hand-over by the hub.
    if (old.tag == "Player") {
        ChangeChara(new_Character, CharaNum);
        new_Character.tag = "Player";
        hub->ChangeSelectCharacter(CharaNum);
        Switch(new_Character.Get<CharacterAI>(), false);
        Switch(old.Get<PathAgent>(), false);
        Switch(old.Get<PathAgentBridge>(), false);
    } else {
        // A kinematic body is not moved by forces, so the old one stays put while the new one is
        // set on the same spot.
        if (const Ref<PhysicsBody> body = old.Get<PhysicsBody>()) body->SetKinematic(true);
        new_Character.tag = "Character 1";
        Switch(new_Character.Get<CharacterAI>(), true);
        Switch(new_Character.Get<CharacterPlayerInput>(), false);
        Raise(old, CharacterEvents::kOnAllowGameplayInput, false);
        if (const Ref<PathAgent> agent = new_Character.Get<PathAgent>()) {
            // Stopped and switched off before the pose is set, so the body is not moved with a
            // path still running.
            agent->Stop();
            agent->SetEnabled(false);
        }
        // World position and rotation, so the new body lands on the spot whatever parents the two
        // have; ChangeChara copies the local pose instead.
        new_Character.transform.SetPose(old.transform.Position(), old.transform.Rotation());
    }

    if (!maker) {
        // When the face cannot be moved the swap ends here: the brain is not copied, the weapons
        // are not handed over and this object is not destroyed. The hub's entry and the tags have
        // already changed by then.
        if (!MoveHead(new_Character)) return;
        const Ref<CharacterAI> oldBrain = old.Get<CharacterAI>(), newBrain = new_Character.Get<CharacterAI>();
        if (oldBrain && newBrain) newBrain->DeepCopy(*oldBrain);
    }
    Switch(new_Character.Get<PathAgentBridge>(), false);
    // Comes after MoveHead, so at a changing spot the face is already under the new head when the
    // shape is read.
    if (newStatus) newStatus->GetShape();
    if (maker)
        CallLater("WeaponLoadAndDestroyInvoke", kWeaponsAfter, [this] { WeaponLoadAndDestroyInvoke(); });
    else
        WeaponLoadAndDestroy();
}

// Puts the new body in the player's place and hands control to it. ChangeStart calls this only for
// a body tagged "Player"; a number outside ChangeCharacter changes nothing.
void CharaMakeDummy::ChangeChara(SceneObject& new_Character, int charaNum) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || charaNum < 0 || charaNum >= static_cast<int>(hub->ChangeCharacter.size())) return;
    SceneObject& old = Object();
    // A local pose means the same spot only when both bodies have the same parent, or parents that
    // stand alike.
    new_Character.transform.SetLocalPosition(old.transform.LocalPosition());
    new_Character.transform.SetLocalRotation(old.transform.LocalRotation());
    new_Character.SetActive(true);
    // The hub's own hand-over: the old body lets go of the controls and the new one takes them, the camera, the HUD's
    // health, the purse and the shadow.
    hub->ChangeCharacter[static_cast<std::size_t>(charaNum)] = new_Character;
    hub->CharaChange(charaNum);
    if (const Ref<PhysicsBody> body = old.Get<PhysicsBody>()) body->SetKinematic(true);
    if (const Ref<AnimationPlayer> animator = new_Character.Get<AnimationPlayer>()) animator->posesOffScreen = true;
    // Hides hints left on screen from the old body's abilities.
    if (hub->m_AbilityIndicatorTexts)
        for (const Ref<SceneObject>& hint : hub->m_AbilityIndicatorTexts->Children())
            if (hint->IsActiveSelf()) hint->SetActive(false);
}

// Takes the "face" object off the old head and fits it to the new one. Returns false, with the
// face left where it was, when the old body has no head bone or no face under it.
bool CharaMakeDummy::MoveHead(SceneObject& new_Character) {
    SceneObject& old = Object();
    if (const Ref<AnimationPlayer> animator = old.Get<AnimationPlayer>()) animator->SetEnabled(true);
    const Ref<Transform> head = BoneOf(old, HeadBone);
    if (!head) {
        Log::Error("Headtrm==null gobj.name=" + old.name);
        return false;
    }
    const Ref<SceneObject> face = head->Object().FindChild(kFaceName);
    if (!face) {
        Log::Error("HeadObj==null  NotFound \"face\" Headボーンにfaceオブジェクトがない1");
        return false;
    }
    const Ref<Transform> newHead = BoneOf(new_Character, HeadBone);
    // Keeps the local pose, so the face sits on the new head as it did on the old one until the
    // lines below adjust it. If the new body has no head bone, the face is left without a parent.
    face->SetParent(newHead ? Ref<SceneObject>(newHead->Object()) : Ref<SceneObject>{}, Keep::LocalPose);
    // Faces on "sentai" bodies are at half scale. Leaving one restores 1, and entering one sets
    // 0.5 below; going from one to another does both and ends at 0.5. Between other bodies the
    // scale is untouched.
    if (Holds(old.name, "sentai")) face->transform.SetLocalScale(Vec3{1});
    const Ref<SystemManager> hub = SystemManager::Instance;
    const Ref<CharacterStatus> played = hub ? hub->m_CharacterStatus : Ref<CharacterStatus>{};
    if (Holds(new_Character.name, "sentai")) {
        face->transform.SetLocalScale(Vec3{0.5f});
    } else if (played && (played->Sex == 0 || played->Sex == 1)) {
        // The character's own head position is the default, replaced by the first row whose word
        // is in the new body's name. A girl changing into a body named with "Hakutyo" gets (0,
        // 0.0336, -0.0062). A "sentai" body skips this and keeps the position carried over.
        Vec3 position = played->HeadPos;
        for (const SpotFaceRow& row : kSpotFaceRows) {
            bool matches = false;
            for (std::string_view word : row.words) matches = matches || Holds(new_Character.name, word);
            if (!matches) continue;
            position = played->Sex == 0 ? row.boy : row.girl;
            break;
        }
        face->transform.SetLocalPosition(position);
    }
    // Applies to every body: a tilt carried over from the old head is dropped.
    face->transform.SetLocalRotation({});
    return true;
}

// The changing spot's way. The save manager is asked to give out the weapons later, by which time
// this body is gone, so what it carries has to be recorded first.
void CharaMakeDummy::WeaponLoadAndDestroy() {
    if (const Ref<SaveGameManager> save = SaveGameManager::Instance) {
        // The record is brought up to what the old body carries now, so that the new one is given the rounds that
        // are left, not those there were at the last pickup or purchase.
        if (const Ref<Inventory> inventory = Object().Get<Inventory>()) save->CheckHasWeapon(*inventory, CharaNum);
        save->WeaponReflectAfter(kWeaponsAfter);
    }
    // Last, as the inventory above is read from this object. It goes even when there is no save
    // manager.
    Destroy(Ref<SceneObject>(Object()));
}

void CharaMakeDummy::WeaponLoadAndDestroyInvoke() {
    if (const Ref<SaveGameManager> save = SaveGameManager::Instance; save && save->LoadFlag)
        save->LoadHasWeapon(CharaNum);
    // Follows the load, so the shop check sees the weapons just given.
    if (const Ref<StudentManager> roster = StudentManager::Instance) roster->WeaponShopCheck();
    Destroy(Ref<SceneObject>(Object()));
}

}  // namespace kiramo
