/*
 * Runs a character's record during play. Gains and losses change a field and queue the record for
 * the next save; those of liking and mood also raise a mark over the head while the body is drawn.
 * OnWake gathers the body's components and starts listening, OnFirstFrame aims the gaze and clears
 * the equipment slots, and OnFrame has work only while a charm runs. DeepCopy carries the record
 * onto another body, whose own components must then serve it. Death switches off what would keep
 * the body thinking, walking or posed.
 */
#include "characters/character_status.h"

#include <algorithm>

#include "characters/bone_script_animation.h"
#include "characters/effects/particle_manager.h"
#include "characters/is_rendered.h"
#include "conversation/chat_event.h"
#include "conversation/item_sub.h"
#include "conversation/items/pickups.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "core/utilities/global_data.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/weapons/melee_weapon.h"
#include "platform/motion/head_aim.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"

namespace kiramo {

namespace {

/// The most that a doubled gain may come to under the likability charm; a larger one counts as kCharmedGainCap.
constexpr int kCharmedDoubleMax = 128;
constexpr int kCharmedGainCap = 100;
/// At this liking or below, a vengeful character attacks the playable character it dislikes.
constexpr int kRevengeLike = -11;
/// The bag lands this far in front of the body.
constexpr Vec3 kPutOffset{0, 0, 1};
/// Within this distance of the blow a ragdoll's part takes the body's velocity, fading toward the edge.
constexpr float kVelocityReach = 0.4f;

// Without a Localize instance the key itself is shown, so callers get text to display either way.
std::string FindWord(std::string_view key) {
    const Ref<Localize> localize = Localize::Instance();
    return localize ? localize->FindKey(key) : std::string(key);
}

/// A changed record is written at the next save; one without an ID never is.
void QueueForSave(CharacterStatus& status) {
    if (status.ID != -1 && SaveGameManager::Instance) SaveGameManager::Instance->AddWaitSaveStatus(status);
}

}  // namespace

CharacterStatus::CharacterStatus() = default;

// Changes that are saved.

void CharacterStatus::AddLike(int id, int like) {
    // Fetched here as well as in OnWake, since liking can change on a body whose health has not
    // been picked up yet.
    if (!m_Health) m_Health = Object().Get<Health>();
    const Ref<CharacterAI> brain = Object().Get<CharacterAI>();
    if (id == -1 || Object().tag == "Enemy" || !brain) return;
    std::vector<std::int16_t>& table = *Likability;
    // Character ids index the table directly, so an id outside it is dropped before anything is
    // read, saved or shown.
    if (id < 0 || id >= std::ssize(table)) return;
    const int old = table[id];
    // Losses are halved toward zero: -5 counts as -2 and -1 as 0. Gains are doubled up to the
    // limit: 64 counts as 128, while 65 would come to 130 and counts as 100. Everything below
    // works with this adjusted `like`, not with the value passed in.
    if (TimeCharmON && TimeCharmLikabilityUp > 0) {
        if (like < 0)
            like /= 2;
        else
            like = like * 2 <= kCharmedDoubleMax ? like * 2 : kCharmedGainCap;
    }
    // The sum is formed and clamped as an int and narrowed to 16 bits afterwards, so a large gain
    // stops at the limit before the table's small type comes into play.
    table[id] = static_cast<std::int16_t>(std::clamp(old + like, kLikeMin, kLikeMax));
    const bool alive = !m_Health || m_Health->CurrentHealth() > 0;
    const Ref<SystemManager> hub = SystemManager::Instance;
    // A vengeful character that comes to dislike a playable character goes for them, where fights hurt friends.
    if (table[id] <= kRevengeLike && like < 0 && Revenge && alive) {
        // From -8 a change of -3 arrives here with -11, while one of -2 stops at -10 and starts
        // nothing. A gain that still leaves the liking at -11 or lower does not set off an attack
        // either.
        const Ref<SaveGameManager> save = SaveGameManager::Instance;
        if (const Ref<SceneObject> target =
                save && save->FriendlyFire && hub ? hub->GetCharacterObjFromID(id) : Ref<SceneObject>{}) {
            // The target is set before the mode changes, so the attack starts with someone to go
            // for.
            brain->Agent_Target = target->transform;
            brain->ChangeMoveMode(CharacterAI::MoveMode::Attack);
            DebugLog("AddLike Likability<-10 Attack " + Object().name);
        }
    }
    QueueForSave(*this);
    // A change of how someone likes the player is a change of the player's popularity.
    if (hub && hub->m_CharacterStatus && hub->m_CharacterStatus->ID == id) {
        hub->PopCalcBegin();
        // Liked again, the player is forgiven: a fight with the player ends.
        const Ref<SceneObject> attacker = brain->GetAttacker();
        const Ref<CharacterStatus> attackers = attacker ? attacker->Get<CharacterStatus>() : Ref<CharacterStatus>{};
        // The liking has to cross from below zero to zero or above in this very call: -3 with a
        // gain of 5 ends the fight, 2 with a gain of 5 does not. The attacker's ID must also
        // match, so a fight with somebody else goes on.
        if (brain->isAttacker() && old < 0 && alive && table[id] >= 0 && attackers && attackers->ID == id) {
            brain->ChangeMoveMode(CharacterAI::MoveMode::Idle);
            brain->AttackerReset();
        }
    }
    // The arrow follows the adjusted change and not the new total. A change of 0, such as a halved
    // -1, shows the downward one. The dead still have their liking changed above but show no mark.
    if (m_IsRendered && m_IsRendered->_isRendered && alive)
        ShowMark(like > 0 ? m_ParticleArrowUp : m_ParticleArrowDown,
                 like > 0 ? ParticleManager::Ptype::ArrowUp : ParticleManager::Ptype::ArrowDown);
    CallLater("CheckMoodParticleInvoke", kMoodCheckSeconds, [this] { CheckMoodParticleInvoke(); });
}

// `mark` is one of the four members that hold marks, passed by reference so that the clone made
// here is kept in it and reused while it lasts. HideParticle destroys it and empties the member,
// after which the next call makes a new one.
void CharacterStatus::ShowMark(Ref<SceneObject>& mark, ParticleManager::Ptype type) {
    if (!mark) {
        const Ref<ParticleManager> effects = ParticleManager::Instance();
        if (!effects) return;
        const Ref<SceneObject>& original = type == ParticleManager::Ptype::ArrowUp     ? effects->ArrowUp
                                           : type == ParticleManager::Ptype::ArrowDown ? effects->ArrowDown
                                           : type == ParticleManager::Ptype::FaceSmile ? effects->MarkFaceSmile
                                                                                       : effects->MarkFaceAngry;
        const Ref<Skeleton> skeleton = Object().Get<Skeleton>();
        const Ref<Transform> head = skeleton ? skeleton->Find(Bone::Head) : Ref<Transform>{};
        // Without an original or a head bone nothing is stored, so the next call tries again.
        if (!original || !head) return;
        mark = Clone(*original, head->Object());
        mark->transform.SetLocalPose({}, {});
    }
    mark->SetActive(true);
    // The call clears whichever of the four marks are active, not just the one shown here.
    CallLater("HideParticle", kStatusMarkSeconds, [this] { HideParticle(); });
}

void CharacterStatus::CheckMoodParticleInvoke() {
    if (const Ref<CharacterAI> brain = Object().Get<CharacterAI>()) brain->CheckMoodParticle();
}

void CharacterStatus::AddMood(int num) {
    // The dead keep the mood they had, and nothing is queued for saving; AddLike, in contrast,
    // still changes their liking.
    if (m_Health && m_Health->CurrentHealth() <= 0) return;
    isMood += num;
    QueueForSave(*this);
    // Out of view the mood has changed and is queued, but neither a mark nor the angry face is
    // set.
    if (!m_IsRendered || !m_IsRendered->_isRendered) return;
    if (num > 0)
        ShowMark(m_ParticleMarkFaceSmile, ParticleManager::Ptype::FaceSmile);
    else
        ShowMark(m_ParticleMarkFaceAngry, ParticleManager::Ptype::FaceAngry);
    // Tests the total and not the change: a gain of 2 on a mood of -5 shows the smile mark and
    // still sets the angry face.
    if (isMood < 0) SetShapeAnger(0);
}

void CharacterStatus::AddHungry(int num) {
    // Held at both ends, so a change of -30 at 20 leaves 0 instead of a negative value.
    Hungry = std::clamp(Hungry + num, 0, kHungryMax);
    QueueForSave(*this);
}

bool CharacterStatus::AddItem(const ItemSub& itemsub) {
    // Refused before anything is cloned, so a full bag costs nothing and the caller can tell by
    // the false result that the item was not taken. Only the player is told in words.
    if (std::ssize(*items) >= kMaxItems) {
        if (Object().tag == "Player" && SystemManager::Instance)
            SystemManager::Instance->MessageAdd(FindWord("Itembox is full."));
        return false;
    }
    Ref<ItemSub> copy;
    {
        // Switched off before anything on it wakes: a carried item does nothing until it is taken out.
        const Assembly assembly;
        SceneObject& object = Clone(itemsub.Object());
        object.SetActive(false);
        // The component is taken from the clone, so the list holds the copy and the item passed in
        // stays where it is.
        copy = object.Get<ItemSub>();
    }
    items->push_back(copy);
    QueueForSave(*this);
    return true;
}

void CharacterStatus::AddIntelligence(float num, bool MessageON) {
    AddStat(Intelligence, "Intelligence", num, MessageON);
}

void CharacterStatus::AddArmStrength(float num, bool MessageON) {
    AddStat(ArmStrength, "Arm strength", num, MessageON);
}

void CharacterStatus::AddLegStrength(float num, bool MessageON) {
    AddStat(LegStrength, "Leg strength", num, MessageON);
}

// The common path of the three stat gains. The stat is passed by reference and has no limits here;
// a negative `num` lowers it. `key` is only the word for the message and does not choose the stat.
void CharacterStatus::AddStat(float& stat, std::string_view key, float num, bool MessageON) {
    stat += num;
    if (MessageON && SystemManager::Instance) SystemManager::Instance->MessageAdd(AddStatusMessage(key, num));
    QueueForSave(*this);
}

std::string CharacterStatus::AddStatusMessage(std::string_view keyst, float num) {
    // The number is printed with up to seven significant digits and no trailing zeros: 1.5 ends
    // the text with "1.5 UP!!", -2 with "-2 DOWN!!". Zero counts as UP.
    return fmt::format("{}{:.7g}{}", FindWord(keyst), num, num < 0 ? " DOWN!!" : " UP!!");
}

// Charms.

int* CharacterStatus::CharmField(CharmType type) {
    switch (type) {
        case CharmType::RecoverUp: return &TimeCharmRecoverUp;
        case CharmType::DamageDown: return &TimeCharmDamageDown;
        case CharmType::LikabilityUp: return &TimeCharmLikabilityUp;
        case CharmType::Barrier: return &TimeCharmBarrier;
    }
    // Reached for a value outside the enum; TimeCharmStart then sets no expiry.
    return nullptr;
}

void CharacterStatus::TimeCharmStart(CharmType type, int ctime, int now) {
    TimeCharmON = true;
    // The expiry is a point on the game clock, not a remaining time: 600 seconds started at 36000
    // are stored as 36600. Starting the same charm again replaces its expiry instead of adding to
    // it.
    if (int* expiry = CharmField(type)) *expiry = ctime + now;
    // OnFrame switches this component off when no charm runs, so without this line the new charm
    // would never be seen to expire.
    SetEnabled(true);
    if (const Ref<ParticleManager> effects = ParticleManager::Instance())
        effects->MakeParticle(Object(), ParticleManager::Ptype::Charm, true);
    QueueForSave(*this);
}

std::vector<std::string> CharacterStatus::TimeMinusCharm(int now) {
    struct Charm {
        // A reference to the record's own field, so that clearing it in the loop below clears the
        // record.
        int& expiry;
        const char* name;
    };
    const Charm charms[] = {
        {TimeCharmRecoverUp, "お守り(回復量増加)"},
        {TimeCharmDamageDown, "お守り(ダメージ減)"},
        {TimeCharmLikabilityUp, "お守り(好感度増加)"},
        {TimeCharmBarrier, "バリア"},
    };
    std::vector<std::string> notices;
    for (const Charm& charm : charms) {
        // The moment of expiry still belongs to the charm: one stored as 36600 runs at 36600 and
        // ends at 36601. Zero is skipped, so a charm that isn't running gives no notice.
        if (charm.expiry == 0 || charm.expiry >= now) continue;
        notices.push_back(FindWord(charm.name) + "\n" + FindWord("の効果が切れた！"));
        charm.expiry = 0;
    }
    // The shared flag drops once the last of the four has ended; OnFrame sees that on its next run
    // and switches the component off.
    if (std::ranges::all_of(charms, [](const Charm& charm) { return charm.expiry == 0; })) TimeCharmON = false;
    return notices;
}

// Expiries are measured on a clock that starts over each day, so a day's length is taken off:
// kSecondsPerDay + 300 becomes 300. One already past due becomes 1 and still gets its notice from
// the next check after that second.
void CharacterStatus::TimeCharmNextDay() {
    // An expiry of 0 means "not running", so one that was due before midnight becomes the first second of the day.
    for (int* expiry : {&TimeCharmRecoverUp, &TimeCharmDamageDown, &TimeCharmLikabilityUp, &TimeCharmBarrier})
        if (*expiry != 0) *expiry = std::max(1, *expiry - kSecondsPerDay);
}

void CharacterStatus::TimeBarrierStart() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    // SaisenNG is set further down once a barrier starts, so another request does nothing for as
    // long as it stays set.
    if (!hub || hub->SaisenNG) return;
    TimeCharmStart(CharmType::Barrier, kCharmSeconds, static_cast<int>(hub->GameTime));
    hub->SaisenNG = true;
    hub->ShowEventNotice(FindWord("バリア"));
}

// Copying.

std::vector<std::int16_t> CharacterStatus::Padded(const std::vector<std::int16_t>& table) {
    // `table` must not be longer than kMaxCharacter, or the copy would run past the end; DeepCopy
    // calls this for shorter tables only. Ids beyond the old end start at 0.
    std::vector<std::int16_t> padded(kMaxCharacter, 0);
    std::ranges::copy(table, padded.begin());
    return padded;
}

void CharacterStatus::DeepCopy(const CharacterStatus& cst, bool FaceCopyON, bool LoadON) {
    constexpr int kSexMin = 0, kSexMax = 100;
    // The range test is on this record's Sex as it was before the copy, not on the source's. When
    // loading, a record of another ID is refused too, so saved data cannot land on the wrong
    // character.
    if (Sex < kSexMin || Sex > kSexMax || (LoadON && ID != cst.ID)) return;
    // A source without an ID leaves this body's own in place.
    if (cst.ID != -1) ID = cst.ID;

    m_CameraMode = cst.m_CameraMode;
    ActiveOnVisible = cst.ActiveOnVisible;
    Sex = cst.Sex;
    Age = cst.Age;
    Stature = cst.Stature;
    Name = cst.Name;
    NameChange = cst.NameChange;
    HPMax = cst.HPMax;
    HP = cst.HP;
    Sield = cst.Sield;
    SieldMax = cst.SieldMax;
    MP = cst.MP;
    MPMax = cst.MPMax;
    ArmStrength = cst.ArmStrength;
    LegStrength = cst.LegStrength;
    Intelligence = cst.Intelligence;
    // These are fields of the record; the body isn't moved by copying them. The change of clothes
    // places the body itself and calls SetPosH.
    Position = cst.Position;
    Rotation = cst.Rotation;
    State = cst.State;
    AnimeState = cst.AnimeState;
    Goto = cst.Goto;
    Hungry = cst.Hungry;
    Condition = cst.Condition;
    // The one value here that comes from the stored preferences and not from `cst`, so the
    // source's purse is ignored.
    Money = Preferences::GetInt(GlobalData::key_money, kDefaultPurse);
    WantEat = cst.WantEat;
    WantGo = cst.WantGo;
    Muteki = cst.Muteki;
    isMood = cst.isMood;
    isPersonality = cst.isPersonality;
    ClassRoom = cst.ClassRoom;
    MySeat = cst.MySeat;
    LookAt = cst.LookAt;
    LookAt_HeadRotate = cst.LookAt_HeadRotate;
    LookAt_EyeRotate = cst.LookAt_EyeRotate;
    (void)FaceCopyON;  // The face meshes come with the face set-up.

    ShapeKey_EyeSmile = cst.ShapeKey_EyeSmile;
    ShapeKey_EyeClose = cst.ShapeKey_EyeClose;
    ShapeKey_EyeBigOpen = cst.ShapeKey_EyeBigOpen;
    ShapeKey_Eyeanger = cst.ShapeKey_Eyeanger;
    ShapeKey_MouthSmile = cst.ShapeKey_MouthSmile;
    ShapeKey_MouthOpen = cst.ShapeKey_MouthOpen;
    ShapeKey_MouthClose = cst.ShapeKey_MouthClose;
    ShapeKey_MouthAfraid = cst.ShapeKey_MouthAfraid;
    ShapeKey_MouthGrin = cst.ShapeKey_MouthGrin;
    ShapeKey_EyeBrowAnger = cst.ShapeKey_EyeBrowAnger;
    ShapeKey_EyeBrowDown = cst.ShapeKey_EyeBrowDown;
    ShapeKey_EyeBrowAfraid = cst.ShapeKey_EyeBrowAfraid;
    ShapeKey_EyeBrowAnger2 = cst.ShapeKey_EyeBrowAnger2;
    // The source may be another body, soon to be destroyed: this body reads and sets its own health only.
    m_Health = Object().Get<Health>();
    RagdollResetTime = cst.RagdollResetTime;
    isDown = cst.isDown;
    isSwim = cst.isSwim;
    // A source without a home leaves the home this body already has.
    if (cst.HomePoint) HomePoint = cst.HomePoint;
    Revenge = cst.Revenge;

    // A short table is rebuilt at full length, so that every id below kMaxCharacter can be looked
    // up on this body.
    if (std::ssize(*cst.Likability) < kMaxCharacter)
        Likability = Shared(Padded(*cst.Likability));
    else
        Likability = cst.Likability;
    JoinedClub = cst.JoinedClub;
    DefenderChara = cst.DefenderChara;
    items = cst.items;
    TimeCharmON = cst.TimeCharmON;
    TimeCharmRecoverUp = cst.TimeCharmRecoverUp;
    TimeCharmDamageDown = cst.TimeCharmDamageDown;
    TimeCharmLikabilityUp = cst.TimeCharmLikabilityUp;
    // A charm that came along must still be watched, though this record's update may have gone quiet.
    if (TimeCharmON) SetEnabled(true);
    Event_SusiyaZutuki = cst.Event_SusiyaZutuki;
}

// The bag.

void CharacterStatus::Put(SceneObject& bag) {
    if (EquipSubItemShoulderR == kEquipNone) return;
    SceneObject& body = Object();
    // Made a child of the body for a moment, so that kPutOffset counts along the body's own axes
    // and the bag comes down in front of it whichever way it faces. Releasing it has to come last.
    bag.SetParent(body, Keep::LocalPose);
    bag.transform.SetLocalPosition(kPutOffset);
    bag.SetParent({});
    for (const Ref<Collider>& collider : bag.GetAll<Collider>())
        if (collider->ShapeAs<SphereShape>()) collider->SetEnabled(true);
    // A bag put down before already has its physics body, so it doesn't gain a second box each
    // time.
    if (!bag.Get<PhysicsBody>()) {
        bag.Add<Collider>(BoxShape{});
        bag.Add<PhysicsBody>();
    }
    // With the slot emptied, another call to either Put returns at once.
    EquipSubItemShoulderR = kEquipNone;
}

void CharacterStatus::Put() {
    if (EquipSubItemShoulderR == kEquipNone) return;
    // Switched-off children are searched as well, so a bag that is carried hidden is found.
    const Ref<Kaban> bag = Object().GetInChildren<Kaban>(Search::IncludeInactive);
    if (!bag) return;
    SceneObject& object = bag->Object();
    Put(object);
    // Marks the pickup as not yet taken, so that the bag on the ground can be picked up again.
    if (const Ref<ItemGetTrigger> pickup = object.Get<ItemGetTrigger>()) pickup->Got = false;
    if (SystemManager::Instance) SystemManager::Instance->Tpad_ChangeButtonVisible_Put(false);
}

bool CharacterStatus::HasEquipSubItem() const {
    return std::ranges::any_of(std::initializer_list<int>{EquipSubItemShoulderL, EquipSubItemShoulderR,
                                                          EquipSubItemHead, EquipSubItemFace, EquipSubItemBack},
                               [](int slot) { return slot != kEquipNone; });
}

// Smaller operations.

void CharacterStatus::SetMuteki(bool bl) {
    // Sets the health component's flag and leaves the record's Muteki field alone; OnFirstFrame is
    // where that field is passed on to the health.
    if (m_Health) m_Health->invincible = bl;
}

void CharacterStatus::SetLookAtHeadWeight(float w) {
    if (lookatIK) lookatIK->headWeight = w;
}

void CharacterStatus::SetLookAtEyesWeight(float w) {
    if (lookatIK) lookatIK->eyesWeight = w;
}

void CharacterStatus::SetLookAtTarget(Ref<Transform> tfm) {
    if (lookatIK) lookatIK->target = tfm;
}

void CharacterStatus::SetPosH(const Vec3& pos) {
    PosH = pos;
    // The place is set a second time one physics step later, which undoes a shift the body took in
    // between. PosHosei reads PosH when it runs, so after two quick calls the later place counts.
    CallLater("PosHosei", Clock::kPhysicsStep, [this] { PosHosei(); });
}

void CharacterStatus::PosHosei() {
    GetTransform().SetPosition(PosH);
}

void CharacterStatus::AddDefenderChara(Ref<SceneObject> obj) {
    // Duplicates are not filtered out, and RemoveDefenderChara takes out one entry at a time:
    // someone added twice is still counted after one removal.
    DefenderChara->push_back(obj);
}

void CharacterStatus::RemoveDefenderChara(Ref<SceneObject> obj) {
    const auto found = std::ranges::find(*DefenderChara, obj);
    if (found != DefenderChara->end()) DefenderChara->erase(found);
}

int CharacterStatus::GetDefenderCharaNum() const {
    return static_cast<int>(DefenderChara->size());
}

void CharacterStatus::HideParticle() {
    for (Ref<SceneObject>* mark :
         {&m_ParticleArrowUp, &m_ParticleArrowDown, &m_ParticleMarkFaceSmile, &m_ParticleMarkFaceAngry})
        if (*mark && (*mark)->IsActive()) {
            Destroy(*mark);
            *mark = {};
        }
}

void CharacterStatus::HandleDeathNotification(const Vec3& /*force*/, const Vec3& /*position*/,
                                              Ref<SceneObject> attacker) {
    const std::string& body = Object().name;
    DebugLog(attacker ? attacker->name + " killed " + body : body + "has kicked the bucket.");
    // Down and out, a body neither thinks nor walks, nor holds a scripted pose.
    if (const Ref<CharacterAI> brain = Object().Get<CharacterAI>()) {
        brain->SetEnabled(false);
        // The path agent is reached through the brain, so this step applies to bodies that have
        // one.
        if (brain->m_NavMeshAgent) brain->m_NavMeshAgent->SetEnabled(false);
    }
    if (const Ref<BoneScriptAnimation> pose = Object().Get<BoneScriptAnimation>()) pose->SetEnabled(false);
    if (lookatIK) lookatIK->SetEnabled(false);
    isKickAttack = false;
}

void CharacterStatus::Kick() {
    // Hands the collider remembered in KickCol to the weapon as if the weapon itself had touched
    // it. All the conditions must hold at once, so a hit outside a kick does nothing.
    if (isKickHit && isKickAttack && m_MeleeWeapon && KickCol.other) m_MeleeWeapon->OnTriggerEnter(*KickCol.other);
}

void CharacterStatus::CopyTransformRecursively(Transform& src, Transform& dst, const Vec3& velocity, const Vec3& pos) {
    // Set before the children are visited, because a child's world position, measured further
    // down, depends on its parents being in place already.
    dst.SetLocalPose(src.LocalPosition(), src.LocalRotation());
    if (const Ref<PhysicsBody> body = dst.Object().Get<PhysicsBody>()) {
        const float distance = glm::distance(dst.Position(), pos);
        body->SetVelocity(distance < kVelocityReach ? velocity * (distance / kVelocityReach) : Vec3{0});
    }
    // Children are paired by name. One without a counterpart under `dst` is skipped together with
    // everything below it.
    for (const Ref<SceneObject>& child : src.Object().Children())
        if (const Ref<SceneObject> match = dst.Object().FindChild(child->name))
            CopyTransformRecursively(child->transform, match->transform, velocity, pos);
}

void CharacterStatus::SoundPlaySE(std::string_view str) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe(str);
}

// Life.

void CharacterStatus::OnWake() {
    SceneObject& body = Object();
    m_Rigidbody = body.Get<PhysicsBody>();
    // A body without physics gets no further set-up: its health stays unset here and it hears
    // neither deaths nor barriers.
    if (!m_Rigidbody) return;
    m_Health = body.Get<Health>();
    m_Animator = body.Get<AnimationPlayer>();
    if (m_Animator)
        if (const Ref<Skeleton> skeleton = body.Get<Skeleton>()) {
            HandRtrm = skeleton->Find(RightHandBone);
            HandLtrm = skeleton->Find(LeftHandBone);
        }
    m_NavMeshAgent = body.Get<PathAgent>();
    m_RigidbodyCC = body.Get<CharacterMover>();
    if (HPMax > 0) {
        Listen(body, CharacterEvents::kOnDeathDetails, *this,
               [this](Vec3 force, Vec3 position, Ref<SceneObject> attacker) {
                   HandleDeathNotification(force, position, attacker);
               });
        // Remembered separately because DeepCopy can change HPMax later; OnDestroy must go by
        // whether the listener was really added.
        listensForDeath_ = true;
    }
    Listen(body, kTimeBarrierStart, *this, [this] { TimeBarrierStart(); });
    // Gives AddLike a full table to index. A table already brought to full length by DeepCopy is
    // left as it is, which matters when a body is filled before it first wakes.
    if (std::ssize(*Likability) < kMaxCharacter) Likability = Shared(std::vector<std::int16_t>(kMaxCharacter, 0));
    m_ChatEvent = body.Get<ChatEvent>();
    GetShape();
    ListenForClips();
}

namespace {
/// The head a body looks at: its record's head bone, else its skeleton's; none for a body without either.
Ref<Transform> HeadOf(SceneObject& body) {
    const Ref<CharacterStatus> status = body.Get<CharacterStatus>();
    if (status && status->Headtrm) return status->Headtrm;
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    return skeleton ? skeleton->Find(status ? status->HeadBone : Bone::Head) : Ref<Transform>{};
}
}  // namespace

void CharacterStatus::AimLookAtOnFirstFrame() {
    // Everyone else looks at whoever is played; the one who is played looks at the one it guards. The solver itself
    // stays off until the brain turns it on.
    if (Object().tag != "Player") {
        // With nobody being played yet, the target stays as it was.
        if (const Ref<SystemManager>& hub = SystemManager::Instance; hub && hub->m_Character)
            SetLookAtTarget(HeadOf(*hub->m_Character));
        return;
    }
    if (const Ref<CharacterAI> brain = Object().Get<CharacterAI>(); brain && brain->DefendCharacter)
        SetLookAtTarget(HeadOf(*brain->DefendCharacter));
}

void CharacterStatus::OnFirstFrame() {
    SceneObject& body = Object();
    // Relies on the health found in OnWake. It only ever switches invincibility on, so a flag set
    // on the health elsewhere is not cleared here.
    if (body.name.find("Child") != std::string::npos || Muteki) SetMuteki(true);
    AimLookAtOnFirstFrame();
    // A weapon assigned beforehand wins over the search.
    if (!m_MeleeWeapon) m_MeleeWeapon = body.GetInChildren<MeleeWeapon>(Search::IncludeInactive);
    // The slots start the first frame empty whatever they held before, so Put has nothing to lay
    // down until something is equipped afterwards.
    for (int* slot :
         {&EquipSubItemShoulderL, &EquipSubItemShoulderR, &EquipSubItemHead, &EquipSubItemFace, &EquipSubItemBack})
        *slot = kEquipNone;
    DefaultParent = body.Parent();
    BackUpShapes();
}

void CharacterStatus::OnFrame() {
    // TimeCharmStart and DeepCopy switch the component on again when a charm comes to this record.
    if (!TimeCharmON) {
        SetEnabled(false);
        return;
    }
    const Ref<SystemManager>& hub = SystemManager::Instance;
    // The expiries are looked at on one value of the shared frame counter, not in every frame, so
    // a notice can come slightly after the charm has run out.
    if (!hub || *SystemManager::FrameCnt != kCharmSlot) return;
    for (const std::string& notice : TimeMinusCharm(static_cast<int>(hub->GameTime))) hub->ShowEventNotice(notice);
}

void CharacterStatus::OnDestroy() {
    if (listensForDeath_) StopListening(Object(), CharacterEvents::kOnDeathDetails, *this);
}

}  // namespace kiramo
